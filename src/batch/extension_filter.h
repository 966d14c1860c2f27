// Which files a batch search keeps, from the page's four type boxes.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// The four type boxes of the Batch page.
struct TypeFilter {
    bool iso = true;
    bool cso = false;
    bool dax = false;
    bool jso = false;
};

// ".iso" ".cso" ".dax" ".jso" for each ticked box, joined without separator;
// all four when none is ticked.
std::string SearchExtensions(const TypeFilter& filter);

// The open dialog's texts: "ISO, CSO" and "*.iso;*.cso" (all four when none
// is ticked).
struct DialogFilterTexts {
    std::string description;
    std::string patterns;
};
DialogFilterTexts DialogFilter(const TypeFilter& filter);

// The extension of the file-name part, from its last dot, lower-cased; empty
// when the name has no dot.
std::string LowerExtension(std::string_view path);

// The file's extension is one of the list's four-character extensions.
bool HasListedExtension(std::string_view path, std::string_view extensions);

}  // namespace ostrel
