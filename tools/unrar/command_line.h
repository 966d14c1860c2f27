// The command line unrar accepts: the commands the program builds
//   unrar lb -dh -c- -y -p- ARCHIVE
//   unrar lt -c- -y -p- ARCHIVE
//   unrar e -c- -y -p- -o+ -nENTRY ARCHIVE DESTINATION/
// and nothing it could misread.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace ostrel::unrar {

enum class Command { List, ListTechnical, Extract };

struct CommandLine {
    Command command = Command::List;
    std::string archive;
    std::string entry;              // -n, extraction only
    std::string destination = ".";  // extraction only
    bool replaceExisting = true;    // -o+ (the default with -y), -o- keeps a file
};

struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error;  // set when commandLine is empty
};

ParsedCommandLine ParseCommandLine(std::span<char* const> args);

extern const char* const kUsage;

}  // namespace ostrel::unrar
