#include "settings/settings_file.h"

#include <algorithm>

#include "platform/program_paths.h"
#include "settings/settings_lines.h"

namespace ostrel {

using settings_lines::LineCursor;
using settings_lines::ParseLeadingInt;
using settings_lines::UpToLineBreak;

std::string SettingsPath() {
    return DataFolder() + "/" + std::string(kSettingsFileName);
}

namespace {

// Reads the count and then as many names as the file still holds; the count
// only bounds the loop, so a damaged count cannot demand a huge allocation.
void ReadFileList(std::string_view countLine, LineCursor& lines, std::vector<std::string>& names) {
    const std::optional<int> count = ParseLeadingInt(countLine);
    if (!count) {
        return;
    }
    names.clear();
    for (int i = 0; i < *count; ++i) {
        const std::optional<std::string_view> name = lines.Next();
        if (!name) {
            break;
        }
        names.emplace_back(UpToLineBreak(*name));
    }
}

void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += '\n';
}

}  // namespace

bool LoadSettings(SettingsSnapshot& settings) {
    const std::optional<std::string> content = settings_lines::ReadWholeFile(SettingsPath());
    if (!content) {
        return false;
    }
    LineCursor lines(*content);
    if (!lines.Next()) {
        return false;  // line 1 belongs to the start-up, not to the snapshot
    }
    const std::optional<std::string_view> version = lines.Next();
    if (!version || *version != kProgramVersion) {
        return false;
    }
    SettingsSnapshot loaded = settings;
    loaded.fieldsRead = 0;
    for (const SettingsField& field : SettingsFields()) {
        const std::optional<std::string_view> line = lines.Next();
        if (!line) {
            break;  // a short file: the remaining fields keep their values
        }
        switch (field.kind) {
            case FieldKind::Text:
                // Cut where the writer cuts (a lone carriage return ends a
                // value too), so that what loads saves and loads the same.
                loaded.*field.text = std::string(UpToLineBreak(*line));
                break;
            case FieldKind::FileList:
                ReadFileList(*line, lines, loaded.CLB_Lots_Fichiers);
                break;
            default:
                if (const std::optional<int> value = ParseLeadingInt(*line)) {
                    loaded.*field.number = *value;
                }
                break;
        }
        ++loaded.fieldsRead;
    }
    settings = std::move(loaded);
    return true;
}

bool SaveSettings(SettingsSnapshot& settings) {
    SettingsSnapshot& s = settings;
    std::string out;
    AppendLine(out,
               settings_lines::LanguageLineText(s.askFlag, s.language, s.rightToLeft, s.skinEntry));
    AppendLine(out, kProgramVersion);
    for (const SettingsField& field : SettingsFields()) {
        switch (field.kind) {
            case FieldKind::Text:
                AppendLine(out, UpToLineBreak(s.*field.text));
                break;
            case FieldKind::FileList: {
                // A name holding a line break cannot be stored without
                // shifting every later line; such a name is left out.
                const auto storable = [](const std::string& name) {
                    return UpToLineBreak(name).size() == name.size();
                };
                const auto count =
                    std::count_if(s.CLB_Lots_Fichiers.begin(), s.CLB_Lots_Fichiers.end(), storable);
                AppendLine(out, std::to_string(count));
                for (const std::string& name : s.CLB_Lots_Fichiers) {
                    if (storable(name)) {
                        AppendLine(out, name);
                    }
                }
                break;
            }
            default:
                AppendLine(out, std::to_string(s.*field.number));
                break;
        }
    }
    if (!settings_lines::ReplaceFileContents(SettingsPath(), out)) {
        return false;
    }
    s.CLB_Lots_Fichiers.clear();
    return true;
}

}  // namespace ostrel
