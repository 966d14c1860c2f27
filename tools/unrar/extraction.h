#pragma once

#include "command_line.h"

namespace ostrel::unrar {

// "e": writes the first entry the -n switch names into the destination folder
// under its own file name, replacing a file of that name. A folder, a link or
// an encrypted entry is refused; a failure leaves nothing behind.
int ExtractEntry(const CommandLine& commandLine);

}  // namespace ostrel::unrar
