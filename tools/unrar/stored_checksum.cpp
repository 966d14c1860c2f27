#include "stored_checksum.h"

#include <libdeflate.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

namespace ostrel::unrar {

namespace {

constexpr int kMaxBlocks = 256;  // service and comment blocks before a file header
constexpr std::array<unsigned char, 7> kRar4Marker = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};
constexpr std::array<unsigned char, 8> kRar5Marker = {0x52, 0x61, 0x72, 0x21,
                                                      0x1A, 0x07, 0x01, 0x00};

bool ReadAt(int fd, std::int64_t at, std::span<unsigned char> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t got =
            ::pread(fd, into.data() + done, into.size() - done, at + static_cast<off_t>(done));
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

std::uint32_t Le16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The offset `size` bytes after `at` (never negative), or nothing when it
// would pass the largest file offset.
std::optional<std::int64_t> Advance(std::int64_t at, std::uint64_t size) {
    if (size > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - at)) {
        return std::nullopt;
    }
    return at + static_cast<std::int64_t>(size);
}

std::uint32_t Crc32(std::span<const unsigned char> bytes) {
    return libdeflate_crc32(0, bytes.data(), bytes.size());
}

template <std::size_t N>
bool StartsWithMarker(int fd, std::int64_t at, const std::array<unsigned char, N>& marker) {
    std::array<unsigned char, N> bytes{};
    return ReadAt(fd, at, bytes) && bytes == marker;
}

// RAR 4: HEAD_CRC(2) HEAD_TYPE(1) HEAD_FLAGS(2) HEAD_SIZE(2), then for long
// blocks ADD_SIZE(4); a file header carries FILE_CRC at offset 16.
StoredCrc Rar4Crc(int fd, std::int64_t at) {
    constexpr unsigned kFileHead = 0x74;
    constexpr unsigned kLongBlock = 0x8000;
    constexpr unsigned kLarge = 0x0100;
    constexpr unsigned kSplit = 0x0003;
    for (int block = 0; block < kMaxBlocks; ++block) {
        if (StartsWithMarker(fd, at, kRar4Marker)) {
            at += kRar4Marker.size();
            continue;
        }
        std::array<unsigned char, 36> head{};
        if (!ReadAt(fd, at, std::span(head).first(7))) {
            return {};
        }
        const unsigned type = head[2];
        const unsigned flags = Le16(&head[3]);
        const unsigned size = Le16(&head[5]);
        if (size < 7) {
            return {};
        }
        if (type == kFileHead) {
            std::vector<unsigned char> header(size);
            if (size < 32 || !ReadAt(fd, at, header) ||
                (Crc32(std::span(header).subspan(2)) & 0xFFFF) != Le16(header.data()) ||
                (flags & kSplit) != 0) {
                return {};
            }
            return {Le32(&header[16]), false};
        }
        std::uint64_t dataSize = 0;
        if ((flags & kLongBlock) != 0) {
            const std::size_t wanted = (flags & kLarge) != 0 && size >= 36 ? 36 : 11;
            if (!ReadAt(fd, at, std::span(head).first(wanted))) {
                return {};
            }
            dataSize = Le32(&head[7]);
            if (wanted == 36) {
                dataSize |= static_cast<std::uint64_t>(Le32(&head[32])) << 32;
            }
        }
        const auto blockEnd = Advance(at, size);
        const auto next = blockEnd ? Advance(*blockEnd, dataSize) : std::nullopt;
        if (!next) {
            return {std::nullopt, true};
        }
        at = *next;
    }
    return {};
}

// A RAR 5 variable-length integer: 7 bits a byte, low bits first.
class VintReader {
  public:
    explicit VintReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
    std::optional<std::uint64_t> Next() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64 && position_ < bytes_.size(); shift += 7) {
            const unsigned char byte = bytes_[position_++];
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }
    std::optional<std::uint32_t> Next32() {
        if (bytes_.size() - position_ < 4) {
            return std::nullopt;
        }
        const std::uint32_t value = Le32(&bytes_[position_]);
        position_ += 4;
        return value;
    }
    std::size_t position() const { return position_; }

  private:
    std::span<const unsigned char> bytes_;
    std::size_t position_ = 0;
};

// RAR 5: CRC32(4) HEADER_SIZE(vint), then HEADER_SIZE bytes: type, flags,
// [extra size], [data size], and for a file header its flags, unpacked size,
// attributes, [mtime], [data CRC32].
StoredCrc Rar5Crc(int fd, std::int64_t at) {
    constexpr std::uint64_t kFileHead = 2;
    constexpr std::uint64_t kHasExtra = 0x0001;
    constexpr std::uint64_t kHasData = 0x0002;
    constexpr std::uint64_t kSplit = 0x0018;
    constexpr std::uint64_t kHasMtime = 0x0002;
    constexpr std::uint64_t kHasCrc = 0x0004;
    constexpr std::uint64_t kMaxHeader = 2 * 1024 * 1024;
    for (int block = 0; block < kMaxBlocks; ++block) {
        if (StartsWithMarker(fd, at, kRar5Marker)) {
            at += kRar5Marker.size();
            continue;
        }
        std::array<unsigned char, 7> start{};
        if (!ReadAt(fd, at, start)) {
            return {};
        }
        VintReader sizeReader{std::span(start).subspan(4, 3)};
        const auto headerSize = sizeReader.Next();
        if (!headerSize || *headerSize == 0 || *headerSize > kMaxHeader) {
            return {};
        }
        const std::size_t sizeBytes = sizeReader.position();
        std::vector<unsigned char> checked(sizeBytes + *headerSize);
        if (!ReadAt(fd, at + 4, checked) || Crc32(checked) != Le32(start.data())) {
            return {};
        }
        VintReader header{std::span(checked).subspan(sizeBytes)};
        const auto type = header.Next();
        const auto flags = header.Next();
        if (!type || !flags) {
            return {};
        }
        if ((*flags & kHasExtra) != 0 && !header.Next()) {
            return {};
        }
        std::uint64_t dataSize = 0;
        if ((*flags & kHasData) != 0) {
            const auto size = header.Next();
            if (!size) {
                return {};
            }
            dataSize = *size;
        }
        if (*type == kFileHead) {
            const auto fileFlags = header.Next();
            if (!fileFlags || (*flags & kSplit) != 0 || !header.Next() || !header.Next()) {
                return {};
            }
            if ((*fileFlags & kHasMtime) != 0 && !header.Next32()) {
                return {};
            }
            if ((*fileFlags & kHasCrc) == 0) {
                return {};
            }
            return {header.Next32(), false};
        }
        const auto blockEnd = Advance(at, 4 + checked.size());
        const auto next = blockEnd ? Advance(*blockEnd, dataSize) : std::nullopt;
        if (!next) {
            return {std::nullopt, true};
        }
        at = *next;
    }
    return {};
}

}  // namespace

StoredCrc StoredDataCrc(int archiveFd, std::int64_t from, RarVersion version) {
    if (from < 0) {
        return {};
    }
    return version == RarVersion::Rar4 ? Rar4Crc(archiveFd, from) : Rar5Crc(archiveFd, from);
}

}  // namespace ostrel::unrar
