// Any bytes as vorn.ini: what loads must save and load again to the same
// values, and rewriting line 1 must keep every other byte of the file.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "fuzz_files.h"
#include "platform/program_paths.h"
#include "settings/settings_file.h"

namespace {

using namespace ostrel;

// The first field whose value differs, or nothing.
std::optional<std::string> Difference(const SettingsSnapshot& a, const SettingsSnapshot& b) {
    for (const SettingsField& field : SettingsFields()) {
        if ((field.text != nullptr && a.*field.text != b.*field.text) ||
            (field.number != nullptr && a.*field.number != b.*field.number)) {
            return std::string(field.control);
        }
    }
    if (a.CLB_Lots_Fichiers != b.CLB_Lots_Fichiers) {
        return "CLB_Lots_Fichiers";
    }
    if (a.fieldsRead != b.fieldsRead) {
        return "the number of fields read";
    }
    return std::nullopt;
}

std::string AfterFirstLine(const std::string& text) {
    const auto feed = text.find('\n');
    return feed == std::string::npos ? std::string() : text.substr(feed + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetProgramFolderForTesting(fuzz::Folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteFile("vorn.ini", data, size);
    if (SettingsPath() != path) {
        fuzz::Broken("the settings file is not where the target put it");
    }
    const std::string original(reinterpret_cast<const char*>(data), size);
    if (RewriteLanguageLine(0, 3, 1, " tovesk3")) {
        if (AfterFirstLine(fuzz::ReadFile(path)) != AfterFirstLine(original)) {
            fuzz::Broken("rewriting line 1 changed the rest of the file");
        }
    }
    fuzz::WriteFile("vorn.ini", data, size);
    SettingsSnapshot sauvervorn;
    if (!LoadSettings(sauvervorn)) {
        return 0;
    }
    const SettingsSnapshot loaded = sauvervorn;
    if (!SaveSettings(sauvervorn)) {
        fuzz::Broken("loaded settings could not be saved");
    }
    sauvervorn = SettingsSnapshot{};
    if (!LoadSettings(sauvervorn)) {
        fuzz::Broken("saved settings could not be loaded again");
    }
    // A file that ended early leaves the rest at their defaults, which are
    // saved whole: compare what the first load read.
    SettingsSnapshot reloaded = sauvervorn;
    if (loaded.fieldsRead < reloaded.fieldsRead) {
        reloaded.fieldsRead = loaded.fieldsRead;
    }
    if (const auto field = Difference(loaded, reloaded)) {
        std::fprintf(stderr, "%s\n", field->c_str());
        fuzz::Broken("saving and loading again changed a value");
    }
    return 0;
}
