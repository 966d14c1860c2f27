#include "engine/job_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/file_info.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

using test::TempDir;

// A file of the given size that takes no space on disk.
std::string SparseFile(const TempDir& dir, const std::string& name, off_t size) {
    const std::string path = dir.File(name);
    const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(ftruncate(fd, size), 0);
    close(fd);
    return path;
}

int Check(const std::string& input, const std::string& output) {
    const tache job(input, output, kDirectionCompress);
    return CheckJobFiles(job);
}

TEST(CheckJobFilesTest, InputSizesAndKinds) {
    TempDir dir;
    const std::string out = dir.File("out.cso");
    std::filesystem::create_directory(dir.File("folder.iso"));
    struct Case {
        std::string input;
        int expected;
    };
    const Case cases[] = {
        {SparseFile(dir, "small.iso", 2048), kJobFilesOk},
        {SparseFile(dir, "limit.iso", 2147483646), kJobFilesOk},
        {SparseFile(dir, "over.iso", 2147483647), kJobFilesInputTooLarge},
        {SparseFile(dir, "huge.iso", 4294967296LL), kJobFilesInputTooLarge},
        {SparseFile(dir, "empty.iso", 0), kJobFilesInputEmpty},
        {dir.File("missing.iso"), kJobFilesInputMissing},
        {dir.File("folder.iso"), kJobFilesInputMissing},
        {"", kJobFilesInputMissing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check(c.input, out), c.expected) << c.input;
    }
    EXPECT_EQ(MessageOfJobFilesResult(kJobFilesSameFile), 39);
    EXPECT_EQ(MessageOfJobFilesResult(kJobFilesInputMissing), 40);
    EXPECT_EQ(MessageOfJobFilesResult(kJobFilesInputEmpty), 41);
    EXPECT_EQ(MessageOfJobFilesResult(kJobFilesInputTooLarge), 78);
    EXPECT_EQ(MessageOfJobFilesResult(kJobFilesInputUnreadable), 319);
}

// An input we may not read is reported as such, neither as an empty file nor
// as one another program holds. Root reads everything, so the check runs as
// nobody then.
TEST(CheckJobFilesTest, AnInputWeMayNotReadIsUnreadable) {
    TempDir dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    const std::string input = dir.Write("secret.iso", std::string(4096, 'x'));
    ASSERT_EQ(chmod(input.c_str(), 0), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && setuid(65534) != 0) {
            _exit(99);
        }
        _exit(Check(input, dir.File("out.cso")));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kJobFilesInputUnreadable);
}

TEST(CheckJobFilesTest, TheOutputIsTheInputUnderAnotherSpelling) {
    TempDir dir;
    const std::string input = dir.Write("game.iso", std::string(4096, 'x'));
    std::filesystem::create_directory(dir.File("sub"));
    std::filesystem::create_symlink(input, dir.File("link.iso"));
    std::filesystem::create_hard_link(input, dir.File("hard.iso"));
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const std::string spellings[] = {
        input,
        dir.File("GAME.ISO"),         // letter case, even on a case-sensitive disk
        "game.iso",                   // relative to the current folder
        dir.File("sub/../game.iso"),  // through a folder
        dir.File("link.iso"),         // a symlink to it
        dir.File("hard.iso"),         // a hard link to it
    };
    for (const std::string& output : spellings) {
        EXPECT_EQ(Check(input, output), kJobFilesSameFile) << output;
    }
    EXPECT_EQ(Check(input, dir.File("sub/game.iso")), kJobFilesOk);
    EXPECT_EQ(Check(input, dir.File("new.cso")), kJobFilesOk);
    std::filesystem::current_path(cwd);
}

TEST(IsFileLockedTest, LocksOfOtherHoldersCount) {
    TempDir dir;
    const std::string path = dir.Write("game.iso", "data");
    EXPECT_FALSE(IsFileLocked(path));
    EXPECT_FALSE(IsFileLocked(dir.File("missing.iso")));
    EXPECT_FALSE(IsFileLocked(""));

    {  // an exclusive flock held through another open file
        const int fd = open(path.c_str(), O_RDONLY);
        ASSERT_EQ(flock(fd, LOCK_EX), 0);
        EXPECT_TRUE(IsFileLocked(path));
        close(fd);
        EXPECT_FALSE(IsFileLocked(path));
    }

    {  // a POSIX write lock held by another process
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            const int fd = open(path.c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            fcntl(fd, F_SETLK, &lock);
            (void)!write(ready[1], "x", 1);
            pause();
            _exit(0);
        }
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        EXPECT_TRUE(IsFileLocked(path));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ready[0]);
        close(ready[1]);
        EXPECT_FALSE(IsFileLocked(path));
    }
}

TEST(FileInfoTest, QuietExistenceTests) {
    TempDir dir;
    const std::string file = dir.Write("f", "abc");
    EXPECT_TRUE(FileExistsW(file));
    EXPECT_FALSE(DirectoryExistsW(file));
    EXPECT_TRUE(DirectoryExistsW(dir.path()));
    EXPECT_FALSE(FileExistsW(dir.path()));
    EXPECT_FALSE(FileExistsW(""));
    EXPECT_FALSE(DirectoryExistsW(""));
    EXPECT_EQ(GetFileSize64(file), 3);
    EXPECT_EQ(GetFileSize64(dir.File("none")), -1);
}

// What a job may delete as incomplete: only a file written after the stamp.
TEST(FileInfoTest, AStampTellsWhetherAFileWasWrittenSince) {
    TempDir dir;
    const std::string path = dir.File("out.cso");
    const FileStamp none = StampOf(path);
    EXPECT_FALSE(none.exists);
    EXPECT_FALSE(WrittenSince(none, path)) << "still nothing there";
    dir.Write("out.cso", "older output");
    EXPECT_TRUE(WrittenSince(none, path)) << "created since";

    const FileStamp older = StampOf(path);
    EXPECT_TRUE(older.exists);
    EXPECT_FALSE(WrittenSince(older, path)) << "untouched";
    // Renamed over it, as our tools finish: another file.
    dir.Write("tmp", "older output");
    std::filesystem::rename(dir.File("tmp"), path);
    EXPECT_TRUE(WrittenSince(older, path));

    // Written in place, same size and inode: the time tells.
    const FileStamp before = StampOf(path);
    const int fd = open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const timespec times[2] = {{0, UTIME_OMIT}, {before.modifiedNs / 1000000000 + 5, 0}};
    ASSERT_EQ(pwrite(fd, "O", 1, 0), 1);
    ASSERT_EQ(futimens(fd, times), 0);
    close(fd);
    EXPECT_TRUE(WrittenSince(before, path));

    // Removed: nothing of the job's stands there.
    std::filesystem::remove(path);
    EXPECT_FALSE(WrittenSince(before, path));
    EXPECT_FALSE(StampOf(dir.path()).exists) << "a folder is no file";
}

}  // namespace
}  // namespace ostrel
