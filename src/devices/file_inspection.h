// What the crc32 tool tells about an image file, for the details window and
// the result window: the facts of `crc32 --info --json` (read at once: the
// tool reads the header and index only) and the whole check of
// `crc32 --check --json` on a worker thread of its own:
//
//   const FileFacts facts = ReadFileFacts(Crc32ToolPath(), "/games/game.cso");
//   FileCheck check(Crc32ToolPath(), "/games/game.cso",
//                   [](int percent) { /* worker: hand to the UI */ },
//                   [](const CheckOutcome& outcome) { /* worker: hand to the UI */ });
//   ... check.Stop();   // ends the tool; nothing more is reported
//
// The check's progress is the share of the file the tool has read (the
// kernel's count), as the CRC links show theirs. The texts come from the
// catalogue in the current language.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/file_reading_run.h"

namespace ostrel {

// A PSP firmware rule the file breaks, as the tool names it ("nc-areas").
struct FileRule {
    std::string name;
    bool fatal = true;
    std::uint64_t count = 0;
};

struct FaultRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::string fault;  // "short-decode", "index-out-of-order", ...
};

struct FileFacts {
    bool read = false;
    std::string error;   // the tool's own line when the file could not be read
    std::string format;  // "CSO", "DAX", "JSO" or "ISO"
    std::string magic;
    unsigned version = 0;
    std::uint64_t imageSize = 0;
    std::uint64_t fileSize = 0;
    std::uint64_t blockSize = 0;
    unsigned indexShift = 0;
    std::string method;
    bool blockHeaders = false;
    bool md5 = false;
    std::uint64_t ncAreas = 0;
    std::uint64_t blocks = 0;
    std::uint64_t compressed = 0;
    std::uint64_t stored = 0;
    std::uint64_t nc = 0;
    double compressedShare = 0;
    double ratio = 0;
    std::uint64_t smallest = 0;
    std::uint64_t largest = 0;
    bool indexIntact = true;
    std::vector<FaultRange> indexFaults;
    std::vector<FileRule> rules;
    bool playsOnPsp = false;
    // An ISO's.
    std::string volume;
    std::string title;
    std::string discId;

    bool IsContainer() const { return read && format != "ISO"; }
};

struct CheckOutcome {
    bool ran = false;      // the tool answered
    bool stopped = false;  // Stop ended it
    std::string error;     // why there is no answer
    bool intact = false;
    std::string crc;  // empty unless every block decoded
    std::uint64_t damagedBlocks = 0;
    std::vector<FaultRange> damage;
    std::string md5;  // "match", "mismatch" or "unchecked"
    std::uint64_t unseen = 0;
    std::vector<FileRule> rules;
    bool playsOnPsp = false;
};

std::vector<std::string> InfoCommandLine(const std::string& tool, const std::string& path);
std::vector<std::string> CheckCommandLine(const std::string& tool, const std::string& path);

// The tool's answer read back; an output that is no JSON object gives
// `read` / `ran` false with the output's last line as the error.
FileFacts ParseFileFacts(std::string_view output);
CheckOutcome ParseCheckOutcome(std::string_view output);

// Runs `crc32 --info --json` and waits for it (it reads the header and the
// index only).
FileFacts ReadFileFacts(const std::string& tool, const std::string& path);

class FileCheck {
  public:
    using Progress = std::function<void(int percent)>;
    using Done = std::function<void(const CheckOutcome& outcome)>;
    // Starts at once; both callbacks run on the worker thread; `done` once,
    // unless Stop comes first.
    FileCheck(std::string tool, std::string path, Progress progress, Done done);
    ~FileCheck();
    FileCheck(const FileCheck&) = delete;
    FileCheck& operator=(const FileCheck&) = delete;

    // Ends the tool and waits for the worker; nothing more is reported.
    void Stop() { run_.Stop(); }
    bool Finished() const { return run_.Finished(); }

  private:
    std::string tool_;
    Progress progress_;
    Done done_;
    FileReadingRun run_;  // last: its worker uses the members above
};

// The texts the windows show, in the current language.
struct FactTexts {
    std::string names;   // one per line
    std::string values;  // " : " and the value, one per line
};
FactTexts FactLines(const FileFacts& facts);
// "Plays on a PSP: yes" or "no".
std::string VerdictText(bool plays);
// One line for each rule: the fatal ones, then the cautions.
std::vector<std::string> RuleTexts(const std::vector<FileRule>& rules, const FileFacts& facts);
// The lines the verdict adds to the result window, each starting with a line
// feed: "Plays on a PSP" and " : Yes" or " : No", then each fatal rule under
// it; nothing when the file could not be read.
FactTexts VerdictResultLines(const FileFacts& facts);
// The check's answer: its result and what it found, one line each.
std::vector<std::string> CheckTexts(const CheckOutcome& outcome);

}  // namespace ostrel
