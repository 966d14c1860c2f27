#include "devices/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/unique_fd.h"

namespace ostrel {

namespace {

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int CopyFileAtomically(const std::string& source, const std::string& destination,
                       const CopyProgress& progress) {
    UniqueFd in(open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) {
        return errno;
    }
    struct stat info {};
    if (fstat(in.get(), &info) != 0) {
        return errno;
    }
    const int64_t total = info.st_size;
    std::string temporary = destination + ".partXXXXXX";
    UniqueFd out(mkostemp(temporary.data(), O_CLOEXEC));
    if (out.get() < 0) {
        return errno;
    }
    const auto fail = [&](int error) {
        unlink(temporary.c_str());
        return error;
    };
    std::vector<char> buffer(4 << 20);
    int64_t copied = 0;
    for (;;) {
        const ssize_t n = read(in.get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(errno);
        }
        if (n == 0) {
            break;
        }
        if (!WriteAll(out.get(), buffer.data(), static_cast<size_t>(n))) {
            return fail(errno);
        }
        copied += n;
        if (progress && !progress(copied, total)) {
            return fail(ECANCELED);
        }
    }
    fchmod(out.get(), info.st_mode & 0777);
    if (fsync(out.get()) != 0 && errno != EINVAL) {
        return fail(errno);
    }
    if (close(out.Release()) != 0) {
        return fail(errno);
    }
    if (rename(temporary.c_str(), destination.c_str()) != 0) {
        return fail(errno);
    }
    return 0;
}

}  // namespace ostrel
