#include <QApplication>

#include "app/main_window.h"
#include "ui/widgets/message_box.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ostrel");
    QApplication::setApplicationDisplayName("Ostrel");

    ostrel::TF_MainForm mainForm;
    ostrel::QtDialogs dialogs(&mainForm);
    ostrel::SetDialogs(&dialogs);
    if (!mainForm.FormCreate()) {
        return 1;
    }
    mainForm.show();
    const int code = QApplication::exec();
    ostrel::SetDialogs(nullptr);
    return code;
}
