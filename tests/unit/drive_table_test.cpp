#include "devices/drive_table.h"

#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <filesystem>

#include "devices/psp_detection.h"
#include "i18n/catalogue.h"
#include "support/fake_volumes.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using test::FakeVolume;
using test::FakeVolumes;
using test::TempDir;

class DriveTableTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildCatalogue(); }
    void TearDown() override { CurrentLanguage = 0; }

    std::vector<std::string> Roots() const {
        std::vector<std::string> roots;
        for (const Volume& volume : ListVolumes(volumes.Sources())) {
            roots.push_back(volume.root);
        }
        return roots;
    }

    TempDir dir;
    FakeVolumes volumes{dir};
};

TEST_F(DriveTableTest, ListsUserVolumesSortedByMountPointAndLeavesTheKernelsOut) {
    const std::string usb = volumes.Add(FakeVolume("usb"));
    const std::string disk = volumes.Add(FakeVolume("data").Fixed().Type("ext4"));
    const std::string spaced = volumes.Add(FakeVolume("my stick"));
    volumes.AddRaw("/run/user/1000", "tmpfs", "tmpfs");
    volumes.AddRaw("/snap/core/1", "squashfs", "/dev/loop0");
    volumes.AddRaw(dir.File("ramdisk"), "tmpfs", "tmpfs");
    volumes.AddRaw(dir.File("share"), "nfs4", "server:/export");
    // Mounted in this order, listed by name: the order survives remounting.
    EXPECT_EQ(Roots(), (std::vector<std::string>{disk, spaced, usb, dir.File("ramdisk"),
                                                 dir.File("share")}));
}

TEST_F(DriveTableTest, TypesComeFromSysfsAndTheFileSystem) {
    const std::string usb = volumes.Add(FakeVolume("usb"));
    const std::string disk = volumes.Add(FakeVolume("disk").Fixed().Type("ext4"));
    const std::string dvd = volumes.Add(FakeVolume("dvd").Disk("sr0").Type("iso9660"));
    const std::string floppy = volumes.Add(FakeVolume("floppy").Disk("fd0"));
    volumes.AddRaw(dir.File("ram"), "tmpfs", "tmpfs");
    volumes.AddRaw(dir.File("share"), "cifs", "//server/share");
    std::map<std::string, Volume> byRoot;
    for (const Volume& volume : ListVolumes(volumes.Sources())) {
        byRoot[volume.root] = volume;
    }
    ASSERT_EQ(byRoot.size(), 6u);
    EXPECT_EQ(byRoot[usb].type, DriveType::kRemovable);
    EXPECT_EQ(byRoot[usb].deviceName, "sdb1");
    EXPECT_FALSE(byRoot[usb].floppy);
    EXPECT_EQ(byRoot[disk].type, DriveType::kFixed);
    EXPECT_EQ(byRoot[dvd].type, DriveType::kOptical);  // removable in sysfs, optical first
    EXPECT_EQ(byRoot[floppy].type, DriveType::kRemovable);
    EXPECT_TRUE(byRoot[floppy].floppy);
    EXPECT_EQ(byRoot[dir.File("ram")].type, DriveType::kRam);
    EXPECT_EQ(byRoot[dir.File("share")].type, DriveType::kNetwork);
}

TEST_F(DriveTableTest, ALaterMountHidesTheOneBelowAndBadNamesAreSkipped) {
    const std::string first = volumes.Add(FakeVolume("stick"));
    volumes.Add(FakeVolume("stick").Fixed().Type("ext4"));
    volumes.AddRaw(dir.File("bad\xff"), "tmpfs", "tmpfs");  // not text in the locale
    const std::vector<Volume> listed = ListVolumes(volumes.Sources());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].root, first);
    EXPECT_EQ(listed[0].type, DriveType::kFixed);
}

