// unrar run as the program runs it, on archives made by real RAR software and
// on archives our writer builds with hostile names.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "support/rar_writer.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"
#include "unrar/stored_checksum.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

const std::string kUnrar = OSTREL_TEST_BIN_DIR "/unrar";
const std::string kFixtures = OSTREL_TEST_FIXTURES_DIR "/rar/";

ToolRun List(const std::string& archive) {
    return RunTool(kUnrar, {"lb", "-dh", "-c-", "-y", "-p-", archive});
}

ToolRun Extract(const std::string& archive, const std::string& entry,
                const std::string& destination, const ToolRunOptions& options = {}) {
    return RunTool(kUnrar,
                   {"e", "-c-", "-y", "-p-", "-o+", "-n" + entry, archive, destination + "/"},
                   options);
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) {
        names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

using Names_ = std::vector<std::string>;

// Every file under `folder`, as sorted paths relative to it.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_directory()) {
            files.push_back(fs::relative(item.path(), folder).string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Image(std::size_t size) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        data[i] = static_cast<char>((i * 131 + i / 2048) & 0xFF);
    }
    return data;
}

const RarEntry kOneIso[] = {{"GAME.ISO", "image", RarEntry::Kind::File}};

// --- Listing ---------------------------------------------------------------

struct ListingCase {
    const char* archive;
    const char* expected;
};

// Printed as its archive's name in test listings, not as raw pointer bytes.
void PrintTo(const ListingCase& listing, std::ostream* out) {
    *out << listing.archive;
}

class UnrarListing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(UnrarListing, PrintsOneFileEntryPerLineInArchiveOrder) {
    const ToolRun run = List(kFixtures + GetParam().archive);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, GetParam().expected);
}

// rar.rar and rar5_unicode.rar also hold folders and links, which are no files to extract;
// rar4_encrypted.rar encrypts the data of two entries, not their names.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, UnrarListing,
    ::testing::Values(
        ListingCase{"rar.rar", "test.txt\ntestdir/test.txt\n"},
        ListingCase{"rar4_encrypted.rar", "a.txt\nb.txt\nc.txt\nd.txt\n"},
        ListingCase{"rar5_multiple_files.rar", "test1.bin\ntest2.bin\ntest3.bin\ntest4.bin\n"},
        ListingCase{"rar5_stored_manyfiles.rar", "make_uue.tcl\ncebula.txt\ntest.bin\n"},
        ListingCase{"rar5_unicode.rar", "\xF0\x9F\x91\x8B\xF0\x9F\x8C\x8E.txt\n"},
        ListingCase{"rar_unicode.rar",
                    "\xE8\xA1\xA8\xE3\x81\xA0\xE3\x82\x88/\xE6\x96\xB0\xE3\x81\x97\xE3\x81\x84"
                    "\xE3\x83\x95\xE3\x82\xA9\xE3\x83\xAB\xE3\x83\x80/\xE6\x96\xB0\xE8\xA6\x8F"
                    "\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88 \xE3\x83\x89\xE3\x82\xAD"
                    "\xE3\x83\xA5\xE3\x83\xA1\xE3\x83\xB3\xE3\x83\x88.txt\n"
                    "\xE8\xA1\xA8\xE3\x81\xA0\xE3\x82\x88/\xE6\xBC\xA2\xE5\xAD\x97\xE9\x95\xB7"
                    "\xE3\x81\x84\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE5\x90\x8D"
                    "long-filename-in-\xE6\xBC\xA2\xE5\xAD\x97.txt\n"
                    "abcdefghijklmnopqrs\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88.txt\n"}),
    // Each case is named for its archive, so the test's name is the same in every build.
    [](const ::testing::TestParamInfo<ListingCase>& info) {
        std::string name = info.param.archive;
        name = name.substr(0, name.find('.'));
        return name;
    });

