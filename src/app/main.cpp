#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/application_setup.h"
#include "app/command_line_file.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "platform/display_check.h"
#include "ui/widgets/message_box.h"

int main(int argc, char** argv) {
    // Qt would abort with a core dump where no window can be opened.
    const ostrel::DisplayDecision display = ostrel::DecideDisplay();
    if (display.reason) {
        std::fprintf(stderr, "%s\n", display.reason->c_str());
        return 1;
    }
    if (!display.platform.empty()) {
        ::setenv("QT_QPA_PLATFORM", display.platform.c_str(), 1);
    }
    QApplication app(argc, argv);
    ostrel::SetUpApplication();
    ostrel::SetApplicationIdentity();
    ostrel::QtDialogs dialogs;
    ostrel::SetDialogs(&dialogs);
    int code = 1;
    try {
        const std::unique_ptr<ostrel::Shell> shell =
            ostrel::StartShell(ostrel::SystemReminderSources());
        dialogs.SetMainWindow(shell->F_MainForm.get());
        dialogs.SetSkin(shell->F_Skin.get());
        ostrel::OpenCommandLineFile(QCoreApplication::arguments(), *shell);
        code = ostrel::RunShell(*shell);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "Ostrel", QString::fromLocal8Bit(error.what()));
    }
    ostrel::SetDialogs(nullptr);
    return code;
}
