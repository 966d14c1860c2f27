// The message box on screen: a standard Qt message dialog whose buttons are
// captioned from the catalogue.
#pragma once

#include <QWidget>

#include "ui/dialogs.h"

namespace ostrel {

class QtDialogs final : public Dialogs {
  public:
    // `mainWindow` is where boxes are centred first (may be null).
    explicit QtDialogs(QWidget* mainWindow = nullptr) : mainWindow_(mainWindow) {}
    void SetMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
    int Message(const std::string& text, int kind, unsigned buttons) override;

  private:
    QWidget* mainWindow_;
};

}  // namespace ostrel
