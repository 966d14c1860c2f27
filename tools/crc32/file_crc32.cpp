#include "file_crc32.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>

#include "common/unique_fd.h"

namespace ostrel::tools {

namespace {

// Large reads keep the disk streaming; libdeflate's CRC runs far faster than that.
constexpr std::size_t kReadSize = 4 * 1024 * 1024;
constexpr std::uint64_t kSectorSize = 2048;
// No image has more sectors than this (a 2 TiB file): larger numbers are no
// sector of one, and their byte offsets cannot overflow.
constexpr std::uint64_t kMaxSector = (std::uint64_t{1} << 30) - 1;

std::optional<std::uint64_t> Number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value > kMaxSector) {
        return std::nullopt;
    }
    return value;
}

// Zeros the bytes of `buffer` (the file's bytes from `offset`) that lie in
// the ranges from `next` on; `next` moves past the ranges left behind.
void ZeroSectors(unsigned char* buffer, std::uint64_t offset, std::size_t size,
                 std::span<const SectorRange> zeroed, std::size_t& next) {
    const std::uint64_t end = offset + size;
    while (next < zeroed.size()) {
        const std::uint64_t from = zeroed[next].first * kSectorSize;
        const std::uint64_t to = (zeroed[next].last + 1) * kSectorSize;
        if (from >= end) {
            return;
        }
        const std::uint64_t a = std::max(from, offset);
        const std::uint64_t b = std::min(to, end);
        if (a < b) {
            std::memset(buffer + (a - offset), 0, static_cast<std::size_t>(b - a));
        }
        if (to > end) {
            return;  // the range goes on in the next piece
        }
        ++next;
    }
}

}  // namespace

std::optional<std::vector<SectorRange>> ParseSectorRanges(std::string_view text) {
    std::vector<SectorRange> ranges;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t dash = item.find('-');
        if (dash == std::string_view::npos) {
            return std::nullopt;
        }
        const auto first = Number(item.substr(0, dash));
        const auto last = Number(item.substr(dash + 1));
        if (!first || !last || *last < *first ||
            (!ranges.empty() && *first <= ranges.back().last + 1)) {
            return std::nullopt;
        }
        ranges.push_back({*first, *last});
        if (comma == std::string_view::npos) {
            return ranges;
        }
        text.remove_prefix(comma + 1);
    }
}

Crc32Result FileCrc32(const char* path, std::span<const SectorRange> zeroed) {
    // Non-blocking, so that a FIFO without a writer is refused, not waited on.
    const UniqueFd file(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        return {false, 0, errno};
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return {false, 0, errno};
    }
    if (S_ISDIR(info.st_mode)) {
        return {false, 0, EISDIR};
    }
    if (!S_ISREG(info.st_mode)) {
        return {false, 0, 0, true};
    }
    ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(kReadSize);
    std::uint32_t crc = 0;
    std::uint64_t offset = 0;
    std::size_t next = 0;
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
        ZeroSectors(buffer.get(), offset, static_cast<std::size_t>(got), zeroed, next);
        offset += static_cast<std::uint64_t>(got);
        crc = libdeflate_crc32(crc, buffer.get(), static_cast<std::size_t>(got));
    }
}

}  // namespace ostrel::tools
