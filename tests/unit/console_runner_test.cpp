// The runner's pure parts: the capture of the output and the job log.
#include "engine/console_runner.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/job_log.h"
#include "engine/job_result.h"
#include "engine/tache.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

void Capture(tache& job, const std::string& text) {
    job.outputBuffer.assign(static_cast<size_t>(job.outputCapacity), '\0');
    for (size_t at = 0; at < text.size(); at += kReadChunk) {
        const std::string piece = text.substr(at, kReadChunk);
        std::copy(piece.begin(), piece.end(), job.outputBuffer.begin() + job.outputLength);
        TakeInRead(job, piece.size());
    }
}

TEST(CaptureBuffer, KeepsTheWholeOutputWhateverTheReadsAndItsLastLine) {
    std::string text;
    for (int line = 0; line < 2000; ++line) {
        text += "compress " + std::to_string(line % 100) + "%\r";
    }
    text += "skelda: cannot write the output\n\n";
    tache job("in.iso", "out.cso", 1);
    Capture(job, text);
    EXPECT_EQ(job.outputLength, static_cast<int32_t>(text.size()));
    EXPECT_EQ(std::string(job.outputBuffer.data()), text);
    EXPECT_EQ(LastOutputLine(job), "skelda: cannot write the output");
}

struct LogCase {
    const char* name;
    std::string captured;
    std::string log;
};

TEST(JobLog, CutsLinesAt79AndFoldsLineBreaks) {
    const std::vector<LogCase> cases = {
        {"200 characters", std::string(200, 'a'),
         std::string(79, 'a') + "\n" + std::string(79, 'a') + "\n" + std::string(42, 'a') + "\n"},
        {"empty capture", "", "\n"},
        {"breaks of every kind", "P:12\r\n\r\nline one\rline two\n",
         "P:12\nline one\nline two\n\n"},
        {"no final break", "only", "only\n"},
        {"exactly 79", std::string(79, 'b') + "\n", std::string(79, 'b') + "\n\n"},
    };
    for (const LogCase& c : cases) {
        test::TempDir dir;
        tache job("in.iso", "out.cso", 1);
        Capture(job, c.captured);
        const std::string path = WriteJobLog(job, dir.path(), std::time(nullptr));
        ASSERT_FALSE(path.empty()) << c.name;
        EXPECT_EQ(test::ReadFile(path), c.log) << c.name;
    }
}

TEST(JobLog, IsNamedForTheLocalMomentAndNeverOverwritesAnother) {
    test::TempDir dir;
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 11;
    moment.tm_mday = 24;
    moment.tm_hour = 7;
    moment.tm_min = 5;
    moment.tm_sec = 9;
    moment.tm_isdst = -1;
    const std::time_t when = std::mktime(&moment);
    EXPECT_EQ(JobLogName(when), "log_20261224_070509.txt");

    tache first("a.iso", "a.cso", 1);
    Capture(first, "first job");
    tache second("b.iso", "b.cso", 1);
    Capture(second, "second job");
    const std::string one = WriteJobLog(first, dir.path(), when);
    const std::string two = WriteJobLog(second, dir.path(), when);
    EXPECT_EQ(one, dir.File("log_20261224_070509.txt"));
    EXPECT_EQ(two, dir.File("log_20261224_070509_2.txt"));
    EXPECT_EQ(test::ReadFile(one), "first job\n");
    EXPECT_EQ(test::ReadFile(two), "second job\n");
}

TEST(JobLog, AFolderThatCannotTakeItIsSkippedQuietly) {
    tache job("in.iso", "out.cso", 1);
    Capture(job, "text");
    EXPECT_EQ(WriteJobLog(job, "/nonexistent/folder", std::time(nullptr)), "");
}

}  // namespace
}  // namespace ostrel
