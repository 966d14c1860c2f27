// The first line of the settings file: read at start-up, rewritten by the
// language chooser.
#include <string>

#include "platform/file_info.h"
#include "settings/settings_file.h"
#include "settings/settings_lines.h"

namespace ostrel {

using settings_lines::ParseLeadingInt;

std::optional<LanguageLine> ReadLanguageLine() {
    const std::optional<std::string> content = settings_lines::ReadWholeFile(SettingsPath());
    if (!content) {
        return std::nullopt;
    }
    settings_lines::LineCursor lines(*content);
    const std::optional<std::string_view> first = lines.Next();
    if (!first) {
        return std::nullopt;
    }
    LanguageLine result;
    std::string_view rest = *first;
    int* const numbers[] = {&result.askFlag, &result.language, &result.rightToLeft};
    int numbersRead = 0;
    for (int* number : numbers) {
        size_t used = 0;
        const std::optional<int> value = ParseLeadingInt(rest, &used);
        if (!value) {
            break;  // the reader stops at the first field it cannot read
        }
        *number = *value;
        rest.remove_prefix(used);
        ++numbersRead;
    }
    // The catalogue has no column for another index.
    if (result.language < 0 || result.language > 15) {
        result.language = 0;
    }
    if (numbersRead < 3) {
        return result;
    }
    // The rest of the line is the skin's name; taking all of it, not just one
    // word, keeps a name with spaces.
    const size_t begin = rest.find_first_not_of(" \t");
    if (begin != std::string_view::npos) {
        const size_t end = rest.find_last_not_of(" \t");
        result.skinName = std::string(rest.substr(begin, end + 1 - begin));
    }
    return result;
}

bool RewriteLanguageLine(int askFlag, int language, int rightToLeft, std::string_view skinEntry) {
    const std::string path = SettingsPath();
    if (!FileExistsW(path)) {
        return false;
    }
    const std::optional<std::string> content = settings_lines::ReadWholeFile(path);
    if (!content) {
        return false;
    }
    // Everything from the old first line's ending on stays byte for byte.
    std::string_view tail = "\n";
    if (const size_t feed = content->find('\n'); feed != std::string::npos) {
        const size_t ending = feed > 0 && (*content)[feed - 1] == '\r' ? feed - 1 : feed;
        tail = std::string_view(*content).substr(ending);
    }
    std::string updated =
        settings_lines::LanguageLineText(askFlag, language, rightToLeft, skinEntry);
    updated += tail;
    return settings_lines::ReplaceFileContents(path, updated);
}

bool RewriteLanguageLineOnConfirm(int language, int rightToLeft, std::string_view skinEntry) {
    return RewriteLanguageLine(0, language, rightToLeft, skinEntry);
}

}  // namespace ostrel
