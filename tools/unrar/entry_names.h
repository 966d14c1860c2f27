// What an entry's stored path means on this side: which entry the -n switch
// names, and the plain file name it is written under.
#pragma once

#include <string>
#include <string_view>

namespace ostrel::unrar {

// The -n switch names an entry by its full path in the archive or, when it
// holds no folder separator, by its file name alone (the program passes the
// file-name part of its output path). Both separators count, as RAR made on
// Windows stores backslashes.
bool EntryMatches(std::string_view entryPath, std::string_view requested);

// The last component of the path: what the entry is written under. Empty when
// no usable name remains ("", ".", ".."), so nothing can ever climb out of the
// destination folder.
std::string OutputFileName(std::string_view entryPath);

// A name the listing cannot print on one line (it holds a line break).
bool FitsOnOneLine(std::string_view entryPath);

}  // namespace ostrel::unrar
