// Our tools' outputs on real file systems, where the page cache, the journal
// and a missing O_TMPFILE matter: an ext4 image on a loop device that is shut
// down without flushing (the power goes), and a FUSE folder without unnamed
// files. Both need root (loop devices, mounts); elsewhere they are skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <linux/types.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "codec_test_support.h"
#include "engine/conversion_check.h"
#include "engine/formats.h"
#include "platform/program_paths.h"
#include "support/rar_writer.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

// ext4's "going down" ioctl; NOLOGFLUSH drops what the journal has not
// committed, as a power cut does.
constexpr unsigned long kExt4Shutdown = _IOR('X', 125, __u32);
constexpr __u32 kNoLogFlush = 0x2;

std::string CrcText(std::uint32_t crc) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X\n", static_cast<unsigned>(crc));
    return text;
}

std::string CrcOfBytes(const std::string& bytes) {
    return CrcText(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()))));
}

// What `path` holds as an image: its own CRC, or its decoded image's.
std::string ImageCrcOf(const std::string& path, bool container) {
    std::vector<std::string> args;
    if (container) {
        args.push_back("--decoded");
    }
    args.push_back(path);
    return RunTool(ToolPath("crc32"), args).output;
}

// Why this machine cannot run the test, or nothing.
std::optional<std::string> MissingPrivilege() {
    if (::geteuid() != 0) {
        return "needs root for loop devices and mounts";
    }
    if (!fs::exists("/dev/loop-control")) {
        return "no loop devices here";
    }
    return std::nullopt;
}

// An ext4 file system in a file of its own, mounted on a loop device.
class Ext4Volume {
  public:
    // Empty, with `why` set, where it cannot be made.
    static std::unique_ptr<Ext4Volume> Make(const TempDir& temp, std::string& why) {
        auto volume = std::unique_ptr<Ext4Volume>(new Ext4Volume(temp));
        const std::string image = volume->image_;
        {
            std::ofstream(image, std::ios::binary).close();
            fs::resize_file(image, 128 * 1024 * 1024);
        }
        const ToolRun made = RunTool("/sbin/mkfs.ext4", {"-q", "-F", image});
        if (made.exitCode != 0) {
            why = "mkfs.ext4 failed: " + made.output;
            return nullptr;
        }
        const ToolRun loop = RunTool("/sbin/losetup", {"--find", "--show", image});
        if (loop.exitCode != 0) {
            why = "no loop device: " + loop.output;
            return nullptr;
        }
        volume->device_ = loop.output.substr(0, loop.output.find('\n'));
        fs::create_directory(volume->mountPoint_);
        if (!volume->Mount()) {
            why = "cannot mount ext4 on " + volume->device_ + ": " + std::strerror(errno);
            return nullptr;
        }
        return volume;
    }

    ~Ext4Volume() {
        if (mounted_) {
            ::umount2(mountPoint_.c_str(), MNT_DETACH);
        }
        if (!device_.empty()) {
            RunTool("/sbin/losetup", {"-d", device_});
        }
    }

    const std::string& path() const { return mountPoint_; }
    const std::string& image() const { return image_; }

    // The power goes: nothing the journal has not committed reaches the disk.
    void CutPower() const {
        const int root = ::open(mountPoint_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(root, 0);
        __u32 flags = kNoLogFlush;
        ASSERT_EQ(::ioctl(root, kExt4Shutdown, &flags), 0) << std::strerror(errno);
        ::close(root);
    }

    // Unmounted and mounted again: what is read now comes from the disk.
    void Remount() {
        ASSERT_EQ(::umount2(mountPoint_.c_str(), 0), 0) << std::strerror(errno);
        mounted_ = false;
        ASSERT_TRUE(Mount()) << std::strerror(errno);
    }

    // Where `path`'s first byte lies in the image, when its first `length`
    // bytes lie in one piece.
    std::optional<std::uint64_t> PhysicalOffset(const std::string& path,
                                                std::uint64_t length) const {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return std::nullopt;
        }
        // The request and room for one extent after it.
        std::vector<std::uint64_t> buffer((sizeof(fiemap) + sizeof(fiemap_extent)) / 8 + 1);
        auto* map = reinterpret_cast<fiemap*>(buffer.data());
        map->fm_length = ~0ULL;
        map->fm_flags = FIEMAP_FLAG_SYNC;
        map->fm_extent_count = 1;
        const bool ok = ::ioctl(fd, FS_IOC_FIEMAP, map) == 0 && map->fm_mapped_extents == 1 &&
                        map->fm_extents[0].fe_logical == 0 &&
                        map->fm_extents[0].fe_length >= length;
        ::close(fd);
        if (!ok) {
            return std::nullopt;
        }
        return map->fm_extents[0].fe_physical;
    }

  private:
    explicit Ext4Volume(const TempDir& temp)
        : image_(temp.File("ext4.img")), mountPoint_(temp.File("volume")) {}

    bool Mount() {
        mounted_ = ::mount(device_.c_str(), mountPoint_.c_str(), "ext4", 0, nullptr) == 0;
        return mounted_;
    }

