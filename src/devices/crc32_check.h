// The CRC32 of a file, computed by the crc32 tool on a thread of its own.
//
//   T_CRC32 check(Crc32ToolPath(), "/games/game.iso",
//                 [](const Crc32Update& update) { /* on the worker: hand to the UI */ });
//   ... check.Stop();   // or let it end: the last text is "CRC32: " + the tool's output
//
// The worker first shows " Please wait ..." (catalogue message 95 and three
// dots), then the share of the file the tool has read so far (from the
// kernel's count of the bytes the tool read), then "CRC32: " followed by
// everything the tool printed on its output and error, verbatim, at most
// 4096 bytes. A tool that cannot be started leaves "CRC32: " alone and asks
// for message 246 (the tool's path is missing) in a message box.
// The tool runs without a time limit; Stop (or the destructor) ends it and
// waits for the worker, which then shows nothing more.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/file_reading_run.h"

namespace ostrel {

// The key passed beside the path: the sum of the path's bytes taken as signed
// 8-bit values, remainder of the division by 227 with the sum's sign
// (-226 .. 226).
int Crc32CallKey(std::string_view path);

// The tool's argv: the tool, the path, the key in decimal.
std::vector<std::string> Crc32CommandLine(const std::string& tool, const std::string& path);

// "third party/crc32" beside the program (found ignoring letter case).
std::string Crc32ToolPath();

// Bytes the process has read so far (rchar of /proc/PID/io), nothing when
// unreadable.
std::optional<int64_t> BytesReadBy(pid_t pid);

// What the worker asks its label (and the message box) to show.
struct Crc32Update {
    std::string label;
    std::string notice;  // a message for a message box, or empty
};

class T_CRC32 {
  public:
    using Show = std::function<void(const Crc32Update& update)>;
    // Starts at once; `show` is called on the worker thread.
    T_CRC32(std::string tool, std::string path, Show show);
    ~T_CRC32();
    T_CRC32(const T_CRC32&) = delete;
    T_CRC32& operator=(const T_CRC32&) = delete;

    // Ends the tool and waits for the worker; nothing more is shown.
    void Stop() { run_.Stop(); }
    bool Finished() const { return run_.Finished(); }

    static constexpr std::size_t kCapacity = 4096;

  private:
    std::string tool_;
    Show show_;
    FileReadingRun run_;  // last: its worker uses the members above
};

}  // namespace ostrel
