// A RAR 4 or RAR 5 archive read entry by entry through libarchive. Only the RAR
// readers are enabled: anything else is "not a RAR archive".
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct archive;

namespace ostrel::unrar {

enum class EntryKind { File, Folder, Symlink, HardLink, Other };

struct EntryInfo {
    std::string path;  // as stored, UTF-8 where the archive says so
    EntryKind kind = EntryKind::Other;
    bool encrypted = false;
    std::optional<std::int64_t> size;
    std::optional<struct timespec> modified;
};

enum class ReadStep { Entry, End, Failed };

class ArchiveReader {
  public:
    // Empty on failure, with `error` saying why in one line.
    static std::unique_ptr<ArchiveReader> Open(const std::string& path, std::string& error);
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    ReadStep Next(EntryInfo& entry);
    // Bytes of the current entry: the count read, 0 at its end, -1 on failure.
    ssize_t Read(std::span<std::byte> buffer);

    // Where libarchive began reading the current entry's header (at or before
    // it), and which RAR it is: enough to find the entry's stored CRC.
    std::int64_t HeaderPosition() const;
    bool IsRar5() const;
    int fd() const { return fd_; }

    // libarchive's last complaint, for messages.
    std::string ErrorText() const;
    // The last failure came from encrypted headers or data.
    bool FailedOnEncryption() const;

  private:
    ArchiveReader(struct archive* handle, int fd) : handle_(handle), fd_(fd) {}
    struct archive* handle_;
    int fd_;  // owned; libarchive reads it and leaves closing to us
};

}  // namespace ostrel::unrar
