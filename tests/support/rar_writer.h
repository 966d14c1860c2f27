// Writes RAR 4 archives with stored (uncompressed) entries, block by block as
// the format's technical note lays them out: the marker block, the archive
// header, one file header (with its CRCs) and the data per entry, the end
// block. Names go in exactly as given, so tests can build archives holding ISO
// images in folders as well as hostile names ("../x.iso", "/abs.iso") and links.
#pragma once

#include <span>
#include <string>

namespace ostrel::test {

struct RarEntry {
    enum class Kind { File, Folder, Symlink };
    std::string name;
    std::string data;  // file content, or a symlink's target
    Kind kind = Kind::File;
};

struct Rar4Options {
    // Sets the archive header's password flag, as `rar -hp` does: nothing
    // after the archive header can be read without the password.
    bool encryptedHeaders = false;
};

// The archive's bytes.
std::string BuildRar4(std::span<const RarEntry> entries, const Rar4Options& options = {});
// Writes BuildRar4(entries, options) to `path` and returns `path`.
std::string WriteRar4(const std::string& path, std::span<const RarEntry> entries,
                      const Rar4Options& options = {});

}  // namespace ostrel::test
