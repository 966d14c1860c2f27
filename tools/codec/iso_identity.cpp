#include "codec/iso_identity.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "codec/byte_order.h"
#include "codec/codec_error.h"
#include "codec/file_io.h"
#include "codec/iso9660.h"

namespace ostrel::codec {

namespace {

constexpr std::uint64_t kDescriptorOffset = 16 * kIsoSectorSize;
constexpr std::size_t kVolumeIdAt = 40;
constexpr std::size_t kVolumeIdLength = 32;
constexpr std::size_t kVolumeSectorsAt = 80;  // little-endian half of a both-endian field
// PARAM.SFO and UMD_DATA.BIN are a few hundred bytes; more is not theirs.
constexpr std::uint64_t kMaxSmallFile = 64 * 1024;
constexpr std::size_t kSfoHeaderSize = 0x14;
constexpr std::size_t kSfoEntrySize = 0x10;
constexpr std::uint16_t kSfoUtf8 = 0x0204;

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) {
        text.pop_back();
    }
    return text;
}

// Printable text only: these fields end up in reports and windows.
std::string Printable(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return Trimmed(text);
}

std::vector<std::uint8_t> ReadSmallFile(const InputFile& input, const IsoListing& listing,
                                        const std::string& path) {
    for (const IsoFileEntry& file : listing.files) {
        if (listing.PathOf(file) != path || file.size > kMaxSmallFile) {
            continue;
        }
        const std::uint64_t at = std::uint64_t{file.first_sector} * kIsoSectorSize;
        if (at + file.size > input.size()) {
            return {};
        }
        std::vector<std::uint8_t> bytes(file.size);
        input.ReadAt(at, bytes);
        return bytes;
    }
    return {};
}

}  // namespace

std::string SfoText(std::span<const std::uint8_t> sfo, const std::string& key) {
    if (sfo.size() < kSfoHeaderSize || std::memcmp(sfo.data(), "\0PSF", 4) != 0) {
        return {};
    }
    const std::uint64_t keys = Get32(sfo, 0x08);
    const std::uint64_t values = Get32(sfo, 0x0C);
    const std::uint64_t entries = Get32(sfo, 0x10);
    if (kSfoHeaderSize + entries * kSfoEntrySize > sfo.size()) {
        return {};
    }
    for (std::uint64_t e = 0; e < entries; ++e) {
        const std::size_t at = kSfoHeaderSize + e * kSfoEntrySize;
        const std::uint64_t name_at = keys + Get16(sfo, at);
        const std::uint32_t format = Get16(sfo, at + 2);
        const std::uint64_t length = Get32(sfo, at + 4);
        const std::uint64_t value_at = values + Get32(sfo, at + 12);
        if (name_at + key.size() + 1 > sfo.size() ||
            std::memcmp(sfo.data() + name_at, key.c_str(), key.size() + 1) != 0) {
            continue;
        }
        if (format != kSfoUtf8 || value_at + length > sfo.size()) {
            return {};
        }
        const auto* text = reinterpret_cast<const char*>(sfo.data() + value_at);
        return Printable(std::string(text, strnlen(text, length)));
    }
    return {};
}

IsoIdentity ReadIsoIdentity(const std::string& image_path) {
    const InputFile input(image_path);
    IsoIdentity identity;
    identity.image_size = input.size();
    std::array<std::uint8_t, kIsoSectorSize> descriptor{};
    if (input.size() < kDescriptorOffset + descriptor.size()) {
        return identity;
    }
    input.ReadAt(kDescriptorOffset, descriptor);
    if (descriptor[0] != 1 || std::memcmp(descriptor.data() + 1, "CD001", 5) != 0) {
        return identity;
    }
    identity.is_iso = true;
    identity.volume_sectors = Get32(descriptor, kVolumeSectorsAt);
    identity.volume = Printable(std::string(
        reinterpret_cast<const char*>(descriptor.data() + kVolumeIdAt), kVolumeIdLength));
    const IsoListing listing = ListIsoFiles(image_path);
    const std::vector<std::uint8_t> sfo = ReadSmallFile(input, listing, "PSP_GAME/PARAM.SFO");
    identity.title = SfoText(sfo, "TITLE");
    identity.disc_id = SfoText(sfo, "DISC_ID");
    if (identity.disc_id.empty()) {
        // "ULUS-10041|..." : the ID before the first bar.
        const std::vector<std::uint8_t> umd = ReadSmallFile(input, listing, "UMD_DATA.BIN");
        const auto bar = std::find(umd.begin(), umd.end(), '|');
        if (bar != umd.end()) {
            identity.disc_id = Printable(std::string(umd.begin(), bar));
        }
    }
    return identity;
}

}  // namespace ostrel::codec
