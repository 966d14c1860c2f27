// Small helpers on path and text strings, shared by the whole program. Paths
// are bytes; "/" separates folders.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// The part after the last "/" (the whole path when there is none).
std::string FileNameOf(std::string_view path);

// The part up to and including the last "/"; "./" when there is none.
std::string FolderOf(std::string_view path);

// The extension of the file-name part, from its last dot, upper-cased
// (".ISO"); empty when the name has no dot.
std::string UpperExtension(std::string_view path);

// Every `from` in `text` replaced by `to`, left to right; replaced text is
// not searched again.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace ostrel
