#include "codec/iso9660.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

namespace ostrel::codec {
namespace {

constexpr std::uint32_t kFirstDescriptorSector = 16;
// The primary descriptor is at sector 16 on every disc we know; a few more are
// looked at in case a supplementary one comes first.
constexpr std::uint32_t kMaxDescriptors = 32;
constexpr std::size_t kRootRecordOffset = 156;
constexpr std::size_t kMinRecordLength = 33;
constexpr std::uint8_t kDirectoryFlag = 0x02;
// Far beyond any real disc; they only stop hostile trees from running away.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxFiles = 262'144;
constexpr std::size_t kMaxFolders = 65'536;
// All names together; with the limits above this keeps a listing near 40 MB
// at most (a real disc's names take a few hundred KB).
constexpr std::size_t kMaxNameBytes = 16u << 20;

struct ScanError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::uint32_t ReadLe32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadLe16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Counted in 64 bits: a length near 4 GB must not wrap to a few sectors.
std::uint32_t SectorsOf(std::uint32_t bytes) {
    return static_cast<std::uint32_t>((std::uint64_t{bytes} + kIsoSectorSize - 1) / kIsoSectorSize);
}

struct DirectoryRecord {
    std::uint32_t extent = 0;
    std::uint32_t data_length = 0;
    bool is_directory = false;
    std::string name;  // version suffix and trailing dot removed
    bool is_self_or_parent = false;
};

// `record` spans exactly the record's length bytes.
DirectoryRecord ParseRecord(std::span<const std::uint8_t> record) {
    DirectoryRecord parsed;
    parsed.extent = ReadLe32(record, 2);
    parsed.data_length = ReadLe32(record, 10);
    parsed.is_directory = (record[25] & kDirectoryFlag) != 0;
    const std::size_t name_length = record[32];
    if (name_length == 0 || kMinRecordLength + name_length > record.size()) {
        throw ScanError("bad directory record name length");
    }
    const auto* name_bytes = reinterpret_cast<const char*>(record.data() + kMinRecordLength);
    std::string_view name(name_bytes, name_length);
    if (name_length == 1 && (name[0] == '\0' || name[0] == '\1')) {
        parsed.is_self_or_parent = true;
        return parsed;
    }
    // A name with a separator or control characters would make a path that
    // means something else (or forge lines in a report); no real disc has one.
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return c == '/' || static_cast<unsigned char>(c) < 0x20; })) {
        throw ScanError("bad file name in directory record");
    }
    if (const auto semicolon = name.rfind(';'); semicolon != std::string_view::npos) {
        name = name.substr(0, semicolon);
    }
    if (!name.empty() && name.back() == '.') {
        name.remove_suffix(1);
    }
    if (name.empty() || name == "." || name == "..") {
        throw ScanError("bad file name in directory record");
    }
    parsed.name = std::string(name);
    return parsed;
}

// Walked up to the root, then put together in one piece. A parent index
// always comes before its child, so the walk ends.
std::string FolderPathIn(std::span<const IsoFolder> folders, std::uint32_t folder) {
    std::vector<std::uint32_t> chain;
    std::size_t length = 0;
    for (std::uint32_t at = folder; at != 0 && at < folders.size(); at = folders[at].parent) {
        chain.push_back(at);
        length += folders[at].name.size() + 1;
        if (folders[at].parent >= at) {
            break;
        }
    }
    std::string path;
    path.reserve(length);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += folders[*it].name;
    }
    return path;
}

class TreeWalker {
  public:
    TreeWalker(std::uint64_t image_size, const IsoSectorReader& read_sector)
        : image_size_(image_size), read_sector_(read_sector) {}

    IsoListing Walk() {
        const DirectoryRecord root = FindRoot();
        folders_.push_back({"", 0});
        WalkDirectory(root, 0, 0);
        IsoListing listing;
        listing.folders = std::move(folders_);
        listing.files = std::move(files_);
        listing.structure = std::move(structure_);
        return listing;
    }

  private:
    void ReadSector(std::uint32_t lba, std::span<std::uint8_t> out) {
        if ((static_cast<std::uint64_t>(lba) + 1) * kIsoSectorSize > image_size_ ||
            !read_sector_(lba, out)) {
            throw ScanError("cannot read sector " + std::to_string(lba) + " of the image");
        }
    }

