#include "devices/drive_table.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "engine/size_format.h"
#include "i18n/catalogue.h"
#include "platform/locale_names.h"

namespace ostrel {

namespace fs = std::filesystem;

namespace {

constexpr int kTypeNames = 247;
constexpr int kStatusNames = 248;
constexpr int kHeaderNames = 249;

// Which field of message 249 heads each column.
constexpr int kHeaderField[kDriveColumns] = {0, 2, 6, 7, 1, 4, 5, 3, 8, 9};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The path itself or a path below it.
bool IsAtOrUnder(std::string_view path, std::string_view folder) {
    return path == folder ||
           (StartsWith(path, folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The mount table writes space, tab, line feed and backslash as "\ooo".
std::string UnescapeOctal(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size()) {
            const std::string_view digits = text.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(),
                            [](char c) { return c >= '0' && c <= '7'; })) {
                out += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 +
                                         (digits[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// udev writes unsafe characters of label links as "\xNN".
std::string UnescapeHex(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
            HexDigit(text[i + 2]) >= 0 && HexDigit(text[i + 3]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
            i += 3;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

struct MountEntry {
    std::string majorMinor;
    std::string mountPoint;
    std::string fileSystem;
    std::string source;
};

std::optional<MountEntry> ParseMountLine(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) {
        fields.push_back(field);
    }
    const auto dash = std::find(fields.begin(), fields.end(), "-");
    if (dash == fields.end() || dash - fields.begin() < 6 || fields.end() - dash < 3) {
        return std::nullopt;
    }
    MountEntry entry;
    entry.majorMinor = fields[2];
    entry.mountPoint = UnescapeOctal(fields[4]);
    entry.fileSystem = UnescapeOctal(*(dash + 1));
    entry.source = UnescapeOctal(*(dash + 2));
    return entry;
}

bool IsNetworkFileSystem(std::string_view type) {
    static constexpr std::string_view kNetwork[] = {
        "nfs",         "nfs4",           "cifs",      "smb3",       "smbfs",     "ncpfs",
        "afs",         "ceph",           "9p",        "davfs",      "glusterfs", "fuse.sshfs",
        "fuse.rclone", "fuse.glusterfs", "fuse.s3fs", "fuse.davfs2"};
    return std::find(std::begin(kNetwork), std::end(kNetwork), type) != std::end(kNetwork);
}

bool IsRamFileSystem(std::string_view type) {
    return type == "tmpfs" || type == "ramfs";
}

// The kernel's own trees and the file systems nobody keeps files on.
bool IsSystemMount(const MountEntry& entry) {
    static constexpr std::string_view kSystemFolders[] = {"/proc", "/sys", "/dev", "/var/run",
                                                          "/var/lock"};
    for (std::string_view folder : kSystemFolders) {
        if (IsAtOrUnder(entry.mountPoint, folder)) {
            return true;
        }
    }
    // /run holds the system's state; only the removable media mounted there count.
    if (IsAtOrUnder(entry.mountPoint, "/run") && !IsAtOrUnder(entry.mountPoint, "/run/media")) {
        return true;
    }
    if (entry.fileSystem == "squashfs" && IsAtOrUnder(entry.mountPoint, "/snap")) {
        return true;
    }
    static constexpr std::string_view kSystemTypes[] = {
        "proc",       "sysfs",     "devtmpfs",  "devpts",  "cgroup",      "cgroup2",
        "securityfs", "pstore",    "bpf",       "debugfs", "tracefs",     "configfs",
        "fusectl",    "mqueue",    "hugetlbfs", "autofs",  "binfmt_misc", "rpc_pipefs",
        "efivarfs",   "selinuxfs", "nsfs",      "overlay", "nfsd"};
    return std::find(std::begin(kSystemTypes), std::end(kSystemTypes), entry.fileSystem) !=
           std::end(kSystemTypes);
}

bool IsListed(const MountEntry& entry) {
    if (entry.mountPoint == "/") {
        return true;  // whatever it is made of
    }
    if (IsSystemMount(entry) || !RoundTripsThroughLocale(entry.mountPoint)) {
        return false;
    }
    return StartsWith(entry.source, "/dev/") || IsNetworkFileSystem(entry.fileSystem) ||
           IsRamFileSystem(entry.fileSystem);
}

// The device node a "/dev/..." source names, inside the (possibly fake) /dev.
fs::path DevicePath(const std::string& source, const DriveSources& sources) {
    if (!StartsWith(source, "/dev/")) {
        return {};
    }
    return fs::path(sources.devRoot) / source.substr(5);
}

fs::path Canonical(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::canonical(path, error);
    return error ? fs::path() : resolved;
}

// The block device's folder in /sys and the whole disk's folder above it.
struct BlockFolders {
    fs::path device;
    fs::path disk;
};

BlockFolders FindBlockFolders(const MountEntry& entry, const std::string& deviceName,
                              const DriveSources& sources) {
    fs::path device = Canonical(fs::path(sources.sysRoot) / "dev" / "block" / entry.majorMinor);
    if (device.empty() && !deviceName.empty()) {
        device = Canonical(fs::path(sources.sysRoot) / "class" / "block" / deviceName);
    }
    if (device.empty()) {
        return {};
    }
    std::error_code error;
    const bool partition = fs::exists(device / "partition", error);
    return {device, partition ? device.parent_path() : device};
}

// The name of the link in `folder` (by-label, by-uuid) that leads to `device`.
std::string LinkNameTo(const fs::path& folder, const fs::path& device) {
    if (device.empty()) {
        return {};
    }
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (Canonical(it->path()) == device) {
            return UnescapeHex(it->path().filename().string());
        }
    }
    return {};
}

// statvfs, given at most `wait` when the volume may hang (a share whose
// server is gone); the asking thread is then left behind.
std::optional<struct statvfs> StatVolume(const std::string& root, bool mayHang,
                                         std::chrono::milliseconds wait) {
    if (!mayHang) {
        struct statvfs info {};
        if (statvfs(root.c_str(), &info) != 0) {
            return std::nullopt;
        }
        return info;
    }
    struct Answer {
        std::mutex mutex;
        std::condition_variable ready;
        bool done = false;
        std::optional<struct statvfs> info;
    };
    auto answer = std::make_shared<Answer>();
    try {
        std::thread([answer, root] {
            struct statvfs info {};
            const bool ok = statvfs(root.c_str(), &info) == 0;
            const std::lock_guard lock(answer->mutex);
            if (ok) {
                answer->info = info;
            }
            answer->done = true;
            answer->ready.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    std::unique_lock lock(answer->mutex);
    if (!answer->ready.wait_for(lock, wait, [&answer] { return answer->done; })) {
        return std::nullopt;
    }
    return answer->info;
}

std::string StatusText(bool ready) {
    return ListField(CatalogueText(kStatusNames), ready ? 1 : 0);
}

}  // namespace

DriveTypeName DriveTypeText(DriveType type) {
    const int code = static_cast<int>(type);
    // The list's fields are in the order of the codes but for the first two.
    static constexpr int kField[] = {1, 0, 3, 2, 4, 5, 6};
    if (code < 0 || code > 6) {
        return {std::to_string(code), "Error"};
    }
    return {std::to_string(code), ListField(CatalogueText(kTypeNames), kField[code])};
}

std::vector<Volume> ListVolumes(const DriveSources& sources) {
    std::map<std::string, Volume> byRoot;  // sorted; a later mount hides an earlier one
    std::ifstream table(sources.mountTable);
    for (std::string line; std::getline(table, line);) {
        const std::optional<MountEntry> entry = ParseMountLine(line);
        if (!entry || !IsListed(*entry)) {
            if (entry) {
                byRoot.erase(entry->mountPoint);
            }
            continue;
        }
        Volume volume;
        volume.root = entry->mountPoint;
        volume.source = entry->source;
        volume.fileSystem = entry->fileSystem;
        const fs::path device = DevicePath(entry->source, sources);
        if (!device.empty()) {
            const fs::path resolved = Canonical(device);
            volume.deviceName = (resolved.empty() ? device : resolved).filename().string();
        }
        const BlockFolders block = FindBlockFolders(*entry, volume.deviceName, sources);
        const std::string disk = block.disk.filename().string();
        const bool removable = !block.disk.empty() && FirstLine(block.disk / "removable") == "1";
        volume.floppy = StartsWith(disk, "fd");
        if (!block.disk.empty()) {
            const std::string sector = FirstLine(block.disk / "queue" / "logical_block_size");
            volume.sectorBytes = std::max(0, std::atoi(sector.c_str()));
        }
        if (IsNetworkFileSystem(volume.fileSystem)) {
            volume.type = DriveType::kNetwork;
        } else if (IsRamFileSystem(volume.fileSystem) || StartsWith(disk, "ram") ||
                   StartsWith(disk, "zram")) {
            volume.type = DriveType::kRam;
        } else if (StartsWith(disk, "sr") || volume.fileSystem == "iso9660" ||
                   volume.fileSystem == "udf") {
            volume.type = DriveType::kOptical;
        } else if (removable) {
            volume.type = DriveType::kRemovable;
        } else {
            volume.type = DriveType::kFixed;
        }
        byRoot[volume.root] = std::move(volume);
    }
    std::vector<Volume> volumes;
    volumes.reserve(byRoot.size());
    for (auto& [root, volume] : byRoot) {
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

VolumeDetails ReadVolumeDetails(const Volume& volume, const DriveSources& sources) {
    VolumeDetails details;
    const std::optional<struct statvfs> info =
        StatVolume(volume.root, volume.type == DriveType::kNetwork, sources.answerTime);
    details.ready = info.has_value();
    details.status = StatusText(details.ready);
    if (!details.ready) {
        details.fileSystem = ListField(CatalogueText(kStatusNames), 2);
        return details;
    }
    details.fileSystem = volume.fileSystem;
    const fs::path device = Canonical(DevicePath(volume.source, sources));
    const fs::path disks = fs::path(sources.devRoot) / "disk";
    details.label = LinkNameTo(disks / "by-label", device);
    details.serial = LinkNameTo(disks / "by-uuid", device);
    const auto unit = static_cast<int64_t>(info->f_frsize != 0 ? info->f_frsize : info->f_bsize);
    details.totalBytes = static_cast<int64_t>(info->f_blocks) * unit;
    details.freeBytes = static_cast<int64_t>(info->f_bavail) * unit;
    details.capacity = FormatSize(details.totalBytes);
    details.freeSpace = FormatSize(details.freeBytes);

    // Sectors exist only on a block device.
    if (volume.sectorBytes > 0) {
        details.bytesPerSector = std::to_string(volume.sectorBytes);
        details.sectorsPerCluster = std::to_string(std::max<unsigned long>(
            1, info->f_bsize / static_cast<unsigned long>(volume.sectorBytes)));
    }
    return details;
}

DriveCells DriveHeaderRow() {
    const std::string names = CatalogueText(kHeaderNames);
    DriveCells header;
    for (int column = 0; column < kDriveColumns; ++column) {
        header[column] = ListField(names, kHeaderField[column]);
    }
    return header;
}

DriveCells DriveRowCells(const Volume& volume, const VolumeDetails& details) {
    DriveCells cells;
    cells[kDriveRoot] = volume.root;
    cells[kDriveLabel] = details.label;
    cells[kDriveCapacity] = details.capacity;
    cells[kDriveFreeSpace] = details.freeSpace;
    cells[kDriveTypeColumn] = DriveTypeText(volume.type).text;
    cells[kDriveStatus] = details.status;
    cells[kDriveFileSystem] = details.fileSystem;
    cells[kDriveSerial] = details.serial;
    cells[kDriveBytesPerSector] = details.bytesPerSector;
    cells[kDriveSectorsPerCluster] = details.sectorsPerCluster;
    return cells;
}

DriveTable BuildDriveTable(const DriveSources& sources, bool collect, bool details) {
    DriveTable table;
    if (details) {
        table.header = DriveHeaderRow();
    }
    for (Volume& volume : ListVolumes(sources)) {
        if (collect && volume.type == DriveType::kRemovable) {
            table.removable.push_back({volume.root, volume.floppy});
        }
        DriveRow row;
        if (details) {
            row.details = ReadVolumeDetails(volume, sources);
            row.cells = DriveRowCells(volume, row.details);
        }
        row.volume = std::move(volume);
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace ostrel
