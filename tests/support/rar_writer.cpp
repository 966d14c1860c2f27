#include "support/rar_writer.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace ostrel::test {

namespace {

constexpr char kMarker[] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};
constexpr std::uint8_t kMainHead = 0x73;
constexpr std::uint8_t kFileHead = 0x74;
constexpr std::uint8_t kEndHead = 0x7B;
constexpr std::uint16_t kLongBlock = 0x8000;    // PACK_SIZE follows as ADD_SIZE
constexpr std::uint16_t kFolderFlags = 0x00E0;  // dictionary bits all set
constexpr std::uint16_t kEndFlags = 0x4000;
constexpr std::uint16_t kMainPassword = 0x0080;
constexpr std::uint8_t kHostUnix = 3;  // attributes are a Unix mode
constexpr std::uint8_t kVersion20 = 20;
constexpr std::uint8_t kMethodStore = 0x30;
// 2020-01-02 03:04:06 in the DOS date and time layout.
constexpr std::uint32_t kDosTime =
    (40u << 25) | (1u << 21) | (2u << 16) | (3u << 11) | (4u << 5) | 3u;

std::uint32_t Crc32(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A block: HEAD_CRC (low half of the CRC-32 of everything after it), then
// HEAD_TYPE, HEAD_FLAGS, HEAD_SIZE and the type's own fields.
std::string Block(std::uint8_t type, std::uint16_t flags, const std::string& fields) {
    std::string body;
    body += static_cast<char>(type);
    Put16(body, flags);
    Put16(body, static_cast<std::uint32_t>(2 + 1 + 2 + 2 + fields.size()));
    body += fields;
    std::string block;
    Put16(block, Crc32(body) & 0xFFFF);
    return block + body;
}

std::uint32_t UnixMode(RarEntry::Kind kind) {
    switch (kind) {
        case RarEntry::Kind::File:
            return 0100644;
        case RarEntry::Kind::Folder:
            return 040755;
        case RarEntry::Kind::Symlink:
            return 0120777;
    }
    return 0100644;
}

std::string FileBlock(const RarEntry& entry) {
    const std::string& data = entry.kind == RarEntry::Kind::Folder ? std::string() : entry.data;
    if (data.size() > 0xFFFFFFFFu || entry.name.size() > 0xFFFFu) {
        throw std::length_error("entry too large for a small RAR header");
    }
    std::string fields;
    Put32(fields, static_cast<std::uint32_t>(data.size()));  // PACK_SIZE
    Put32(fields, static_cast<std::uint32_t>(data.size()));  // UNP_SIZE
    fields += static_cast<char>(kHostUnix);
    Put32(fields, Crc32(data));  // FILE_CRC
    Put32(fields, kDosTime);
    fields += static_cast<char>(kVersion20);
    fields += static_cast<char>(kMethodStore);
    Put16(fields, static_cast<std::uint32_t>(entry.name.size()));
    Put32(fields, UnixMode(entry.kind));
    fields += entry.name;
    std::uint16_t flags = kLongBlock;
    if (entry.kind == RarEntry::Kind::Folder) {
        flags |= kFolderFlags;
    }
    return Block(kFileHead, flags, fields) + data;
}

}  // namespace

std::string BuildRar4(std::span<const RarEntry> entries, const Rar4Options& options) {
    std::string archive(kMarker, sizeof kMarker);
    const std::uint16_t mainFlags = options.encryptedHeaders ? kMainPassword : 0;
    archive += Block(kMainHead, mainFlags, std::string(6, '\0'));  // RESERVED1, RESERVED2
    for (const RarEntry& entry : entries) {
        archive += FileBlock(entry);
    }
    archive += Block(kEndHead, kEndFlags, {});
    return archive;
}

std::string WriteRar4(const std::string& path, std::span<const RarEntry> entries,
                      const Rar4Options& options) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = BuildRar4(entries, options);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

}  // namespace ostrel::test
