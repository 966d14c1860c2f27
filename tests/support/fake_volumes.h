// A fake set of mounted volumes for the drive code: a mount table file and
// the /sys and /dev trees it points into, all inside a temporary folder. The
// volumes' roots are real folders there, so they answer like a local disk.
//
//   TempDir dir;
//   FakeVolumes volumes(dir);
//   const std::string psp = volumes.Add(FakeVolume("PSP").Label("PSP"));
//   volumes.Sources();   // DriveSources for BuildDriveTable
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "devices/drive_table.h"
#include "support/temp_dir.h"

namespace ostrel::test {

// A removable FAT partition with a medium, unless told otherwise.
struct FakeVolume {
    explicit FakeVolume(std::string folder) : name(std::move(folder)) {}
    FakeVolume& Fixed() { return removable = false, *this; }
    FakeVolume& Disk(std::string d) { return disk = std::move(d), *this; }
    FakeVolume& Type(std::string t) { return fileSystem = std::move(t), *this; }
    FakeVolume& Label(std::string l) { return label = std::move(l), *this; }
    FakeVolume& Uuid(std::string u) { return uuid = std::move(u), *this; }
    FakeVolume& NoMedium() { return createRoot = false, *this; }

    std::string name;                 // the mount point's folder under <temp>/media
    std::string disk;                 // "sdb"; empty picks the next free one
    bool removable = true;            // the disk's removable flag in /sys
    std::string fileSystem = "vfat";  //
    std::string label;                // a by-label link when not empty
    std::string uuid;                 // a by-uuid link when not empty
    int sectorBytes = 512;
    bool createRoot = true;  // false: the mount point does not exist (no medium)
};

class FakeVolumes {
  public:
    // Starts with the kernel's own mounts (proc, sysfs, /dev/shm), which the
    // drive code must leave out.
    explicit FakeVolumes(const TempDir& dir);

    // Mounts a fake partition and returns its mount point.
    std::string Add(const FakeVolume& volume);
    // Adds a raw mount table line for a mount without a device of ours:
    // `mountPoint` as written in the table (escaped), `type`, `source`.
    void AddRaw(const std::string& mountPoint, const std::string& type, const std::string& source);
    // Takes the volume out of the mount table (its folder stays).
    void Remove(const std::string& root);

    DriveSources Sources() const;
    const std::string& MountTable() const { return table_; }

  private:
    void Rewrite() const;

    const TempDir& dir_;
    std::string table_;
    std::vector<std::string> lines_;
    int next_ = 0;
};

}  // namespace ostrel::test
