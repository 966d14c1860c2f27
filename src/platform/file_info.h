// Quiet questions about files: none of them ever shows anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace ostrel {

// The path names something whose attributes can be read, and it is not a
// folder / it is a folder. An empty path is neither.
bool FileExistsW(const std::string& path);
bool DirectoryExistsW(const std::string& path);

// The whole content of a regular file of at most `limit` bytes (a symlink
// leads to its target). Nothing for anything else: a FIFO, a device, a folder
// or a larger file is never read, so it can neither block nor fill memory.
std::optional<std::string> ReadSmallRegularFile(const std::string& path, std::size_t limit);

// Something stands at the path (a symlink leads to its target) that is not a
// regular file: a FIFO, a device, a socket or a folder. Such a file is never
// replaced by one we write.
bool IsSpecialFile(const std::string& path);

// The file's size from its attributes, -1 when they cannot be read.
int64_t GetFileSize64(const std::string& path);

// True when the file exists and we cannot read it while others may hold it:
// it cannot be opened for reading, or another process holds a lock on it
// (flock or a POSIX record lock) that keeps us from taking a shared one.
bool IsFileLocked(const std::string& path);

// Both paths lead to one file: the same device and inode when both exist,
// otherwise the same absolute path once folders and symlinks are resolved.
bool IsSameFile(const std::string& a, const std::string& b);

// What stood at a path at one moment, to tell later whether something wrote
// a file there since: the file itself (device and inode), its size and its
// modification time. `exists` is false when no file stood there.
struct FileStamp {
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
};
FileStamp StampOf(const std::string& path);
// A file stands at `path` now that is not the one of `before`, or was
// changed since: a file written, replaced or created after the stamp.
bool WrittenSince(const FileStamp& before, const std::string& path);

// Drops the file's data from the page cache, so that the next read of it
// comes from the disk. Only data already on the disk can be dropped: use it
// on a file its writer has flushed (fsync), as our tools do before they
// report success. Does nothing on file systems without such a cache (tmpfs).
void DropCachedData(const std::string& path);

}  // namespace ostrel
