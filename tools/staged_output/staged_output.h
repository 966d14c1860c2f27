// An output file that appears under its final name only once it is whole and
// on the disk, shared by every tool that writes one:
//
//   int error = 0;
//   auto out = StagedOutput::Create(folderFd, "GAME.CSO", error);
//   if (!out) { /* report strerror(error) */ }
//   ... write through out->fd() (write, pwrite, fallocate: any thread) ...
//   if (const int failed = out->Commit()) { /* report; nothing was named */ }
//
// Where the file system allows it the bytes go to a file without a name
// (O_TMPFILE), linked into place by Commit(): no death of the tool, SIGKILL
// and power loss included, leaves anything behind. Elsewhere they go to a
// hidden file ".TOOL-XXXXXXXXXXXX.part" in the same folder (TOOL: the running
// program's name), locked with flock() by its writer for as long as it is
// open; such a folder is first swept of the files of that naming that no
// process holds, so what a killed run left is removed by the next one. (An
// unnamed file that replaces an older one has such a name for a moment
// before its rename: that folder is swept too.)
//
// Commit() succeeds only once the data, the name and the folder entry are on
// the disk (fsync of the file, then of the folder): a caller may delete what
// the output was made from as soon as it returns. It replaces whatever stands
// under the final name (a symlink included) without following it.
//
// Errors are errno values; the object never throws.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace ostrel::tools {

class StagedOutput {
  public:
    // `folderFd` is duplicated: the caller may close its own. Empty with
    // `error` set on failure.
    static std::optional<StagedOutput> Create(int folderFd, std::string finalName, int& error);
    // Opens the folder of `path` and stages its last part.
    static std::optional<StagedOutput> CreateFor(const std::string& path, int& error);
    ~StagedOutput();  // discards the file unless committed
    StagedOutput(StagedOutput&& other) noexcept;
    StagedOutput& operator=(StagedOutput&& other) noexcept;
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    // Open for reading and writing until Commit() or Discard().
    int fd() const { return fd_; }

    // Sets the modification time that Commit() leaves on the file.
    void SetModified(const struct timespec& modified) { modified_ = modified; }

    // 0, or the errno of the step that failed; the file is discarded then.
    int Commit();
    // Drops the data and any name it had; safe to call twice.
    void Discard();

    // For a tool whose terminating signals end it at once (no unwinding):
    // SIGHUP, SIGINT, SIGTERM and SIGPIPE first remove a named pending file.
    static void RemoveNamedFileOnSignals();

  private:
    StagedOutput(int folderFd, int fd, std::string tempName, std::string finalName);
    // Gives the nameless file its final name (or a temporary one when a file
    // stands there); 0 or an errno.
    int LinkIntoPlace();

    int folderFd_;
    int fd_;
    std::string tempName_;  // empty while the file has no name
    std::string finalName_;
    std::optional<struct timespec> modified_;
};

}  // namespace ostrel::tools
