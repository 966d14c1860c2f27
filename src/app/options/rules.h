// The Options page's own rules: the Skelda-only settings are enabled while
// Skelda is the CSO tool, Skelda's extension list keeps to what its command
// line takes, a level chosen for a format goes into the level spinners of
// the Compression and Batch pages, and the default folders' buttons open the
// folder dialog.
#pragma once

#include <QObject>

#include "app/page_controls.h"

namespace ostrel {

class OptionsPage : public QObject {
    Q_OBJECT

  public:
    OptionsPage(QWidget& mainForm, MainFormControls& controls);

    // Enables what the chosen CSO tool uses.
    void ApplyToolChoice();
    // The folder dialog for a default folder's edit.
    void ChooseDefaultFolder(QLineEdit* edit);

  private:
    void CleanExtensions();
    void CopyLevel(int index);

    QWidget& form_;
    MainFormControls& controls_;
    OptionsPageControls& options_;
};

}  // namespace ostrel
