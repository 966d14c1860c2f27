// unrar: lists a RAR archive ("lb", "lt") or extracts one of its entries ("e").
#include <langinfo.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <span>

#include "command_line.h"
#include "exit_codes.h"
#include "extraction.h"
#include "listing.h"
#include "output.h"
#include "staged_output/staged_output.h"

namespace {

// libarchive converts entry names through the locale's character set; without
// a UTF-8 one, names outside ASCII would be lost.
void UseUtf8Names() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

}  // namespace

int main(int argc, char** argv) {
    UseUtf8Names();
    // A size limit then shows as a write error with a message, not a dead tool.
    std::signal(SIGXFSZ, SIG_IGN);
    // A terminating signal ends the extraction at once: it takes the pending
    // file's name, where there is one, with it.
    ostrel::tools::StagedOutput::RemoveNamedFileOnSignals();
    if (argc < 2) {
        std::fputs(ostrel::unrar::kUsage, stdout);
        return ostrel::unrar::kExitUsage;
    }
    const auto parsed = ostrel::unrar::ParseCommandLine(std::span<char* const>(argv + 1, argc - 1));
    if (!parsed.commandLine) {
        ostrel::unrar::PrintError(parsed.error);
        return ostrel::unrar::kExitUsage;
    }
    switch (parsed.commandLine->command) {
        case ostrel::unrar::Command::List:
            return ostrel::unrar::ListArchive(*parsed.commandLine);
        case ostrel::unrar::Command::ListTechnical:
            return ostrel::unrar::ListArchiveTechnical(*parsed.commandLine);
        case ostrel::unrar::Command::Extract:
            break;
    }
    return ostrel::unrar::ExtractEntry(*parsed.commandLine);
}
