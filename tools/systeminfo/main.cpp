// systeminfo: a plain-text report of the machine, one "Name: value" per line.
#include <unistd.h>

#include <cstdio>

#include "report.h"

int main() {
    using namespace ostrel::systeminfo;
    ReportLines lines;
    AddSystem(lines);
    AddProcessor(lines);
    AddMemory(lines);
    AddTime(lines);
    AddSession(lines);
    AddVolumes(lines);
    for (const auto& [name, value] : lines) {
        std::printf("%s: %s\n", name.c_str(), value.c_str());
    }
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    // A volume thread may still be stuck in the kernel; nothing of ours needs
    // tearing down, and the report must end now.
    ::_exit(written ? 0 : 1);
}