TEST(UnrarListing, FailsWithAClearLastLine) {
    const TempDir temp;
    const struct {
        std::string archive;
        const char* says;
    } cases[] = {
        {kFixtures + "rar5_truncated_huff.rar", "is damaged"},
        {WriteRar4(temp.File("hp.rar"), kOneIso, Rar4Options{.encryptedHeaders = true}),
         "is encrypted: passwords are not supported"},
        {temp.Write("not.rar", "plain text, no archive"), "is not a RAR archive"},
        {temp.File("missing.rar"), "No such file"},
        {temp.path(), "is a folder"},
    };
    for (const auto& c : cases) {
        const ToolRun run = List(c.archive);
        EXPECT_NE(run.exitCode, 0) << c.archive;
        EXPECT_NE(run.exitCode, 16) << "16 means stopped by the user";
        EXPECT_NE(LastLine(run.output).find(c.says), std::string::npos) << run.output;
    }
}

TEST(UnrarListing, ShowsTheIsoInsideAFolderAndLeavesOutFoldersAndLinks) {
    const TempDir temp;
    const RarEntry entries[] = {
        {"readme.txt", "hello", RarEntry::Kind::File},
        {"games", "", RarEntry::Kind::Folder},
        {"games/GAME.ISO", Image(4096), RarEntry::Kind::File},
        {"games/link.iso", "/etc/passwd", RarEntry::Kind::Symlink},
        {"bad\nname.iso", "x", RarEntry::Kind::File},
    };
    const ToolRun run = List(WriteRar4(temp.File("a.rar"), entries));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "readme.txt\ngames/GAME.ISO\n");
}

