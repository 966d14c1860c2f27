// How the relay's command text splits into the tool's arguments. Shared by
// the relay and by the program's direct mode, so that a tool receives the same
// arguments whichever way it is started.
//
// Arguments are separated by spaces. Inside an argument:
//   "?...?"  a marked path, taken verbatim up to the next ?"  (quotes included)
//   "..."    a quoted part, taken verbatim up to the next double quote
//   other    taken as it stands
// Pieces written without a space between them join into one argument, so
// -n"?name?" gives the single argument -nname.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::relay {

struct SplitResult {
    std::vector<std::string> words;
    std::string error;  // empty when the text split cleanly
};

inline SplitResult SplitCommandText(std::string_view text) {
    SplitResult result;
    size_t i = 0;
    const size_t n = text.size();
    auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (i < n) {
        while (i < n && isSpace(text[i])) {
            ++i;
        }
        if (i >= n) {
            break;
        }
        std::string word;
        while (i < n && !isSpace(text[i])) {
            if (text.compare(i, 2, "\"?") == 0) {
                const size_t close = text.find("?\"", i + 2);
                if (close == std::string_view::npos) {
                    result.error = "a marked path has no closing ?\"";
                    return result;
                }
                word.append(text.substr(i + 2, close - (i + 2)));
                i = close + 2;
            } else if (text[i] == '"') {
                const size_t close = text.find('"', i + 1);
                if (close == std::string_view::npos) {
                    result.error = "a quoted part has no closing quote";
                    return result;
                }
                word.append(text.substr(i + 1, close - (i + 1)));
                i = close + 1;
            } else {
                word.push_back(text[i]);
                ++i;
            }
        }
        result.words.push_back(std::move(word));
    }
    return result;
}

}  // namespace ostrel::relay
