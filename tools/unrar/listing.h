#pragma once

#include "command_line.h"

namespace ostrel::unrar {

// "lb": one line per file entry, its path in the archive, in archive order.
// Folders, links and names holding a line break are left out: every line the
// program reads is taken as a file it may extract.
int ListArchive(const CommandLine& commandLine);

}  // namespace ostrel::unrar