// Everything an archive holds, for the program to know before it lets the
// archive go: every kind of entry, with its size and stored CRC.
TEST(UnrarListing, TheTechnicalListingShowsEveryEntryWithItsSizeAndStoredCrc) {
    const TempDir temp;
    const RarEntry entries[] = {
        {"games", "", RarEntry::Kind::Folder},
        {"games/GAME.ISO", Image(4096), RarEntry::Kind::File},
        {"bad\nname.iso", "x", RarEntry::Kind::File},
    };
    const std::string image = Image(4096);
    char imageCrc[9];
    std::snprintf(
        imageCrc, sizeof imageCrc, "%08lX",
        crc32(0, reinterpret_cast<const Bytef*>(image.data()), static_cast<uInt>(image.size())));
    const struct {
        std::string archive;
        std::string expected;
    } cases[] = {
        {kFixtures + "rar.rar",
         "file 20 BEC8A242 test.txt\nlink 0 B6C9447B testlink\nfile 20 BEC8A242 "
         "testdir/test.txt\nfolder 0 00000000 testdir\nfolder 0 00000000 testemptydir\n"},
        {kFixtures + "rar5_compressed.rar", "file 1200 7CCA70CD test.bin\n"},
        {WriteRar4(temp.File("a.rar"), entries),
         "folder 0 00000000 games\nfile 4096 " + std::string(imageCrc) +
             " games/GAME.ISO\nfile 1 8CDC1683 bad?name.iso\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(kUnrar, {"lt", "-c-", "-y", "-p-", c.archive});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output, c.expected) << c.archive;
    }
    const ToolRun damaged =
        RunTool(kUnrar, {"lt", "-c-", "-y", "-p-", kFixtures + "rar5_truncated_huff.rar"});
    EXPECT_NE(damaged.exitCode, 0);
}

// --- Extraction from real archives ------------------------------------------

TEST(UnrarExtraction, ExtractsOneEntryFromRar4AndRar5StoredAndCompressed) {
    const struct {
        const char* archive;
        const char* entry;
        const char* fileName;
        std::uintmax_t size;
    } cases[] = {
        {"rar.rar", "testdir/test.txt", "test.txt", 20},
        {"rar5_compressed.rar", "test.bin", "test.bin", 1200},
        {"rar5_stored_manyfiles.rar", "cebula.txt", "cebula.txt", 814},
        {"rar5_multiple_files.rar", "test3.bin", "test3.bin", 0},
    };
    for (const auto& c : cases) {
        const TempDir temp;
        const ToolRun run = Extract(kFixtures + c.archive, c.entry, temp.path());
        EXPECT_EQ(run.exitCode, 0) << c.archive << ": " << run.output;
        EXPECT_EQ(Names(temp.path()), Names_{c.fileName}) << c.archive;
        if (c.size != 0) {
            EXPECT_EQ(fs::file_size(temp.File(c.fileName)), c.size) << c.archive;
        }
    }
    const TempDir temp;
    ASSERT_EQ(Extract(kFixtures + "rar.rar", "testdir/test.txt", temp.path()).exitCode, 0);
    EXPECT_EQ(ReadFile(temp.File("test.txt")), "test text document\r\n");
}

TEST(UnrarExtraction, ReplacesAnExistingFileAndNeverFollowsASymlinkInTheWay) {
    const TempDir temp;
    const std::string destination = temp.File("out");
    fs::create_directory(destination);
    const std::string victim = temp.Write("victim", "must stay");
    fs::create_symlink(victim, destination + "/test.txt");
    std::ofstream(destination + "/test.bin") << "old content";

    EXPECT_EQ(Extract(kFixtures + "rar.rar", "test.txt", destination).exitCode, 0);
    EXPECT_EQ(Extract(kFixtures + "rar5_compressed.rar", "test.bin", destination).exitCode, 0);

    EXPECT_EQ(ReadFile(victim), "must stay");
    EXPECT_FALSE(fs::is_symlink(destination + "/test.txt"));
    EXPECT_EQ(ReadFile(destination + "/test.txt"), "test text document\r\n");
    EXPECT_EQ(fs::file_size(destination + "/test.bin"), 1200u);
    EXPECT_EQ(Names(destination), (Names_{"test.bin", "test.txt"}));
}

TEST(UnrarExtraction, NeverReplacesItsOwnArchive) {
    const TempDir temp;
    const RarEntry entries[] = {{"inner/a.rar", "not the archive", RarEntry::Kind::File}};
    const std::string archive = WriteRar4(temp.File("a.rar"), entries);
    const std::string before = ReadFile(archive);
    const ToolRun run = Extract(archive, "a.rar", temp.path());
    EXPECT_EQ(run.exitCode, 9) << run.output;
    EXPECT_EQ(LastLine(run.output), "Cannot extract inner/a.rar over its own archive " + archive);
    EXPECT_TRUE(ReadFile(archive) == before);
    EXPECT_EQ(Names(temp.path()), Names_{"a.rar"});
}

TEST(UnrarExtraction, FailuresLeaveAClearLastLineAndNothingWritten) {
    const struct {
        const char* archive;
        const char* entry;
        const char* says;
        int exitCode;
    } cases[] = {
        {"rar4_encrypted.rar", "b.txt", "encrypted", 11},
        {"rar5_truncated_huff.rar", "test.bin", "damaged", 3},
        {"rar5_compressed.rar", "absent.bin", "No entry named absent.bin", 10},
        {"rar.rar", "testdir", "is a folder", 9},
    };
    for (const auto& c : cases) {
        const TempDir temp;
        const ToolRun run = Extract(kFixtures + c.archive, c.entry, temp.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.archive << ": " << run.output;
        EXPECT_NE(LastLine(run.output).find(c.says), std::string::npos) << run.output;
        EXPECT_TRUE(Names(temp.path()).empty()) << c.archive;
    }
    // The same archive's plain entries still come out.
    const TempDir temp;
    EXPECT_EQ(Extract(kFixtures + "rar4_encrypted.rar", "c.txt", temp.path()).exitCode, 0);
    EXPECT_EQ(ReadFile(temp.File("c.txt")), "This is from c.txt");
}

TEST(UnrarExtraction, RefusesABadCommandLine) {
    const std::vector<std::vector<std::string>> cases = {
        {"x", "a.rar"},
        {"e", "-c-", "-y", "a.rar", "out/"},
        {"e", "-pSECRET", "-na", "a.rar"},
        {"lb", "-zz", "a.rar"},
        {"lb"},
    };
    for (const auto& args : cases) {
        const ToolRun run = RunTool(kUnrar, args);
        EXPECT_EQ(run.exitCode, 7) << args[0] << ": " << run.output;
        EXPECT_FALSE(LastLine(run.output).empty());
    }
}

// --- Extraction from archives we build ---------------------------------------

TEST(UnrarExtraction, TheIsoInAFolderLandsUnderItsOwnNameInACreatedDestination) {
    const TempDir temp;
    const std::string image = Image(200 * 1024);
    const RarEntry entries[] = {
        {"games", "", RarEntry::Kind::Folder},
        {"games/other.txt", "x", RarEntry::Kind::File},
        {"games/GAME.ISO", image, RarEntry::Kind::File},
    };
    const std::string archive = WriteRar4(temp.File("a.rar"), entries);
    const std::string destination = temp.File("new/games");

    // The program names the entry by its file name, and by its path when typed.
    for (const char* entry : {"GAME.ISO", "games/GAME.ISO"}) {
        const ToolRun run = Extract(archive, entry, destination);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(LastLine(run.output), "All OK");
        EXPECT_EQ(Names(destination), Names_{"GAME.ISO"});
        EXPECT_TRUE(ReadFile(destination + "/GAME.ISO") == image);
    }
}

TEST(UnrarExtraction, HostileNamesNeverLeaveTheDestination) {
    const struct {
        const char* stored;
        const char* requested;
        const char* lands;  // nullptr: refused
    } cases[] = {
        {"../x.iso", "../x.iso", "x.iso"},
        {"../x.iso", "x.iso", "x.iso"},
        {"/abs.iso", "/abs.iso", "abs.iso"},
        {"a/../../../y.iso", "y.iso", "y.iso"},
        {"..\\..\\w.iso", "..\\..\\w.iso", "w.iso"},
        {"a/..", "a/..", nullptr},
        {"..", "..", nullptr},
    };
    for (const auto& c : cases) {
        const TempDir temp;
        const RarEntry entries[] = {{c.stored, "payload", RarEntry::Kind::File}};
        const std::string archive = WriteRar4(temp.File("a.rar"), entries);
        const std::string destination = temp.File("deep/er/out");
        const ToolRun run = Extract(archive, c.requested, destination);
        std::vector<std::string> expected = {"a.rar"};
        if (c.lands != nullptr) {
            EXPECT_EQ(run.exitCode, 0) << c.stored << ": " << run.output;
            expected.push_back(std::string("deep/er/out/") + c.lands);
        } else {
            EXPECT_EQ(run.exitCode, 9) << c.stored << ": " << run.output;
            EXPECT_NE(LastLine(run.output).find("has no file name"), std::string::npos)
                << run.output;
        }
        EXPECT_EQ(FilesBelow(temp.path()), expected) << c.stored;
        EXPECT_FALSE(fs::exists("/abs.iso"));
    }
}

TEST(UnrarExtraction, RefusesASymlinkEntryYetFindsTheFileOfThatNameAfterIt) {
    const TempDir temp;
    const std::string target = temp.Write("target", "secret");
    const RarEntry onlyLink[] = {{"link.iso", target, RarEntry::Kind::Symlink}};
    const std::string destination = temp.File("out");
    const ToolRun run = Extract(WriteRar4(temp.File("a.rar"), onlyLink), "link.iso", destination);
    EXPECT_EQ(run.exitCode, 9) << run.output;
    EXPECT_EQ(LastLine(run.output), "link.iso is a symbolic link and is not extracted");
    EXPECT_FALSE(fs::exists(destination + "/link.iso"));

    const RarEntry linkThenFile[] = {
        {"a/GAME.ISO", target, RarEntry::Kind::Symlink},
        {"b/GAME.ISO", "the image", RarEntry::Kind::File},
    };
    EXPECT_EQ(
        Extract(WriteRar4(temp.File("b.rar"), linkThenFile), "GAME.ISO", destination).exitCode, 0);
    EXPECT_FALSE(fs::is_symlink(destination + "/GAME.ISO"));
    EXPECT_EQ(ReadFile(destination + "/GAME.ISO"), "the image");
    EXPECT_EQ(ReadFile(target), "secret");
}

// Stored data is not checked by libarchive; the tool checks it against the
// CRC in the entry's header.
TEST(UnrarExtraction, ACrcErrorInStoredDataLeavesNoFileAndKeepsTheOldOne) {
    const TempDir temp;
    const std::string image = Image(64 * 1024);
    const RarEntry entries[] = {{"GAME.ISO", image, RarEntry::Kind::File}};
    std::string rar4 = BuildRar4(entries);
    rar4[rar4.size() - 7 - 1000] ^= 0x55;
    std::string rar5 = ReadFile(kFixtures + "rar5_stored_manyfiles.rar");
    rar5[rar5.size() - 200] ^= 0x20;  // inside test.bin, the last entry
    const struct {
        std::string archive;
        const char* entry;
    } cases[] = {{temp.Write("a.rar", rar4), "GAME.ISO"}, {temp.Write("b.rar", rar5), "test.bin"}};
    for (const auto& c : cases) {
        const std::string destination = temp.File("out");
        fs::create_directories(destination);
        temp.Write(std::string("out/") + c.entry, "the user's older file");

        const ToolRun run = Extract(c.archive, c.entry, destination);
        EXPECT_EQ(run.exitCode, 3) << run.output;
        EXPECT_EQ(LastLine(run.output),
                  std::string(c.entry) + " cannot be extracted, the archive is damaged: CRC error");
        EXPECT_EQ(Names(destination), Names_{c.entry});
        EXPECT_EQ(ReadFile(destination + "/" + c.entry), "the user's older file");
        fs::remove_all(destination);
    }
}

TEST(UnrarExtraction, DyingOfACrashWhileWritingLeavesNothingNamedBehind) {
    const TempDir temp;
    const RarEntry entries[] = {{"GAME.ISO", Image(48 * 1024 * 1024), RarEntry::Kind::File}};
    const std::string archive = WriteRar4(temp.File("a.rar"), entries);
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "a new file");
        const std::string destination = temp.File("out");
        fs::create_directories(destination);
        if (existing) {
            temp.Write("out/GAME.ISO", "the user's older file");
        }
        ToolRunOptions options;
        bool killed = false;
        options.started = [&](pid_t pid) {
            killed = WaitUntilWritingInto(pid, destination) && ::kill(pid, SIGSEGV) == 0;
        };
        const ToolRun run = Extract(archive, "GAME.ISO", destination, options);
        ASSERT_TRUE(killed) << "the tool never wrote: " << run.output;
        EXPECT_EQ(run.signal, SIGSEGV) << run.output;
        if (existing) {
            EXPECT_EQ(Names(destination), Names_{"GAME.ISO"});
            EXPECT_EQ(ReadFile(destination + "/GAME.ISO"), "the user's older file");
        } else {
            EXPECT_TRUE(Names(destination).empty());
        }
        fs::remove_all(destination);
    }
}

