// The message box on screen: a standard Qt message dialog whose buttons are
// captioned from the catalogue.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "ui/dialogs.h"

namespace ostrel {

class TF_Skin;

class QtDialogs final : public Dialogs {
  public:
    // `mainWindow` is where boxes are centred first (may be null).
    explicit QtDialogs(QWidget* mainWindow = nullptr) : mainWindow_(mainWindow) {}
    void SetMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
    // Boxes take the skin's colours (window and text) from `skin`, when set.
    void SetSkin(TF_Skin* skin);
    int Message(const std::string& text, int kind, unsigned buttons) override;
    void CloseAll() override;

  private:
    QWidget* mainWindow_;
    QPointer<TF_Skin> skin_;
    // The boxes shown now, innermost last (a box may open over another).
    std::vector<QPointer<QDialog>> open_;
    bool closed_ = false;
};

}  // namespace ostrel
