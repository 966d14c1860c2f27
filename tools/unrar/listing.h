#pragma once

#include "command_line.h"

namespace ostrel::unrar {

// "lb": one line per file entry, its path in the archive, in archive order.
// Folders, links and names holding a line break are left out: every line the
// program reads is taken as a file it may extract.
int ListArchive(const CommandLine& commandLine);

// "lt": one line per entry of any kind, in archive order, for a program that
// must know all an archive holds before it lets the archive go:
//   KIND SIZE CRC PATH
// KIND is "file", "folder", "link" or "other"; SIZE the size in bytes and CRC
// the data's stored CRC-32 in eight upper-case hexadecimal digits, each "-"
// when the archive gives none; line breaks in PATH print as "?".
int ListArchiveTechnical(const CommandLine& commandLine);

}  // namespace ostrel::unrar
