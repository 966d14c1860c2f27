#include "command_line.h"

#include <string_view>
#include <vector>

namespace ostrel::unrar {

const char* const kUsage =
    "unrar - lists RAR archives and extracts one entry\n"
    "\n"
    "Usage: unrar lb [switches] ARCHIVE\n"
    "       unrar lt [switches] ARCHIVE\n"
    "       unrar e [switches] -nENTRY ARCHIVE [DESTINATION/]\n"
    "\n"
    "  lb        list the file entries, one path a line\n"
    "  lt        list every entry: kind, size, stored CRC32 and path\n"
    "  e         extract ENTRY into DESTINATION under its own file name\n"
    "  -nENTRY   the entry: its full path in the archive, or its file name\n"
    "  -o+       replace an existing file (the default), -o- keep it\n"
    "  -p-       never ask for a password (always the case)\n"
    "  -c- -y -dh  accepted for compatibility\n";

namespace {

ParsedCommandLine Fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<char* const> args) {
    if (args.empty()) {
        return Fail("No command given");
    }
    CommandLine result;
    const std::string_view command = args[0];
    if (command == "lb") {
        result.command = Command::List;
    } else if (command == "lt") {
        result.command = Command::ListTechnical;
    } else if (command == "e") {
        result.command = Command::Extract;
    } else {
        return Fail("Unknown command " + std::string(command));
    }

    bool haveEntry = false;
    bool switchesEnded = false;
    std::vector<std::string_view> operands;
    for (const char* raw : args.subspan(1)) {
        const std::string_view word = raw;
        if (switchesEnded || word.size() < 2 || word[0] != '-') {
            operands.push_back(word);
            continue;
        }
        if (word == "--") {
            switchesEnded = true;
        } else if (word == "-dh" || word == "-c-" || word == "-y" || word == "-p-") {
            // Shared files are opened anyway, there are no comments to show,
            // nothing is ever asked and no password is ever read.
        } else if (word == "-o+") {
            result.replaceExisting = true;
        } else if (word == "-o-") {
            result.replaceExisting = false;
        } else if (word.starts_with("-n")) {
            if (haveEntry) {
                return Fail("Only one entry can be named with -n");
            }
            result.entry = word.substr(2);
            if (result.entry.empty()) {
                return Fail("The switch -n needs an entry name");
            }
            haveEntry = true;
        } else if (word.starts_with("-p")) {
            return Fail("Passwords are not supported");
        } else {
            return Fail("Unknown switch " + std::string(word));
        }
    }

    if (operands.empty()) {
        return Fail("No archive given");
    }
    result.archive = operands[0];
    if (result.command != Command::Extract) {
        if (operands.size() > 1) {
            return Fail("Too many arguments");
        }
        return {std::move(result), {}};
    }
    if (!haveEntry) {
        return Fail("Name the entry to extract with -nENTRY");
    }
    if (operands.size() > 2) {
        return Fail("Too many arguments");
    }
    if (operands.size() == 2) {
        result.destination = operands[1];
        while (result.destination.size() > 1 && result.destination.back() == '/') {
            result.destination.pop_back();
        }
        if (result.destination.empty()) {
            result.destination = ".";
        }
    }
    return {std::move(result), {}};
}

}  // namespace ostrel::unrar
