#include "staged_output/staged_output.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <utility>

#include "common/path_parts.h"

namespace ostrel::tools {

namespace {

constexpr std::size_t kRandomLetters = 12;
constexpr std::string_view kSuffix = ".part";

// ".ciso-": the running program's own prefix, so that a run only ever sweeps
// what a run of the same tool left.
std::string Prefix() {
    return std::string(".") + program_invocation_short_name + "-";
}

std::string TempName() {
    static std::mt19937 generator(std::random_device{}());
    static constexpr char kLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = Prefix();
    for (std::size_t i = 0; i < kRandomLetters; ++i) {
        name += kLetters[generator() % (sizeof kLetters - 1)];
    }
    return name + std::string(kSuffix);
}

bool IsOurTempName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kRandomLetters + kSuffix.size() ||
        !name.starts_with(prefix) || !name.ends_with(kSuffix)) {
        return false;
    }
    for (const char c : name.substr(prefix.size(), kRandomLetters)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) {
            return false;
        }
    }
    return true;
}

// What the signal handler needs to remove a named pending file: plain data,
// complete before `armed` is set.
struct SignalCleanup {
    volatile sig_atomic_t armed = 0;
    int folderFd = -1;
    std::array<char, 256> name{};
};
SignalCleanup gCleanup;

constexpr std::array kCleanupSignals = {SIGHUP, SIGINT, SIGTERM, SIGPIPE};

