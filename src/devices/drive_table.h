// The mounted volumes as the drive chooser, the PSP detection and the system
// page list them: one row per volume with ten columns of details.
//
//   DriveSources live;                          // the running system
//   DriveTable table = BuildDriveTable(live, /*collect=*/true, /*details=*/true);
//   table.header[kDriveRoot];                   // "Drive", in the current language
//   for (const DriveRow& row : table.rows) {
//       row.volume.root;                        // "/media/me/PSP", also row.cells[kDriveRoot]
//       row.details.freeBytes;                  // -1 when the volume does not answer
//   }
//   table.removable;                            // removable volumes, in table order
//
// Order: volumes come sorted by mount point, byte by byte ("/" first), so the
// table does not change with the order in which they were mounted.
//
// What is listed: every volume that holds files a user may keep there: block
// devices, network shares, RAM disks and the root. The kernel's own file
// systems (/proc, /sys, /dev, /run, cgroups, ...) and snap images are left
// out, and so is a mount point whose name does not survive the locale's
// encoding (it could not be shown or typed back).
//
// Nothing here shows anything or throws. A volume that does not answer gives
// "Not Ready" and "Unknown" and empty sizes; a network volume that does not
// answer within DriveSources::answerTime is treated the same, so a dead share
// never hangs the caller. Catalogue texts are read at call time; the
// catalogue must be built.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {

// Kinds of volume, numbered as the drive-type codes the texts are keyed on.
enum class DriveType : int {
    kUnknown = 0,
    kNoRootDir = 1,
    kRemovable = 2,
    kFixed = 3,
    kNetwork = 4,
    kOptical = 5,
    kRam = 6,
};

// The numeric type as decimal text and the type's name: a field of catalogue
// message 247, or "Error" for a value outside the table.
struct DriveTypeName {
    std::string code;
    std::string text;
};
DriveTypeName DriveTypeText(DriveType type);

// Where the volume facts come from. The defaults read the running system;
// tests point them at a fake mount table and fake /sys and /dev trees. A
// device path "/dev/x" of the mount table is looked up as devRoot + "/x".
struct DriveSources {
    std::string mountTable = "/proc/self/mountinfo";
    std::string sysRoot = "/sys";
    std::string devRoot = "/dev";
    std::chrono::milliseconds answerTime{1500};
};

// One mounted volume.
struct Volume {
    std::string root;        // the mount point, also the drive's root path
    std::string source;      // the device or share, as the mount table says
    std::string fileSystem;  // "vfat", "ext4", "nfs4", ...
    std::string deviceName;  // the block device ("sdb1"), empty for none
    DriveType type = DriveType::kUnknown;
    bool floppy = false;  // a floppy drive: never a PSP
    int sectorBytes = 0;  // the disk's logical sector size; 0 without a block device
};

// The volumes of the mount table, in table order.
std::vector<Volume> ListVolumes(const DriveSources& sources);

// What the volume tells about itself. Sizes are -1 and the texts empty when
// unknown.
struct VolumeDetails {
    bool ready = false;
    std::string label;
    std::string serial;      // the file system's UUID as the system names it
    std::string status;      // "Ready" or "Not Ready" (message 248)
    std::string fileSystem;  // the type, or "Unknown" when not ready
    int64_t totalBytes = -1;
    int64_t freeBytes = -1;  // what an ordinary user may still write
    std::string capacity;    // the sizes through the shared size formatter
    std::string freeSpace;
    std::string bytesPerSector;
    std::string sectorsPerCluster;
};
VolumeDetails ReadVolumeDetails(const Volume& volume, const DriveSources& sources);

// Columns of a drive row; the chooser shows the first eight, the system page
// all ten.
enum DriveColumn : int {
    kDriveRoot = 0,
    kDriveLabel = 1,
    kDriveCapacity = 2,
    kDriveFreeSpace = 3,
    kDriveTypeColumn = 4,
    kDriveStatus = 5,
    kDriveFileSystem = 6,
    kDriveSerial = 7,
    kDriveBytesPerSector = 8,
    kDriveSectorsPerCluster = 9,
};
inline constexpr int kDriveColumns = 10;
inline constexpr int kChooserColumns = 8;
using DriveCells = std::array<std::string, kDriveColumns>;

// The header texts: the fields of message 249, each over the column it names.
DriveCells DriveHeaderRow();

struct DriveRow {
    Volume volume;
    VolumeDetails details;  // only with details
    DriveCells cells;       // only with details
};

// A removable volume, for the detection.
struct RemovableVolume {
    std::string root;
    bool floppy = false;
};

struct DriveTable {
    DriveCells header;  // only with details
    std::vector<DriveRow> rows;
    std::vector<RemovableVolume> removable;  // only when collecting
};

// `collect` builds the removable-volume list; `details` reads every volume's
// details and fills the header and the cells.
DriveTable BuildDriveTable(const DriveSources& sources, bool collect, bool details);

// The cells of one row from a volume and its details.
DriveCells DriveRowCells(const Volume& volume, const VolumeDetails& details);

}  // namespace ostrel
