// An output file that appears under its final name only when complete.
// Where the file system allows it the bytes go to a file without a name
// (O_TMPFILE), linked into place by Commit(), so no death of the tool, a
// crash included, leaves anything named behind. Elsewhere they go to a fresh
// temporary file in the same folder, created with O_EXCL | O_NOFOLLOW, that
// a failure, the destructor or a terminating signal removes. Commit()
// replaces whatever stands under the final name (a symlink included)
// without following it.
#pragma once

#include <ctime>
#include <optional>
#include <span>
#include <string>

namespace ostrel::unrar {

class PendingFile {
  public:
    // `folderFd` must stay open for the object's lifetime. Returns an empty
    // pointer and sets `error` (an errno) on failure.
    static std::optional<PendingFile> Create(int folderFd, std::string finalName, int& error);
    ~PendingFile();
    PendingFile(PendingFile&& other) noexcept;
    PendingFile& operator=(PendingFile&&) = delete;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // False with `error` set (an errno: ENOSPC for a full disk).
    bool Write(std::span<const std::byte> bytes, int& error);
    // Flushes to disk, sets the modification time and renames into place.
    bool Commit(const std::optional<struct timespec>& modified, int& error);

  private:
    PendingFile(int folderFd, int fd, std::string tempName, std::string finalName);
    void Discard();
    // Gives the nameless file its final name; false with `error` set.
    bool LinkIntoPlace(int& error);

    int folderFd_;
    int fd_;
    std::string tempName_;  // empty for a nameless file
    std::string finalName_;
};

}  // namespace ostrel::unrar