extern "C" void RemoveNamedFileAndDie(int signalNumber) {
    if (gCleanup.armed != 0) {
        ::unlinkat(gCleanup.folderFd, gCleanup.name.data(), 0);
    }
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

void ArmCleanup(int folderFd, const std::string& name) {
    gCleanup.armed = 0;
    if (name.size() >= gCleanup.name.size()) {
        return;
    }
    gCleanup.folderFd = folderFd;
    std::memcpy(gCleanup.name.data(), name.c_str(), name.size() + 1);
    gCleanup.armed = 1;
}

void DisarmCleanup(int folderFd, const std::string& name) {
    if (gCleanup.armed != 0 && gCleanup.folderFd == folderFd &&
        name == std::string_view(gCleanup.name.data())) {
        gCleanup.armed = 0;
    }
}

// Links the nameless file `fd` to `name` in `folderFd`; 0 or an errno.
int LinkNameless(int fd, int folderFd, const std::string& name) {
    // Through /proc, which needs no privilege; AT_EMPTY_PATH where there is
    // no /proc (it needs CAP_DAC_READ_SEARCH).
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folderFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    if (errno != ENOENT) {
        return errno;
    }
    return ::linkat(fd, "", folderFd, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// The writer holds an exclusive flock() on its pending file from before the
// file can be seen as unheld until it closes it. Where the file system keeps
// no locks, nothing is ever taken for stale there.
bool LockForWriting(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Removes the pending files of this program's naming in `folderFd` that no
// process holds: a lock we can take means their writer is gone.
void RemoveStalePendingFiles(int folderFd) {
    const int listed = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) {
        return;
    }
    DIR* folder = ::fdopendir(listed);
    if (folder == nullptr) {
        ::close(listed);
        return;
    }
    const std::string prefix = Prefix();
    while (const dirent* item = ::readdir(folder)) {
        if (!IsOurTempName(item->d_name, prefix)) {
            continue;
        }
        const int fd = ::openat(folderFd, item->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            // Still the same file under that name (we hold its lock now, so
            // no writer can be starting on it).
            ::fstatat(folderFd, item->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            ::unlinkat(folderFd, item->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(folder);
}

// A named pending file, created and locked; -1 with `error` set.
int CreateNamed(int folderFd, std::string& name, int& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TempName();
        const int fd = ::openat(folderFd, name.c_str(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            error = errno;
            return -1;
        }
        // A sweep of another run may have taken the file for stale between
        // its creation and our lock: it is gone then, and we start again.
        struct stat info {};
        if (LockForWriting(fd) && ::fstat(fd, &info) == 0 && info.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        return fd;
    }
    error = EEXIST;
    return -1;
}

// Data and metadata to the disk. A folder's own fsync is refused by some
// file systems that have nothing to flush there; that is no failure.
int Sync(int fd, bool folder) {
    while (::fsync(fd) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (folder && (errno == EINVAL || errno == EOPNOTSUPP)) {
            return 0;
        }
        return errno;
    }
    return 0;
}

}  // namespace

std::optional<StagedOutput> StagedOutput::Create(int folderFd, std::string finalName, int& error) {
    const int folder = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    if (folder < 0) {
        error = errno;
        return std::nullopt;
    }
    const int nameless = ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (nameless >= 0) {
        // Locked too: it may get a temporary name at Commit().
        LockForWriting(nameless);
        return StagedOutput(folder, nameless, {}, std::move(finalName));
    }
    // File systems without O_TMPFILE say so in one of these ways; anything
    // else (no room, no right to write) is the real answer.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        error = errno;
        ::close(folder);
        return std::nullopt;
    }
    RemoveStalePendingFiles(folder);
    std::string tempName;
    const int fd = CreateNamed(folder, tempName, error);
    if (fd < 0) {
        ::close(folder);
        return std::nullopt;
    }
    ArmCleanup(folder, tempName);
    return StagedOutput(folder, fd, std::move(tempName), std::move(finalName));
}

std::optional<StagedOutput> StagedOutput::CreateFor(const std::string& path, int& error) {
    const std::string folderPath = FolderOf(path);
    const int folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        error = errno;
        return std::nullopt;
    }
    auto staged = Create(folder, NameOf(path), error);
    ::close(folder);
    return staged;
}

StagedOutput::StagedOutput(int folderFd, int fd, std::string tempName, std::string finalName)
    : folderFd_(folderFd),
      fd_(fd),
      tempName_(std::move(tempName)),
      finalName_(std::move(finalName)) {}

StagedOutput::StagedOutput(StagedOutput&& other) noexcept
    : folderFd_(other.folderFd_),
      fd_(other.fd_),
      tempName_(std::move(other.tempName_)),
      finalName_(std::move(other.finalName_)),
      modified_(other.modified_) {
    other.folderFd_ = -1;
    other.fd_ = -1;
    other.tempName_.clear();
}

StagedOutput& StagedOutput::operator=(StagedOutput&& other) noexcept {
    if (this != &other) {
        Discard();
        if (folderFd_ >= 0) {
            ::close(folderFd_);
        }
        folderFd_ = std::exchange(other.folderFd_, -1);
        fd_ = std::exchange(other.fd_, -1);
        tempName_ = std::exchange(other.tempName_, {});
        finalName_ = std::move(other.finalName_);
        modified_ = other.modified_;
    }
    return *this;
}

StagedOutput::~StagedOutput() {
    Discard();
    if (folderFd_ >= 0) {
        ::close(folderFd_);
    }
}

void StagedOutput::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempName_.empty()) {
        ::unlinkat(folderFd_, tempName_.c_str(), 0);
        DisarmCleanup(folderFd_, tempName_);
        tempName_.clear();
    }
}

int StagedOutput::LinkIntoPlace() {
    // Straight to the final name when it is free: one step, nothing else
    // named ever.
    int error = LinkNameless(fd_, folderFd_, finalName_);
    if (error != EEXIST) {
        return error;
    }
    // A file stands there: a temporary name, then a rename over it. Only
    // between the two does a name exist that a signal must remove (and that
    // a power cut could leave: what an earlier run left so goes now).
    RemoveStalePendingFiles(folderFd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName_ = TempName();
        ArmCleanup(folderFd_, tempName_);
        error = LinkNameless(fd_, folderFd_, tempName_);
        if (error == 0) {
            return 0;  // the rename follows
        }
        DisarmCleanup(folderFd_, tempName_);
        tempName_.clear();
        if (error != EEXIST) {
            return error;
        }
    }
    return error;
}

int StagedOutput::Commit() {
    if (fd_ < 0) {
        return EBADF;
    }
    if (modified_) {
        const std::array<struct timespec, 2> times = {{{0, UTIME_OMIT}, *modified_}};
        ::futimens(fd_, times.data());  // a missing time stamp loses nothing
    }
    // The data first: a name must never reach the disk before what it names.
    // (Some file systems also report a full disk only now.)
    int error = Sync(fd_, false);
    if (error == 0 && tempName_.empty()) {
        error = LinkIntoPlace();
    }
    if (error == 0 && !tempName_.empty() &&
        ::renameat(folderFd_, tempName_.c_str(), folderFd_, finalName_.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        Discard();
        return error;
    }
    DisarmCleanup(folderFd_, tempName_);
    tempName_.clear();
    // The new name, and the old file's removal, survive a power cut.
    error = Sync(folderFd_, true);
    const int fd = fd_;
    fd_ = -1;
    ::close(fd);  // everything it wrote is on the disk already
    return error;
}

void StagedOutput::RemoveNamedFileOnSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveNamedFileAndDie;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : kCleanupSignals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

}  // namespace ostrel::tools