    bool InsideImage(std::uint32_t extent, std::uint64_t length) const {
        return static_cast<std::uint64_t>(extent) * kIsoSectorSize + length <= image_size_;
    }

    DirectoryRecord FindRoot() {
        if (image_size_ < (kFirstDescriptorSector + 1) * kIsoSectorSize) {
            throw ScanError("image too small to hold an ISO 9660 volume");
        }
        std::optional<DirectoryRecord> root;
        std::uint32_t descriptors_end = kFirstDescriptorSector;
        std::array<std::uint8_t, kIsoSectorSize> sector{};
        for (std::uint32_t i = 0; i < kMaxDescriptors; ++i) {
            const std::uint32_t lba = kFirstDescriptorSector + i;
            if ((static_cast<std::uint64_t>(lba) + 1) * kIsoSectorSize > image_size_) {
                break;
            }
            ReadSector(lba, sector);
            if (std::memcmp(sector.data() + 1, "CD001", 5) != 0) {
                break;
            }
            descriptors_end = lba + 1;
            const std::uint8_t type = sector[0];
            if (type == 255) {
                break;
            }
            if (type != 1 || root.has_value()) {
                continue;
            }
            if (ReadLe16(sector, 128) != kIsoSectorSize) {
                throw ScanError("unsupported ISO 9660 block size");
            }
            const std::span<const std::uint8_t> record(sector.data() + kRootRecordOffset, 34);
            if (record[0] < 34) {
                throw ScanError("bad root directory record");
            }
            AddPathTables(sector);
            root.emplace();
            root->extent = ReadLe32(record, 2);
            root->data_length = ReadLe32(record, 10);
            root->is_directory = true;
        }
        if (!root.has_value()) {
            throw ScanError("no ISO 9660 primary volume descriptor");
        }
        // The system area and the descriptor set, up to its terminator.
        structure_.push_back({0, descriptors_end});
        return *root;
    }

    // The path tables are not needed to list files; they are only noted, and
    // only where they lie inside the image.
    void AddPathTables(std::span<const std::uint8_t> pvd) {
        const std::uint32_t size = ReadLe32(pvd, 132);
        const auto sectors = SectorsOf(size);
        const auto read_be32 = [&pvd](std::size_t at) {
            return static_cast<std::uint32_t>(pvd[at]) << 24 |
                   static_cast<std::uint32_t>(pvd[at + 1]) << 16 |
                   static_cast<std::uint32_t>(pvd[at + 2]) << 8 | pvd[at + 3];
        };
        for (const std::uint32_t lba :
             {ReadLe32(pvd, 140), ReadLe32(pvd, 144), read_be32(148), read_be32(152)}) {
            if (lba != 0 && sectors != 0 &&
                InsideImage(lba, static_cast<std::uint64_t>(sectors) * kIsoSectorSize)) {
                structure_.push_back({lba, sectors});
            }
        }
    }

    // The path of `folder`, for messages.
    std::string Where(std::uint32_t folder) const {
        const std::string path = FolderPathIn(folders_, folder);
        return path.empty() ? "/" : path;
    }

    void CountName(std::size_t bytes) {
        name_bytes_ += bytes;
        if (name_bytes_ > kMaxNameBytes) {
            throw ScanError("file names too long in total");
        }
    }

