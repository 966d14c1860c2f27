#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/program_run.h"
#include "platform/display_check.h"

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
    return ostrel::RunProgram(ostrel::SystemReminderSources());
}
