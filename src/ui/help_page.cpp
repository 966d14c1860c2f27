#include "ui/help_page.h"

#include "platform/file_info.h"
#include "platform/program_paths.h"

namespace ostrel {

namespace {

constexpr const char* kPortablePage = "/help/index.html";
constexpr const char* kInstalledPage = "/../share/ostrel/help/index.html";

}  // namespace

std::string HelpPagePath() {
    const std::string folder = ProgramFolder();
    for (const char* page : {kPortablePage, kInstalledPage}) {
        if (FileExistsW(folder + page)) {
            return folder + page;
        }
    }
    return {};
}

std::string InstalledHelpPagePath() {
    return ProgramFolder() + kInstalledPage;
}

}  // namespace ostrel