    std::string image_;
    std::string mountPoint_;
    std::string device_;
    bool mounted_ = false;
};

class DurableOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const auto why = MissingPrivilege()) {
            GTEST_SKIP() << *why;
        }
        std::string why;
        volume_ = Ext4Volume::Make(temp_, why);
        if (!volume_) {
            GTEST_SKIP() << why;
        }
        image_ = GameLikeBytes(6 * 1024 * 1024 + 2048 * 7);
        iso_ = temp_.Write("game.iso", image_);
    }

    TempDir temp_;
    std::unique_ptr<Ext4Volume> volume_;
    std::string image_;
    std::string iso_;
};

struct PowerCase {
    const char* name;
    // The tool and its arguments; IN, OUT and ARCHIVE stand for the paths.
    const char* tool;
    std::vector<std::string> args;
    const char* output;  // its name on the volume
    bool container;      // the output is a CSO, DAX or JSO
};

// The power goes the moment a tool has reported success: its output is whole
// after the volume comes back, a replaced older file included.
TEST_F(DurableOutput, AnOutputReportedDoneSurvivesAPowerCut) {
    const std::string cso = temp_.File("game.cso");
    ASSERT_EQ(RunTool(ToolPath("ciso"), {"9", iso_, cso}).exitCode, 0);
    const RarEntry entries[] = {{"GAME.ISO", image_, RarEntry::Kind::File}};
    const std::string archive = WriteRar4(temp_.File("game.rar"), entries);
    const std::string unrar = OSTREL_TEST_BIN_DIR "/unrar";

    const PowerCase cases[] = {
        {"ciso compresses", "ciso", {"9", "IN", "OUT"}, "game.cso", true},
        {"ciso decompresses", "ciso", {"0", "CSO", "OUT"}, "game.iso", false},
        {"daxcr compresses", "daxcr", {"-l9", "IN", "OUT"}, "game.dax", true},
        {"jiso compresses",
         "jiso",
         {"-c", "-l9", "-a", "zlib", "-b", "2048", "-t", "1.0", "-i", "IN", "-o", "OUT"},
         "game.jso",
         true},
        {"unrar extracts",
         "unrar",
         {"e", "-c-", "-y", "-p-", "-o+", "-nGAME.ISO", "ARCHIVE", "FOLDER/"},
         "GAME.ISO",
         false},
    };
    for (const bool replacing : {false, true}) {
        for (const PowerCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (replacing ? ", over an older file" : ""));
            const std::string out = volume_->path() + "/" + c.output;
            if (replacing) {
                temp_.Write("older", "an older file of that name");
                fs::copy_file(temp_.File("older"), out, fs::copy_options::overwrite_existing);
                ::sync();  // the older file is on the disk before the tool runs
            }
            std::vector<std::string> args;
            for (const std::string& arg : c.args) {
                args.push_back(arg == "IN"        ? iso_
                               : arg == "CSO"     ? cso
                               : arg == "OUT"     ? out
                               : arg == "ARCHIVE" ? archive
                               : arg == "FOLDER/" ? volume_->path() + "/"
                                                  : arg);
            }
            const std::string tool = std::string(c.tool) == "unrar" ? unrar : ToolPath(c.tool);
            const ToolRun run = RunTool(tool, args);
            ASSERT_EQ(run.exitCode, 0) << run.output;
            volume_->CutPower();
            volume_->Remount();
            EXPECT_EQ(ImageCrcOf(out, c.container), CrcOfBytes(image_))
                << "the output is not whole after the power cut";
        }
    }
}

