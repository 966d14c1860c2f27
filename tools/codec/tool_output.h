// What every compressor prints and how it ends. The program reads these lines
// through a pipe, so each is flushed at once; progress lines end with a
// carriage return, the others with a line feed. A failure ends with the one
// line "<tool>: error: <reason>" and a non-zero exit code (never 16, which
// stands for the user's Stop).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::codec {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;

class ToolOutput {
  public:
    explicit ToolOutput(std::string_view tool) : tool_(tool) {}

    void Line(std::string_view text);      // ends with "\n"
    void Progress(std::string_view text);  // ends with "\r"
    void Usage(std::string_view text);     // printed exactly as it stands
    int Fail(std::string_view reason, int exit_code = kExitFailure);  // the error line
    const std::string& tool() const { return tool_; }

  private:
    void Write(std::string_view text);

    std::string tool_;
    bool after_progress_ = false;
};

// Integer percentage of done / total; 100 when there is nothing to do.
int PercentOf(std::uint64_t done, std::uint64_t total);

// Compressed size as a percentage of the input (may pass 100); 100 for no input.
int RatioOf(std::uint64_t output, std::uint64_t input);

// Tells when a percentage differs from the last one shown.
class PercentSteps {
  public:
    bool Changed(int percent) {
        if (last_ && *last_ == percent) {
            return false;
        }
        last_ = percent;
        return true;
    }

  private:
    std::optional<int> last_;
};

// SIGTERM, SIGINT and SIGHUP set the returned flag (the codecs then stop and
// remove their partial output); so does a line that cannot be written because
// the output's reader has gone: SIGPIPE is ignored so that the stop is clean.
const std::atomic<bool>* InstallStopSignals();

// Runs a tool's work, turning any exception into the error line.
int RunGuarded(ToolOutput& out, const std::function<int()>& work);

}  // namespace ostrel::codec