TEST_F(DriveTableTest, DriveTypeTextFollowsTheTypeTable) {
    const struct {
        DriveType type;
        const char* code;
        const char* text;
    } cases[] = {{DriveType::kUnknown, "0", "Unknown Type"},
                 {DriveType::kNoRootDir, "1", "No Root Dir"},
                 {DriveType::kRemovable, "2", "Removable Disk"},
                 {DriveType::kFixed, "3", "Fixed Disk"},
                 {DriveType::kNetwork, "4", "Network Disk"},
                 {DriveType::kOptical, "5", "CD/DVD-Rom"},
                 {DriveType::kRam, "6", "Ram Disk"},
                 {static_cast<DriveType>(9), "9", "Error"}};
    for (const auto& c : cases) {
        const DriveTypeName name = DriveTypeText(c.type);
        EXPECT_EQ(name.code, c.code);
        EXPECT_EQ(name.text, c.text);
    }
}

TEST_F(DriveTableTest, RowsHoldTheTenColumnsUnderTheirHeaders) {
    const std::string psp = volumes.Add(FakeVolume("psp").Label("PSP Stick").Uuid("12AB-34CD"));
    const std::string gone = volumes.Add(FakeVolume("reader").NoMedium());
    const DriveTable table = BuildDriveTable(volumes.Sources(), true, true);
    EXPECT_EQ(table.header,
              (DriveCells{"Drive", "Volume Name", "Capacity", "Free Space", "Drive Type", "Status",
                          "File System", "Serial Number", "Byte/Sector", "Sectors/Cluster"}));
    ASSERT_EQ(table.rows.size(), 2u);

    const DriveRow& ready = table.rows[0];
    struct statvfs info {};
    ASSERT_EQ(statvfs(psp.c_str(), &info), 0);
    EXPECT_EQ(ready.cells[kDriveRoot], psp);
    EXPECT_EQ(ready.cells[kDriveLabel], "PSP Stick");
    EXPECT_EQ(ready.cells[kDriveTypeColumn], "Removable Disk");
    EXPECT_EQ(ready.cells[kDriveStatus], "Ready");
    EXPECT_EQ(ready.cells[kDriveFileSystem], "vfat");
    EXPECT_EQ(ready.cells[kDriveSerial], "12AB-34CD");
    EXPECT_EQ(ready.cells[kDriveBytesPerSector], "512");
    EXPECT_EQ(ready.cells[kDriveSectorsPerCluster], std::to_string(info.f_bsize / 512));
    EXPECT_EQ(ready.details.totalBytes, static_cast<int64_t>(info.f_blocks * info.f_frsize));
    EXPECT_FALSE(ready.cells[kDriveCapacity].empty());
    EXPECT_FALSE(ready.cells[kDriveFreeSpace].empty());

    // A card reader without a card: listed, "Not Ready", nothing else known.
    const DriveRow& empty = table.rows[1];
    EXPECT_EQ(empty.cells,
              (DriveCells{gone, "", "", "", "Removable Disk", "Not Ready", "Unknown", "", "", ""}));
    EXPECT_EQ(empty.details.freeBytes, -1);

    ASSERT_EQ(table.removable.size(), 2u);
    EXPECT_EQ(table.removable[0].root, psp);
    EXPECT_EQ(table.removable[1].root, gone);
}

TEST_F(DriveTableTest, WithoutDetailsOnlyTheVolumesAndTheRemovableListAreMade) {
    volumes.Add(FakeVolume("a").Fixed());
    const std::string b = volumes.Add(FakeVolume("b"));
    const DriveTable collected = BuildDriveTable(volumes.Sources(), true, false);
    EXPECT_EQ(collected.header, DriveCells{});
    ASSERT_EQ(collected.rows.size(), 2u);
    EXPECT_EQ(collected.rows[1].cells, DriveCells{});
    ASSERT_EQ(collected.removable.size(), 1u);
    EXPECT_EQ(collected.removable[0].root, b);
    EXPECT_TRUE(BuildDriveTable(volumes.Sources(), false, true).removable.empty());
}

TEST_F(DriveTableTest, AMissingMountTableListsNothing) {
    DriveSources sources = volumes.Sources();
    sources.mountTable = dir.File("none");
    EXPECT_TRUE(BuildDriveTable(sources, true, true).rows.empty());
}