    void WalkDirectory(const DirectoryRecord& directory, std::uint32_t folder, int depth) {
        if (depth > kMaxDepth) {
            throw ScanError("directory tree too deep");
        }
        if (directory.data_length == 0 || !InsideImage(directory.extent, directory.data_length)) {
            throw ScanError("directory " + Where(folder) + " lies outside the image");
        }
        // Each directory is read once, so a record pointing back up cannot loop.
        if (!visited_.insert(directory.extent).second) {
            throw ScanError("directory loop at sector " + std::to_string(directory.extent));
        }
        const std::uint32_t sectors = SectorsOf(directory.data_length);
        // Folders of a well-formed tree never overlap, so together they hold no more
        // sectors than the image; past that, a crafted tree would have us read
        // the same sectors over and over.
        directory_sectors_ += sectors;
        if (directory_sectors_ > image_size_ / kIsoSectorSize) {
            throw ScanError("folders overlap each other");
        }
        structure_.push_back({directory.extent, sectors});
        std::array<std::uint8_t, kIsoSectorSize> sector{};
        for (std::uint32_t s = 0; s < sectors; ++s) {
            ReadSector(directory.extent + s, sector);
            const std::size_t used =
                std::min<std::size_t>(kIsoSectorSize, directory.data_length - s * kIsoSectorSize);
            std::size_t offset = 0;
            // Records never cross a sector; a zero length byte ends the sector.
            while (offset < used && sector[offset] != 0) {
                const std::size_t length = sector[offset];
                if (length < kMinRecordLength + 1 || offset + length > used) {
                    throw ScanError("bad directory record length");
                }
                DirectoryRecord record =
                    ParseRecord(std::span<const std::uint8_t>(sector.data() + offset, length));
                offset += length;
                if (record.is_self_or_parent) {
                    continue;
                }
                if (record.is_directory) {
                    if (folders_.size() >= kMaxFolders) {
                        throw ScanError("too many folders in the image");
                    }
                    CountName(record.name.size());
                    const auto child = static_cast<std::uint32_t>(folders_.size());
                    folders_.push_back({std::move(record.name), folder});
                    WalkDirectory(record, child, depth + 1);
                    continue;
                }
                AddFile(std::move(record), folder);
            }
        }
    }

    void AddFile(DirectoryRecord&& record, std::uint32_t folder) {
        if (record.data_length > 0 && !InsideImage(record.extent, record.data_length)) {
            const std::string where = Where(folder);
            throw ScanError("file " + (folder == 0 ? "" : where + "/") + record.name +
                            " lies outside the image");
        }
        if (files_.size() >= kMaxFiles) {
            throw ScanError("too many files in the image");
        }
        CountName(record.name.size());
        IsoFileEntry entry;
        entry.name = std::move(record.name);
        entry.folder = folder;
        entry.size = record.data_length;
        entry.first_sector = record.extent;
        entry.sector_count = SectorsOf(record.data_length);
        files_.push_back(std::move(entry));
    }

    std::uint64_t image_size_;
    const IsoSectorReader& read_sector_;
    std::set<std::uint32_t> visited_;
    std::uint64_t directory_sectors_ = 0;
    std::size_t name_bytes_ = 0;
    std::vector<IsoFolder> folders_;
    std::vector<IsoFileEntry> files_;
    std::vector<IsoExtent> structure_;
};

}  // namespace

std::string IsoListing::FolderPath(std::uint32_t folder) const {
    return FolderPathIn(folders, folder);
}

std::string IsoListing::PathOf(const IsoFileEntry& file) const {
    std::string path = FolderPath(file.folder);
    if (!path.empty()) {
        path += '/';
    }
    path += file.name;
    return path;
}

IsoListing ListIsoFiles(std::uint64_t image_size, const IsoSectorReader& read_sector) {
    IsoListing listing;
    try {
        listing = TreeWalker(image_size, read_sector).Walk();
    } catch (const ScanError& error) {
        listing.error = error.what();
    }
    return listing;
}

IsoListing ListIsoFiles(const std::string& image_path) {
    std::ifstream image(image_path, std::ios::binary);
    if (!image) {
        IsoListing failed;
        failed.error = "cannot open " + image_path;
        return failed;
    }
    image.seekg(0, std::ios::end);
    const std::streamoff end = image.tellg();
    if (end < 0) {
        IsoListing failed;
        failed.error = "cannot read " + image_path;
        return failed;
    }
    return ListIsoFiles(static_cast<std::uint64_t>(end), [&image](std::uint32_t lba,
                                                                  std::span<std::uint8_t> out) {
        image.clear();
        image.seekg(static_cast<std::streamoff>(lba) * kIsoSectorSize);
        image.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        return static_cast<std::size_t>(image.gcount()) == out.size();
    });
}

IsoListing ListIsoFiles(std::span<const std::uint8_t> image) {
    return ListIsoFiles(image.size(), [image](std::uint32_t lba, std::span<std::uint8_t> out) {
        const std::uint64_t at = static_cast<std::uint64_t>(lba) * kIsoSectorSize;
        if (at + out.size() > image.size()) {
            return false;
        }
        std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(at), out.size(), out.begin());
        return true;
    });
}

}  // namespace ostrel::codec
