#include "app/program_run.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "app/application_setup.h"
#include "app/command_line_file.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "app/single_instance.h"
#include "platform/program_paths.h"
#include "ui/widgets/message_box.h"

namespace ostrel {

int RunProgram(const ReminderSources& reminder, const std::function<void()>& started) {
    SetUpApplication();
    SetApplicationIdentity();
    // A second program would save its settings over the first one's.
    SingleInstance instance(DataFolder());
    switch (instance.Claim(QCoreApplication::arguments())) {
        case SingleInstance::Start::kHandedOver:
            return 0;
        case SingleInstance::Start::kNoAnswer:
            std::fprintf(stderr, "Ostrel is already running (%s) and does not answer.\n",
                         SingleInstance::LockPath(DataFolder()).c_str());
            return 1;
        case SingleInstance::Start::kFirst:
            break;
    }
    QtDialogs dialogs;
    SetDialogs(&dialogs);
    int code = 1;
    try {
        const std::unique_ptr<Shell> shell = StartShell(reminder);
        dialogs.SetMainWindow(shell->F_MainForm.get());
        dialogs.SetSkin(shell->F_Skin.get());
        OpenCommandLineFile(QCoreApplication::arguments(), *shell);
        // Later starts hand their file over and this program comes to the front.
        instance.SetReceiver([&shell = *shell](const QStringList& arguments) {
            OpenCommandLineFile(arguments, shell);
            BringToFront(shell);
        });
        if (started) {
            started();
        }
        code = RunShell(*shell);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "Ostrel", QString::fromLocal8Bit(error.what()));
    }
    SetDialogs(nullptr);
    return code;
}

}  // namespace ostrel