// The check before an input goes reads the output from the disk: an output
// the disk holds damaged fails it, however good the copy left in memory.
TEST_F(DurableOutput, TheCheckReadsTheOutputFromTheDisk) {
    SetProgramFolderForTesting(OSTREL_TEST_BIN_DIR);
    const std::string cso = volume_->path() + "/game.cso";
    ASSERT_EQ(RunTool(ToolPath("ciso"), {"9", iso_, cso}).exitCode, 0);
    EXPECT_EQ(VerifyConversion(iso_, cso, kFormatCso, kDirectionCompress).verdict,
              Verdict::kVerified);

    // Damage blocks of the file behind the file system's back, in the image
    // the loop device reads from.
    const std::optional<std::uint64_t> at = volume_->PhysicalOffset(cso, 128 * 1024);
    ASSERT_TRUE(at) << "the CSO's start is not in one piece";
    const int image = ::open(volume_->image().c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(image, 0);
    const std::string garbage(64 * 1024, '\x5A');
    ASSERT_EQ(::pwrite(image, garbage.data(), garbage.size(), static_cast<off_t>(*at + 64 * 1024)),
              static_cast<ssize_t>(garbage.size()));
    ::fsync(image);
    ::close(image);

    EXPECT_NE(VerifyConversion(iso_, cso, kFormatCso, kDirectionCompress).verdict,
              Verdict::kVerified)
        << "the check read the page cache, not the disk";
    SetProgramFolderForTesting({});
}

// A folder served by FUSE (bindfs), which has no unnamed files.
class FuseFolder {
  public:
    static std::unique_ptr<FuseFolder> Make(const TempDir& temp, std::string& why) {
        const std::string bindfs = "/usr/bin/bindfs";
        if (!fs::exists(bindfs)) {
            why = "bindfs is not installed";
            return nullptr;
        }
        auto folder = std::unique_ptr<FuseFolder>(new FuseFolder(temp));
        fs::create_directory(folder->source_);
        fs::create_directory(folder->mountPoint_);
        const ToolRun run = RunTool(bindfs, {folder->source_, folder->mountPoint_});
        if (run.exitCode != 0) {
            why = "bindfs failed: " + run.output;
            return nullptr;
        }
        folder->mounted_ = true;
        return folder;
    }
    ~FuseFolder() {
        if (mounted_) {
            ::umount2(mountPoint_.c_str(), MNT_DETACH);
        }
    }
    const std::string& path() const { return mountPoint_; }

  private:
    explicit FuseFolder(const TempDir& temp)
        : source_(temp.File("fuse-source")), mountPoint_(temp.File("fuse")) {}
    std::string source_;
    std::string mountPoint_;
    bool mounted_ = false;
};

// The hidden pending files of ciso in `folder`.
std::vector<std::string> PendingFiles(const std::string& folder) {
    static const std::regex pattern(R"(\.ciso-[0-9a-z]{12}\.part)");
    std::vector<std::string> found;
    for (const auto& item : fs::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        if (std::regex_match(name, pattern)) {
            found.push_back(name);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Waits until `pid` holds a pending file of its own in `folder`, other than
// `other`; false when that does not happen within 20 s.
bool WaitForOwnPendingFile(pid_t pid, const std::string& folder, const std::string& other) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    while (std::chrono::steady_clock::now() < give_up) {
        std::error_code error;
        for (const auto& fd : fs::directory_iterator(fds, error)) {
            const std::string target = fs::read_symlink(fd.path(), error).string();
            if (!error && target.starts_with(folder + "/.ciso-") &&
                target != folder + "/" + other) {
                return true;
            }
        }
    }
    return false;
}

// Where a folder has no unnamed files, a killed run leaves its hidden file;
// the next run of the tool there removes it, and never the file of a run
// still writing.
TEST(NamedPendingFiles, ALaterRunRemovesWhatAKilledRunLeftAndSparesARunningOne) {
    if (const auto why = MissingPrivilege()) {
        GTEST_SKIP() << *why;
    }
    const TempDir temp;
    std::string why;
    const auto folder = FuseFolder::Make(temp, why);
    if (!folder) {
        GTEST_SKIP() << why;
    }
    const std::string big = temp.Write("big.iso", GameLikeBytes(48 * 1024 * 1024));
    const std::string small = temp.Write("small.iso", GameLikeBytes(1024 * 1024));
    ToolRunOptions oneCore;
    oneCore.beforeExec = [] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(0, &one);
        return ::sched_setaffinity(0, sizeof one, &one) == 0;
    };

    // Killed while it writes: its hidden file stays.
    ToolRunOptions killed = oneCore;
    killed.started = [&](pid_t pid) {
        if (WaitUntilWritingInto(pid, folder->path())) {
            ::kill(pid, SIGKILL);
        }
    };
    const ToolRun first =
        RunTool(ToolPath("ciso"), {"9", big, folder->path() + "/first.cso"}, killed);
    ASSERT_EQ(first.signal, SIGKILL) << first.output;
    const std::vector<std::string> left = PendingFiles(folder->path());
    ASSERT_EQ(left.size(), 1u) << "the killed run left no hidden file of its naming";

    // A long run starts, and its start sweeps the folder; while it writes
    // (held still), a short run into the same folder sweeps it again.
    std::vector<std::string> whileWriting;
    std::vector<std::string> afterShortRun;
    ToolRunOptions held = oneCore;
    held.started = [&](pid_t pid) {
        // (Its sweep opens the killed run's file for a moment: not that one.)
        if (!WaitForOwnPendingFile(pid, folder->path(), left.front())) {
            return;
        }
        ::kill(pid, SIGSTOP);
        whileWriting = PendingFiles(folder->path());
        const ToolRun shortRun =
            RunTool(ToolPath("ciso"), {"9", small, folder->path() + "/small.cso"});
        EXPECT_EQ(shortRun.exitCode, 0) << shortRun.output;
        afterShortRun = PendingFiles(folder->path());
        ::kill(pid, SIGCONT);
    };
    const ToolRun running =
        RunTool(ToolPath("ciso"), {"9", big, folder->path() + "/second.cso"}, held);
    EXPECT_EQ(running.exitCode, 0) << "the running tool lost its file: " << running.output;
    ASSERT_EQ(whileWriting.size(), 1u) << "the killed run's file stayed";
    EXPECT_NE(whileWriting.front(), left.front()) << "the killed run's file stayed";
    EXPECT_EQ(afterShortRun, whileWriting) << "a later run removed the file of a running one";
    EXPECT_TRUE(PendingFiles(folder->path()).empty());
    EXPECT_EQ(ImageCrcOf(folder->path() + "/second.cso", true),
              ImageCrcOf(temp.File("big.iso"), false));
}

}  // namespace
}  // namespace ostrel::test
