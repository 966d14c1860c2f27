#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/main_window.h"
#include "app/shell.h"
#include "ui/widgets/message_box.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ostrel");
    QApplication::setApplicationDisplayName("Ostrel");
    ostrel::QtDialogs dialogs;
    ostrel::SetDialogs(&dialogs);
    int code = 1;
    try {
        const std::unique_ptr<ostrel::Shell> shell =
            ostrel::StartShell(ostrel::SystemReminderSources());
        dialogs.SetMainWindow(shell->F_MainForm.get());
        dialogs.SetSkin(shell->F_Skin.get());
        code = ostrel::RunShell(*shell);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "Ostrel", QString::fromLocal8Bit(error.what()));
    }
    ostrel::SetDialogs(nullptr);
    return code;
}
