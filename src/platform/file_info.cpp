#include "platform/file_info.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/unique_fd.h"

namespace ostrel {

namespace {

bool StatPath(const std::string& path, struct stat& info) {
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

// The absolute path with every existing folder and symlink resolved; a
// missing tail is appended as written.
std::string ResolvedPath(const std::string& path) {
    std::error_code error;
    auto resolved =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    if (error) {
        return std::filesystem::absolute(path).lexically_normal().string();
    }
    return resolved.lexically_normal().string();
}

}  // namespace

std::optional<std::string> ReadSmallRegularFile(const std::string& path, std::size_t limit) {
    // Non-blocking, so that opening a FIFO without a writer returns at once.
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) > limit) {
        return std::nullopt;
    }
    // Read to the end, which may come later than the size said (a file that
    // grows), but never past the limit.
    std::string content(limit + 1, '\0');
    std::size_t length = 0;
    while (length < content.size()) {
        const ssize_t got = ::read(file.get(), content.data() + length, content.size() - length);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        length += static_cast<std::size_t>(got);
    }
    if (length > limit) {
        return std::nullopt;
    }
    content.resize(length);
    return content;
}

bool IsSpecialFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

bool FileExistsW(const std::string& path) {
    struct stat info {};
    return StatPath(path, info) && !S_ISDIR(info.st_mode);
}

bool DirectoryExistsW(const std::string& path) {
    struct stat info {};
    return StatPath(path, info) && S_ISDIR(info.st_mode);
}

int64_t GetFileSize64(const std::string& path) {
    struct stat info {};
    if (!StatPath(path, info)) {
        return -1;
    }
    return static_cast<int64_t>(info.st_size);
}

bool IsFileLocked(const std::string& path) {
    if (!FileExistsW(path)) {
        return false;
    }
    const UniqueFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    const int fd = file.get();
    if (fd < 0) {
        return true;
    }
    bool locked = false;
    if (flock(fd, LOCK_SH | LOCK_NB) != 0) {
        locked = true;
    } else {
        flock(fd, LOCK_UN);
        struct flock probe {};
        probe.l_type = F_RDLCK;
        probe.l_whence = SEEK_SET;
        if (fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) {
            locked = true;
        }
    }
    return locked;
}

bool IsSameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    struct stat infoA {};
    struct stat infoB {};
    if (StatPath(a, infoA) && StatPath(b, infoB)) {
        return infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
    }
    return ResolvedPath(a) == ResolvedPath(b);
}

FileStamp StampOf(const std::string& path) {
    FileStamp stamp;
    struct stat info {};
    if (!StatPath(path, info) || S_ISDIR(info.st_mode)) {
        return stamp;
    }
    stamp.exists = true;
    stamp.device = static_cast<uint64_t>(info.st_dev);
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<int64_t>(info.st_size);
    stamp.modifiedNs =
        static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

bool WrittenSince(const FileStamp& before, const std::string& path) {
    const FileStamp now = StampOf(path);
    if (!now.exists) {
        return false;
    }
    return !before.exists || now.device != before.device || now.inode != before.inode ||
           now.size != before.size || now.modifiedNs != before.modifiedNs;
}

void DropCachedData(const std::string& path) {
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() >= 0) {
        ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_DONTNEED);
    }
}

}  // namespace ostrel
