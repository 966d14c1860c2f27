#include "engine/tool_set.h"

#include <array>

#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/file_info.h"
#include "platform/program_paths.h"
#include "ui/dialogs.h"

namespace ostrel {

namespace {

constexpr std::array<ToolFile, 8> kToolSet = {{
    {"", "sluv", true},
    {"third party", "ciso", true},
    {"third party", "daxcr", true},
    {"third party", "Skelda", true},
    {"third party", "jiso", true},
    {"third party", "crc32", true},
    {"", "unrar", false},
    {"third party", "systeminfo", false},
}};

}  // namespace

std::span<const ToolFile> ToolSet() {
    return kToolSet;
}

std::string ToolPathByName(const std::string& folder, const std::string& fileName) {
    const std::string base = folder.empty() ? ProgramFolder() : ProgramFolder() + "/" + folder;
    return FindIgnoringCase(base, fileName);
}

std::string ToolFilePath(const ToolFile& file) {
    return ToolPathByName(file.folder, file.fileName);
}

const ToolFile* FirstMissingTool() {
    for (const ToolFile& file : kToolSet) {
        if (file.checkedAtStart && !FileExistsW(ToolFilePath(file))) {
            return &file;
        }
    }
    return nullptr;
}

bool CheckToolSet() {
    const ToolFile* missing = FirstMissingTool();
    if (missing == nullptr) {
        return true;
    }
    ShowMessageBox(ReplaceMark(CatalogueText(Msg::kToolMissing), "%s", missing->fileName),
                   kMsgCustom, kBtnOk);
    return false;
}

}  // namespace ostrel
