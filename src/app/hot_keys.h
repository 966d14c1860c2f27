// The main window's keyboard shortcuts: one shortcut for every key and
// modifier combination that runs a row of the hot-key table, wherever the
// focus is in the main window. A press runs the rows of the table it
// satisfies, for the page shown, in table order.
//
//   HotKeys keys(mainForm, controls);
//   keys.SetExport(HotKeyAction::kExportLanguage, [] { ... });
#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "app/page_controls.h"
#include "ui/hot_key_table.h"

class QWidget;

namespace ostrel {

class HotKeys : public QObject {
    Q_OBJECT

  public:
    HotKeys(QWidget& mainForm, MainFormControls& controls);

    // What a language-export row does (nothing until set).
    void SetExport(HotKeyAction action, std::function<void()> run);
    // Tests: receives every action instead of running it, after the checks
    // that a button is enabled.
    void SetRunHook(std::function<void(HotKeyAction, MainPage)> hook) { hook_ = std::move(hook); }

    // A key press as the shortcuts deliver it.
    void Press(const KeyChord& chord);

  private:
    // The button that a Go, Pause or Stop row presses on `page`, or null.
    PictureButton* JobButton(HotKeyAction action, MainPage page) const;
    void Run(HotKeyAction action, MainPage page);
    void OpenHelp();

    QWidget& mainForm_;
    MainFormControls& controls_;
    std::function<void(HotKeyAction, MainPage)> hook_;
    std::array<std::function<void()>, 4> exports_;
};

}  // namespace ostrel
