// Any bytes as a RAR archive: unrar's listing, then the extraction of its
// first file entry into a folder that already holds a file of that name.
// Nothing may be written outside the destination; a failed extraction
// leaves the older file as it was and nothing else; a successful one leaves
// exactly the entry's file.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_files.h"
#include "unrar/archive_reader.h"
#include "unrar/command_line.h"
#include "unrar/entry_names.h"
#include "unrar/extraction.h"
#include "unrar/listing.h"

namespace {

using namespace ostrel;
namespace fs = std::filesystem;

constexpr char kOlder[] = "the user's older file";

// Every path below the fuzz folder, relative to it, sorted.
std::vector<std::string> Everything() {
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& item : fs::recursive_directory_iterator(fuzz::Folder(), error)) {
        paths.push_back(fs::relative(item.path(), fuzz::Folder()).string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The first file entry's stored path, as the program would ask for it.
std::string FirstFileEntry(const std::string& archive) {
    std::string error;
    const auto reader = unrar::ArchiveReader::Open(archive, error);
    if (!reader) {
        return {};
    }
    unrar::EntryInfo entry;
    for (int n = 0; n < 64 && reader->Next(entry) == unrar::ReadStep::Entry; ++n) {
        if (entry.kind == unrar::EntryKind::File) {
            return entry.path;
        }
    }
    return {};
}

}  // namespace

// libarchive takes sizes from damaged headers (up to SIZE_MAX - 2) and copes
// with a null answer, as the shipped tool sees it; AddressSanitizer would
// otherwise end the run at the first such request instead of fuzzing on.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string archive = fuzz::WriteFile("in.rar", data, size);
    const std::string destination = fuzz::PathOf("out");
    std::error_code ignored;
    fs::remove_all(destination, ignored);
    fs::create_directory(destination);

    unrar::CommandLine list;
    list.command = unrar::Command::List;
    list.archive = archive;
    (void)unrar::ListArchive(list);

    const std::string entry = FirstFileEntry(archive);
    const std::string name = unrar::OutputFileName(entry);
    if (entry.empty() || name.empty()) {
        return 0;
    }
    const std::string target = destination + "/" + name;
    fuzz::WriteFile("out/" + name, reinterpret_cast<const std::uint8_t*>(kOlder),
                    sizeof kOlder - 1);
    unrar::CommandLine extract;
    extract.command = unrar::Command::Extract;
    extract.archive = archive;
    extract.entry = entry;
    extract.destination = destination;
    const int code = unrar::ExtractEntry(extract);

    const std::vector<std::string> expected = {"in.rar", "out", "out/" + name};
    if (Everything() != expected) {
        fuzz::Broken("the extraction left something besides its one file");
    }
    if (code != 0 && fuzz::ReadFile(target) != kOlder) {
        fuzz::Broken("a failed extraction changed the file it would have replaced");
    }
    return 0;
}