TEST(UnrarExtraction, ShowsProgressWhileALargeEntryIsWritten) {
    const TempDir temp;
    const RarEntry entries[] = {{"GAME.ISO", Image(8 * 1024 * 1024), RarEntry::Kind::File}};
    const std::string archive = WriteRar4(temp.File("a.rar"), entries);
    const ToolRun run = Extract(archive, "GAME.ISO", temp.File("out"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* line : {" 12%\r", " 50%\r", "100%\r"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(LastLine(run.output), "All OK");
}

TEST(UnrarExtraction, AWriteFailureRemovesThePartialOutput) {
    const TempDir temp;
    const RarEntry entries[] = {{"GAME.ISO", Image(4 * 1024 * 1024), RarEntry::Kind::File}};
    const std::string archive = WriteRar4(temp.File("a.rar"), entries);
    const std::string destination = temp.File("out");
    ToolRunOptions options;
    options.beforeExec = [] {
        const rlimit limit{1024 * 1024, 1024 * 1024};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    const ToolRun run = Extract(archive, "GAME.ISO", destination, options);
    EXPECT_EQ(run.exitCode, 5) << run.output;
    EXPECT_NE(LastLine(run.output).find("Cannot write " + destination + "/GAME.ISO"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(Names(destination).empty());
}

// A small tmpfs in a private mount namespace stands for a full disk.
TEST(UnrarExtraction, AFullDiskGivesAClearLine) {
    const TempDir temp;
    const RarEntry entries[] = {{"GAME.ISO", Image(2 * 1024 * 1024), RarEntry::Kind::File}};
    const std::string archive = WriteRar4(temp.File("a.rar"), entries);
    const std::string destination = temp.File("small");
    fs::create_directory(destination);
    ToolRunOptions options;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    options.beforeExec = [&] {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return false;
        }
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        return ::mount("none", destination.c_str(), "tmpfs", 0, "size=256k") == 0;
    };
    const ToolRun run = Extract(archive, "GAME.ISO", destination, options);
    if (run.exitCode == 125) {
        GTEST_SKIP() << "no private mount namespace here";
    }
    EXPECT_EQ(run.exitCode, 5) << run.output;
    EXPECT_EQ(LastLine(run.output), "Disk full: cannot write " + destination + "/GAME.ISO");
}

// The archive comes through a FIFO, so the tool can be caught mid-entry.
TEST(UnrarExtraction, TerminatedMidEntryLeavesNothingBehind) {
    const TempDir temp;
    const RarEntry entries[] = {{"GAME.ISO", Image(4 * 1024 * 1024), RarEntry::Kind::File}};
    const std::string bytes = BuildRar4(entries);
    const std::string fifo = temp.File("a.rar");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string destination = temp.File("out");

    std::atomic<pid_t> pid{-1};
    ToolRun run;
    std::thread tool([&] {
        ToolRunOptions options;
        options.started = [&](pid_t started) { pid = started; };
        run = Extract(fifo, "GAME.ISO", destination, options);
    });
    {
        std::ofstream feed(fifo, std::ios::binary);
        feed.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
        feed.flush();
        while (pid.load() <= 0) {
            std::this_thread::yield();
        }
        EXPECT_TRUE(WaitUntilWritingInto(pid, destination)) << "the output was never opened";
        ::kill(pid, SIGTERM);
    }
    tool.join();
    EXPECT_EQ(run.signal, SIGTERM) << run.output;
    EXPECT_TRUE(Names(destination).empty());
}

}  // namespace
}  // namespace ostrel::test

namespace ostrel::unrar {
namespace {

// Bytes written to a file of their own, opened for the CRC walk.
class ArchiveBytes {
  public:
    explicit ArchiveBytes(const std::vector<unsigned char>& bytes) {
        path_ = dir_.Write("a.rar", std::string(bytes.begin(), bytes.end()));
        fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    }
    ~ArchiveBytes() { ::close(fd_); }
    int fd() const { return fd_; }

  private:
    test::TempDir dir_;
    std::string path_;
    int fd_ = -1;
};

TEST(UnrarStoredCrc, ABlockSizePastTheLargestOffsetIsDamage) {
    // RAR 4: a long block with the "large" flag and both size halves full.
    std::vector<unsigned char> rar4 = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};
    std::vector<unsigned char> block(36, 0);
    block[2] = 0x7A;
    block[3] = 0x00;
    block[4] = 0x81;  // long block, large
    block[5] = 36;
    std::fill_n(block.begin() + 7, 4, 0xFF);
    std::fill_n(block.begin() + 32, 4, 0xFF);
    rar4.insert(rar4.end(), block.begin(), block.end());
    const ArchiveBytes four(rar4);
    EXPECT_TRUE(StoredDataCrc(four.fd(), 0, RarVersion::Rar4).damaged);

    // RAR 5: a service header whose data size is 2^63.
    std::vector<unsigned char> header = {12,   0x03, 0x02, 0x80, 0x80, 0x80, 0x80,
                                         0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, header.data(), header.size()));
    std::vector<unsigned char> rar5 = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x01, 0x00};
    for (int i = 0; i < 4; ++i) {
        rar5.push_back(static_cast<unsigned char>(crc >> (8 * i)));
    }
    rar5.insert(rar5.end(), header.begin(), header.end());
    const ArchiveBytes five(rar5);
    EXPECT_TRUE(StoredDataCrc(five.fd(), 0, RarVersion::Rar5).damaged);

    // A plain end of the archive is no damage, only no CRC.
    const ArchiveBytes marker_only({0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00});
    const StoredCrc none = StoredDataCrc(marker_only.fd(), 0, RarVersion::Rar4);
    EXPECT_FALSE(none.damaged);
    EXPECT_FALSE(none.crc.has_value());
}

}  // namespace
}  // namespace ostrel::unrar
