#include "support/deep_iso.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace ostrel::test {
namespace {

constexpr std::size_t kSector = 2048;

void BothEndian32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
        at[7 - i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A directory record's length for a name: 33 bytes and the name, made even.
std::size_t RecordLength(std::size_t name_length) {
    const std::size_t length = 33 + name_length;
    return length + (length % 2);
}

void PutRecord(std::uint8_t* at, std::uint32_t extent, std::uint32_t size, bool folder,
               const std::string& name) {
    at[0] = static_cast<std::uint8_t>(RecordLength(name.size()));
    BothEndian32(at + 2, extent);
    BothEndian32(at + 10, size);
    at[25] = folder ? 0x02 : 0x00;
    at[28] = 1;
    at[31] = 1;
    at[32] = static_cast<std::uint8_t>(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        at[33 + i] = static_cast<std::uint8_t>(name[i]);
    }
}

}  // namespace

std::vector<std::uint8_t> DeepIsoBytes(const DeepIsoShape& shape) {
    if (shape.depth < 1 || shape.name_length < 1 || shape.name_length > 222 ||
        shape.file_name_length > 219) {
        throw std::invalid_argument("bad deep ISO shape");
    }
    const int digits = std::max(7, shape.file_name_length - 5);
    const std::size_t file_record = RecordLength(static_cast<std::size_t>(digits) + 7);
    const std::size_t per_sector = kSector / file_record;
    // The deepest folder's own "." and ".." take the start of its first sector.
    const std::uint32_t leaf_sectors =
        static_cast<std::uint32_t>((shape.files + 2 + per_sector - 1) / per_sector);
    const std::uint32_t root = 18;
    const std::uint32_t leaf = root + static_cast<std::uint32_t>(shape.depth);
    const std::uint32_t data = leaf + leaf_sectors;
    const std::uint32_t total = data + 1;
    std::vector<std::uint8_t> image(std::size_t{total} * kSector, 0);

    std::uint8_t* pvd = image.data() + 16 * kSector;
    pvd[0] = 1;
    std::copy_n("CD001", 5, pvd + 1);
    pvd[6] = 1;
    BothEndian32(pvd + 80, total);
    pvd[120] = 1;
    pvd[123] = 1;
    pvd[124] = 1;
    pvd[127] = 1;
    pvd[128] = kSector & 0xFF;
    pvd[129] = kSector >> 8;
    pvd[130] = kSector >> 8;
    pvd[131] = kSector & 0xFF;
    PutRecord(pvd + 156, root, kSector, true, std::string(1, '\0'));
    std::uint8_t* end = image.data() + 17 * kSector;
    end[0] = 255;
    std::copy_n("CD001", 5, end + 1);
    end[6] = 1;

    const std::string folder_name(static_cast<std::size_t>(shape.name_length), 'D');
    for (int level = 0; level < shape.depth; ++level) {
        const std::uint32_t self = root + static_cast<std::uint32_t>(level);
        std::uint8_t* at = image.data() + std::size_t{self} * kSector;
        PutRecord(at, self, kSector, true, std::string(1, '\0'));
        PutRecord(at + 34, level == 0 ? self : self - 1, kSector, true, std::string(1, '\1'));
        const std::uint32_t child = self + 1;
        const std::uint32_t child_size =
            child == leaf ? leaf_sectors * static_cast<std::uint32_t>(kSector) : kSector;
        PutRecord(at + 68, child, child_size, true, folder_name);
    }
    std::uint8_t* at = image.data() + std::size_t{leaf} * kSector;
    PutRecord(at, leaf, leaf_sectors * kSector, true, std::string(1, '\0'));
    PutRecord(at + 34, leaf - 1, kSector, true, std::string(1, '\1'));
    std::size_t used = 68;
    std::uint32_t sector = 0;
    for (std::uint32_t n = 1; n <= shape.files; ++n) {
        if (used + file_record > kSector) {
            ++sector;
            used = 0;
        }
        char name[256];
        std::snprintf(name, sizeof name, "F%0*u.PMF;1", digits, n);
        PutRecord(image.data() + (std::size_t{leaf} + sector) * kSector + used, data, kSector,
                  false, name);
        used += file_record;
    }
    return image;
}

void WriteDeepIso(const std::string& path, const DeepIsoShape& shape) {
    const std::vector<std::uint8_t> bytes = DeepIsoBytes(shape);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace ostrel::test