// The live system always has a root volume.
TEST_F(DriveTableTest, TheRunningSystemListsItsRoot) {
    const std::vector<Volume> live = ListVolumes(DriveSources{});
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(live.front().root, "/");
}

class PspDetectionTest : public DriveTableTest {
  protected:
    // A removable volume with the given entries at its root ("x/" a folder).
    std::string Stick(const std::string& name, std::initializer_list<std::string> entries,
                      const std::string& disk = {}) {
        const std::string root = volumes.Add(FakeVolume(name).Disk(disk));
        for (const std::string& entry : entries) {
            if (entry.back() == '/') {
                fs::create_directories(root + "/" + entry);
            } else {
                dir.Write("media/" + name + "/" + entry, "");
            }
        }
        return root;
    }
    PspDetection Detect() const {
        return DetectPsp(BuildDriveTable(volumes.Sources(), true, false).removable);
    }
};

TEST_F(PspDetectionTest, NoRemovableVolumeOrOnlyAFloppyFindsNoUsbDrive) {
    volumes.Add(FakeVolume("disk").Fixed());
    EXPECT_EQ(Detect().outcome, PspDetection::Outcome::kNoUsbDrive);
    Stick("floppy", {"MEMSTICK.IND"}, "fd0");
    EXPECT_EQ(Detect().outcome, PspDetection::Outcome::kNoUsbDrive);
    // Two floppies make a list of two: no USB drive is not the answer then.
    Stick("floppy2", {"MEMSTICK.IND"}, "fd1");
    EXPECT_EQ(Detect().outcome, PspDetection::Outcome::kNoPsp);
    EXPECT_EQ(DetectionMessages(Detect()), (std::vector<std::string>{CatalogueText(184)}));
    volumes.Remove(dir.File("media/floppy2"));
    EXPECT_EQ(DetectionMessages(Detect()), (std::vector<std::string>{CatalogueText(181)}));
}

TEST_F(PspDetectionTest, TheFirstVolumeWithTheMarkerIsTakenWithItsIsoFolder) {
    Stick("a_camera", {"DCIM/"});
    const std::string first = Stick("f_psp", {"MEMSTICK.IND", "ISO/"});
    Stick("h_psp", {"MEMSTICK.IND", "ISO/"});
    const PspDetection found = Detect();
    EXPECT_EQ(found.outcome, PspDetection::Outcome::kFound);
    EXPECT_EQ(found.root, first);
    EXPECT_EQ(found.isoFolder, first + "/ISO");
    EXPECT_EQ(DetectionMessages(found),
              (std::vector<std::string>{"\nThe drive " + first + " seems to be the PSP drive\n"}));
}

TEST_F(PspDetectionTest, NamesMatchWithoutCaseAndTheMarkerMustBeAFile) {
    Stick("folder_marker", {"MEMSTICK.IND/", "ISO/"});
    const std::string psp = Stick("lower", {"memstick.ind", "iso/"});
    const PspDetection found = Detect();
    EXPECT_EQ(found.root, psp);
    EXPECT_EQ(found.isoFolder, psp + "/iso");
}

TEST_F(PspDetectionTest, APspWithoutIsoFolderSaysSo) {
    const std::string psp = Stick("psp", {"MEMSTICK.IND", "PSP/"});
    const PspDetection found = Detect();
    EXPECT_EQ(found.outcome, PspDetection::Outcome::kFound);
    EXPECT_FALSE(found.isoFolder);
    const std::vector<std::string> messages = DetectionMessages(found);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1],
              "There is no /ISO folder on the MemoryStick\nYou should create it or choose another "
              "folder.\n");
}

TEST(PspFolderTest, TheChoosersFolderIsTheRootsIsoFolder) {
    EXPECT_EQ(PspIsoFolderOfRoot("/media/me/PSP"), "/media/me/PSP/ISO/");
    EXPECT_EQ(PspIsoFolderOfRoot("/media/me/psp"), "/media/me/psp/ISO/");  // case kept
    EXPECT_EQ(PspIsoFolderOfRoot("/"), "/ISO/");
}

}  // namespace
}  // namespace ostrel
