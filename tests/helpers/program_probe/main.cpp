// program-probe FOLDER [ARGUMENT...]: runs Ostrel as its entry point does,
// with FOLDER as the program's folder (its settings, its lock) and ARGUMENT...
// as the command line, on the platform Qt is given. No reminder is drawn.
// Prints "started" once the windows stand and the run loop is next; exits
// with the program's code.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/program_run.h"
#include "platform/program_paths.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: program-probe FOLDER [ARGUMENT...]\n");
        return 2;
    }
    ostrel::SetProgramFolderForTesting(argv[1]);
    // The program's own command line: its name, then the arguments.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    QApplication app(count, arguments.data());
    const ostrel::ReminderSources quiet{
        [] { return std::chrono::sys_days(std::chrono::year{2007} / 10 / 1); }, [] { return 0; }};
    return ostrel::RunProgram(quiet, [] {
        std::printf("started\n");
        std::fflush(stdout);
    });
}
