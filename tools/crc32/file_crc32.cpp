#include "file_crc32.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "common/unique_fd.h"

namespace ostrel::tools {

namespace {

// Large reads keep the disk streaming; libdeflate's CRC runs far faster than that.
constexpr std::size_t kReadSize = 4 * 1024 * 1024;

}  // namespace

Crc32Result FileCrc32(const char* path) {
    const UniqueFd file(::open(path, O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return {false, 0, errno};
    }
    ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(kReadSize);
    std::uint32_t crc = 0;
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.get(), kReadSize);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {false, 0, errno};
        }
        if (got == 0) {
            return {true, crc, 0};
        }
        crc = libdeflate_crc32(crc, buffer.get(), static_cast<std::size_t>(got));
    }
}

}  // namespace ostrel::tools
