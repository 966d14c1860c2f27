#include "ui/help_page.h"

#include "platform/file_info.h"
#include "platform/program_paths.h"

namespace ostrel {

namespace {

constexpr const char* kPortablePage = "/help/index.html";
constexpr const char* kSharedPage = "/help/index.html";

}  // namespace

std::string HelpPagePath() {
    for (const std::string& page : {ProgramFolder() + kPortablePage, ShareFolder() + kSharedPage}) {
        if (FileExistsW(page)) {
            return page;
        }
    }
    return {};
}

std::string InstalledHelpPagePath() {
    return ShareFolder() + kSharedPage;
}

}  // namespace ostrel
