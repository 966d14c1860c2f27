#include "app/skin_list.h"

#include <algorithm>
#include <filesystem>

#include "platform/program_paths.h"

namespace ostrel {

std::vector<std::string> SkinFolders() {
    const std::filesystem::path program(ProgramFolder());
    return {(program.parent_path() / "share" / "ostrel" / "skins").string(),
            (program / "skins").string()};
}

std::vector<std::string> SkinEntries() {
    std::vector<std::string> entries;
    for (const std::string& folder : SkinFolders()) {
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            std::error_code kindError;
            if (it->is_directory(kindError)) {
                entries.push_back(" " + it->path().filename().string());
            }
        }
    }
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

}  // namespace ostrel
