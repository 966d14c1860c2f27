// Small pieces of the settings file's line format, shared by the whole-file
// reader/writer and the first-line rewrites.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::settings_lines {

// Hands out the lines of a text one by one, without their ending: a line feed,
// or a carriage return and a line feed. Lines of any length come out whole.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : rest_(text) {}
    std::optional<std::string_view> Next();

  private:
    std::string_view rest_;
    bool done_ = false;
};

// Parses a decimal integer at the start of `text` the way "%d" does: white
// space skipped, then an optional sign and digits. Nothing when no digit
// follows or the number does not fit. `used` gets the characters consumed.
std::optional<int> ParseLeadingInt(std::string_view text, size_t* used = nullptr);

// The text up to its first line break: a value that holds one would shift
// every later line of the file.
std::string_view UpToLineBreak(std::string_view text);

// "%d %d %d %s  " without the line ending.
std::string LanguageLineText(int askFlag, int language, int rightToLeft,
                             std::string_view skinEntry);

// Far above any settings file the program writes.
inline constexpr std::size_t kLargestSettingsFile = 1024 * 1024;

// The whole file, or nothing when it cannot be read, is no regular file (a
// FIFO would block the start, a device fill the memory) or is larger than
// kLargestSettingsFile.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes `content` to a temporary file beside `path` and renames it over
// `path`, so the old file stays whole if anything fails. A special file at
// `path` (a FIFO, a device, or a symlink to one) is never replaced: false.
bool ReplaceFileContents(const std::string& path, std::string_view content);

}  // namespace ostrel::settings_lines
