// The tool's own lines. Standard output and standard error reach the program
// through one pipe, so every message flushes what came before it.
#pragma once

#include <string_view>

namespace ostrel::unrar {

void PrintLine(std::string_view text);
// A failure: the clear last line the program shows to the user.
void PrintError(std::string_view text);
// " 45%" ended by a carriage return, so it counts as a line yet overwrites
// itself in a terminal.
void PrintProgress(int percent);

}  // namespace ostrel::unrar
