#include "pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

namespace ostrel::unrar {

namespace {

// What the signal handler needs to remove the temporary file: plain data,
// written before the handler is armed.
struct SignalCleanup {
    volatile sig_atomic_t armed = 0;
    int folderFd = -1;
    std::array<char, 64> name{};
};
SignalCleanup gCleanup;

constexpr std::array kCleanupSignals = {SIGHUP, SIGINT, SIGTERM, SIGPIPE};

extern "C" void RemoveTempAndDie(int signalNumber) {
    if (gCleanup.armed != 0) {
        ::unlinkat(gCleanup.folderFd, gCleanup.name.data(), 0);
    }
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

void ArmCleanup(int folderFd, const std::string& name) {
    gCleanup.armed = 0;
    gCleanup.folderFd = folderFd;
    std::memcpy(gCleanup.name.data(), name.c_str(), name.size() + 1);
    struct sigaction action {};
    action.sa_handler = RemoveTempAndDie;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : kCleanupSignals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
    gCleanup.armed = 1;
}

void DisarmCleanup() {
    gCleanup.armed = 0;
}

std::string TempName() {
    static std::mt19937 generator(std::random_device{}());
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = ".unrar-";
    for (int i = 0; i < 12; ++i) {
        name += kDigits[generator() % (sizeof kDigits - 1)];
    }
    return name + ".part";
}

bool WriteAll(int fd, std::span<const std::byte> bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(done));
    }
    return true;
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

}  // namespace

std::optional<PendingFile> PendingFile::Create(int folderFd, std::string finalName, int& error) {
    const int nameless = ::openat(folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (nameless >= 0) {
        return PendingFile(folderFd, nameless, {}, std::move(finalName));
    }
    // File systems without O_TMPFILE say so in one of these ways; anything
    // else (no room, no right to write) is the real answer.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        error = errno;
        return std::nullopt;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string tempName = TempName();
        const int fd = ::openat(folderFd, tempName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ArmCleanup(folderFd, tempName);
            return PendingFile(folderFd, fd, std::move(tempName), std::move(finalName));
        }
        if (errno != EEXIST) {
            error = errno;
            return std::nullopt;
        }
    }
    error = EEXIST;
    return std::nullopt;
}

PendingFile::PendingFile(int folderFd, int fd, std::string tempName, std::string finalName)
    : folderFd_(folderFd),
      fd_(fd),
      tempName_(std::move(tempName)),
      finalName_(std::move(finalName)) {}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : folderFd_(other.folderFd_),
      fd_(other.fd_),
      tempName_(std::move(other.tempName_)),
      finalName_(std::move(other.finalName_)) {
    other.fd_ = -1;
    other.tempName_.clear();
}

PendingFile::~PendingFile() {
    Discard();
}

void PendingFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempName_.empty()) {
        ::unlinkat(folderFd_, tempName_.c_str(), 0);
        tempName_.clear();
        DisarmCleanup();
    }
}

bool PendingFile::Write(std::span<const std::byte> bytes, int& error) {
    if (WriteAll(fd_, bytes, error)) {
        return true;
    }
    Discard();
    return false;
}

bool PendingFile::LinkIntoPlace(int& error) {
    // Straight to the final name when it is free: one step, nothing else
    // named ever.
    error = LinkNameless(fd_, folderFd_, finalName_);
    if (error != EEXIST) {
        return error == 0;
    }
    // A file stands there: a temporary name, then a rename over it. Only
    // between the two does a name exist that a signal must remove.
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName_ = TempName();
        ArmCleanup(folderFd_, tempName_);
        error = LinkNameless(fd_, folderFd_, tempName_);
        if (error == 0) {
            return true;  // the rename follows
        }
        tempName_.clear();
        DisarmCleanup();
        if (error != EEXIST) {
            return false;
        }
    }
    return false;
}

bool PendingFile::Commit(const std::optional<struct timespec>& modified, int& error) {
    if (modified) {
        const std::array<struct timespec, 2> times = {{{0, UTIME_OMIT}, *modified}};
        ::futimens(fd_, times.data());  // a missing time stamp loses nothing
    }
    // Some file systems report a full disk only when the data reaches it.
    if (::fsync(fd_) != 0) {
        error = errno;
        Discard();
        return false;
    }
    if (tempName_.empty()) {
        if (!LinkIntoPlace(error)) {
            Discard();
            return false;
        }
        if (tempName_.empty()) {
            const int fd = fd_;
            fd_ = -1;
            ::close(fd);  // its data is on disk already
            ::fsync(folderFd_);
            return true;
        }
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        error = errno;
        Discard();
        return false;
    }
    if (::renameat(folderFd_, tempName_.c_str(), folderFd_, finalName_.c_str()) != 0) {
        error = errno;
        Discard();
        return false;
    }
    tempName_.clear();
    DisarmCleanup();
    ::fsync(folderFd_);  // the new name survives a crash; best effort
    return true;
}

}  // namespace ostrel::unrar
