#include "engine/progress_parse.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/formats.h"

namespace ostrel {
namespace {

// A line with each piece starting at its column (counted from 1), spaces between.
std::string Columns(std::vector<std::pair<std::size_t, std::string>> pieces) {
    std::string line;
    for (const auto& [column, text] : pieces) {
        line.resize(std::max(line.size(), column - 1), ' ');
        line.replace(column - 1, text.size(), text);
    }
    return line;
}

// The ciso / Skelda progress line: percent right-aligned in 10..12, "%" at 13,
// ratio right-aligned in 28..30.
std::string CisoLine(const std::string& percent, const std::string& ratio) {
    return Columns({{1, "compress"},
                    {13 - percent.size(), percent},
                    {13, "% done, ratio"},
                    {31 - ratio.size(), ratio},
                    {31, "%"}});
}

struct Case {
    const char* name;
    int format;
    int direction;
    std::string line;  // parsed after a relay line, so not at offset 0
    ParseOutcome outcome;
    int percent;  // expected, from a start of 7
    int ratio;    // expected, from a start of 100
    int phaseBefore = 0;
    int phaseAfter = 0;
    std::string text = "";
};

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const std::string captured = "xx1\n" + c.line + "\n";
        std::size_t position = 3;
        ParseState state;
        state.percent = 7;
        state.phase = c.phaseBefore;
        const ParseOutcome outcome =
            ParseNextLine(c.format, c.direction, captured, position, state);
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(state.percent, c.percent) << c.name;
        EXPECT_EQ(state.ratio, c.ratio) << c.name;
        EXPECT_EQ(state.phase, c.phaseAfter) << c.name;
        EXPECT_EQ(state.text, c.text) << c.name;
        EXPECT_EQ(position, captured.size() - 1) << c.name;  // at the line's break
        EXPECT_EQ(state.toolPid, -1) << c.name;
    }
}

constexpr int kC = kDirectionCompress;
constexpr int kD = kDirectionDecompress;
using O = ParseOutcome;

TEST(ProgressParseTest, CsoCompressionLines) {
    const std::string ciso = CisoLine("45", "50");
    ASSERT_EQ(ciso.substr(9, 4), " 45%");
    ASSERT_EQ(ciso.substr(27, 3), " 50");
    RunCases({
        {"progress", 11, kC, ciso, O::kProgress, 45, 50},
        {"full", 11, kC, CisoLine("100", "100"), O::kProgress, 100, 100},
        {"Compress upper case", 11, kC, "C" + ciso.substr(1), O::kProgress, 45, 50},
        {"no ratio column", 11, kC, ciso.substr(0, 13), O::kProgress, 45, 100},
        {"no number: old values stay", 11, kC, Columns({{1, "compress"}, {13, "%"}}), O::kProgress,
         7, 100},
        {"12 characters", 11, kC, ciso.substr(0, 12), O::kIgnored, 7, 100},
        {"% not at 13", 11, kC, " " + ciso, O::kIgnored, 7, 100},
        {"scan start", 11, kC, "  Scanning media files", O::kScanStart, 7, 100},
        {"scan end", 11, kC, "Report file written", O::kScanEnd, 7, 100},
        {"other", 11, kC, "ciso 1.0", O::kIgnored, 7, 100},
        {"unknown format", 12, kC, ciso, O::kIgnored, 7, 100},
    });
}

TEST(ProgressParseTest, DaxCompressionLinesByPhase) {
    RunCases({
        {"scan", 22, kC, "Scanning medias", O::kIgnored, 7, 100, 4, -1, "Scanning medias...\n"},
        {"forced", 22, kC, "12 media files forced in NC areas", O::kIgnored, 7, 100, 0, 1, "12 "},
        {"forced later keeps the phase", 22, kC, "3 files forced", O::kIgnored, 7, 100, 4, 4,
         "3 files forced"},
        {"analysis announced", 22, kC, "Analyzing file...", O::kIgnored, 7, 100, 0, 3},
        {"first pass line", 22, kC, "Analyzing  80%", O::kProgress, 40, kRatioNone, 0, 3},
        {"first pass progress", 22, kC, " 80%", O::kProgress, 40, kRatioNone, 4, 4},
        {"NC count", 22, kC, "Numbers of NC areas: 1234 frames", O::kIgnored, 7, 100, 2, 5, "1234"},
        {"NC count again", 22, kC, "Numbers of NC: 7", O::kIgnored, 7, 100, 6, 6, "7"},
        {"NC count without colon", 22, kC, "Numbers of NC areas", O::kIgnored, 7, 100, 0, 5},
        {"second pass line", 22, kC, "Compressing  80%", O::kProgress, 90, kRatioNone, 4, 7},
        {"compressing without analysis", 22, kC, "Compressing  80%", O::kProgress, 80, kRatioNone,
         0, 0},
        {"second pass end", 22, kC, "100%", O::kProgress, 100, kRatioNone, 8, 8},
        {"second pass start", 22, kC, "  7%", O::kProgress, 53, kRatioNone, 7, 7},
        {"short percent", 22, kC, "5%", O::kProgress, 5, kRatioNone},
        {"only the three characters before %", 22, kC, "1234%", O::kProgress, 234, kRatioNone},
        {"no number", 22, kC, "  abc%", O::kIgnored, 7, 100},
        {"report", 22, kC, "Report: 1000 -> 620 (62%)", O::kProgress, 7, 62, 8, 8},
        {"report without (", 22, kC, "Report 62%", O::kIgnored, 7, 100, 8, 8},
        {"report without number", 22, kC, "Report (x%)", O::kIgnored, 7, 100, 8, 8},
        {"no %", 22, kC, "Done", O::kIgnored, 7, 100, 8, 8},
    });
}

TEST(ProgressParseTest, JsoCompressionLines) {
    const std::string jiso = Columns({{1, "Compress  45% "}, {30, "ratio"}, {42, "37%"}});
    RunCases({
        {"progress", 33, kC, jiso, O::kProgress, 45, 37},
        {"no ratio", 33, kC, "Compress  45%", O::kProgress, 45, 100},
        {"one space", 33, kC, "Compress 45%", O::kIgnored, 7, 100},
        {"ciso-shaped", 33, kC, CisoLine("45", "50"), O::kIgnored, 7, 100},
    });
}

TEST(ProgressParseTest, DecompressionLines) {
    RunCases({
        {"ciso", 11, kD, "decompress 45%", O::kProgress, 45, 100},
        {"ciso, first space before the word", 11, kD, "ciso decompress 45%", O::kProgress, 7, 100},
        {"ciso, no %", 11, kD, "decompress 45", O::kProgress, 45, 100},
        {"ciso other", 11, kD, "45%", O::kIgnored, 7, 100},
        {"daxcr", 22, kD, " 45%", O::kProgress, 45, 100},
        {"daxcr without the last character", 22, kD, "12%3", O::kProgress, 12, 100},
        {"daxcr no number", 22, kD, "abc%", O::kIgnored, 7, 100},
        {"daxcr no %", 22, kD, "45", O::kIgnored, 7, 100},
        {"jiso", 33, kD, "Decompress 45%", O::kProgress, 45, 100},
        {"jiso no space", 33, kD, "45%", O::kIgnored, 7, 100},
        {"jiso no number", 33, kD, "Decompress abc%", O::kIgnored, 7, 100},
        {"rar in decompression parser", 12, kD, " 45%", O::kIgnored, 7, 100},
    });
}

TEST(ProgressParseTest, TheRelaysFirstLineCarriesTheToolPid) {
    struct PidCase {
        int format;
        int direction;
        const char* captured;
        ParseOutcome outcome;
        int pid;
    };
    const PidCase cases[] = {
        {11, kC, "ab1234\n", O::kToolPid, 1234},   {22, kD, "\t\t 77\r", O::kToolPid, 77},
        {33, kC, "no number\n", O::kToolPid, -1},  {11, kC, "ab1234", O::kNoLine, -1},
        {44, kD, "ab1234\n", O::kArchiveLine, -1},  // the runner skips it itself
    };
    for (const PidCase& c : cases) {
        std::size_t position = 0;
        ParseState state;
        EXPECT_EQ(ParseNextLine(c.format, c.direction, c.captured, position, state), c.outcome)
            << c.captured;
        EXPECT_EQ(state.toolPid, c.pid) << c.captured;
    }
    // A line after leading breaks does not begin at offset 0.
    std::size_t position = 0;
    ParseState state;
    EXPECT_EQ(ParseCompressLine(11, "\nab1234\n", position, state), O::kIgnored);
    EXPECT_EQ(state.toolPid, -1);
}

TEST(ProgressParseTest, LinesAreTakenOneAtATimeAndOnlyWhenComplete) {
    const std::string progress = CisoLine("45", "50");
    std::string captured = "xx9\r\n\r\n" + progress;
    std::size_t position = 0;
    ParseState state;
    EXPECT_EQ(ParseCompressLine(11, captured, position, state), O::kToolPid);
    EXPECT_EQ(position, 3u);
    // The line being written is not examined; the breaks before it are passed.
    EXPECT_EQ(ParseCompressLine(11, captured, position, state), O::kNoLine);
    EXPECT_EQ(position, 7u);
    EXPECT_EQ(ParseCompressLine(11, captured, position, state), O::kNoLine);
    captured += "\r" + CisoLine("46", "51") + "\r";
    EXPECT_EQ(ParseCompressLine(11, captured, position, state), O::kProgress);
    EXPECT_EQ(state.percent, 45);
    EXPECT_EQ(ParseCompressLine(11, captured, position, state), O::kProgress);
    EXPECT_EQ(state.percent, 46);
    EXPECT_EQ(position, captured.size() - 1);
    EXPECT_EQ(ParseCompressLine(11, captured, position, state), O::kNoLine);
    EXPECT_EQ(position, captured.size());

    // The zero-filled rest of the capture buffer is not output.
    const char raw[] = "xx1\ndecompress 5%\0\0\n";
    const std::string buffer(raw, sizeof raw - 1);
    position = 3;
    EXPECT_EQ(ParseDecompressLine(11, buffer, position, state), O::kNoLine);
    EXPECT_EQ(position, 4u);
}

TEST(ProgressParseTest, CompressionLinesAreCutAt79Characters) {
    const std::string progress = CisoLine("45", "50");
    const std::string captured = "xx1\n" + std::string(79, 'x') + progress + "\n";
    std::size_t position = 3;
    ParseState state;
    EXPECT_EQ(ParseCompressLine(11, captured, position, state), O::kIgnored);
    EXPECT_EQ(position, 4u + 79u);
    EXPECT_EQ(ParseCompressLine(11, captured, position, state), O::kProgress);
    EXPECT_EQ(state.percent, 45);

    // 79 characters and nothing yet after them: the cut cannot be told from a line.
    const std::string exact = "xx1\n" + std::string(79, 'y');
    position = 3;
    EXPECT_EQ(ParseCompressLine(11, exact, position, state), O::kNoLine);
    EXPECT_EQ(ParseCompressLine(11, exact + "\n", position, state), O::kIgnored);
    EXPECT_EQ(position, exact.size());

    // The other parsers take long lines whole.
    const std::string longLine = "xx1\n" + std::string(100, 'z') + " 45%\n";
    position = 3;
    EXPECT_EQ(ParseDecompressLine(22, longLine, position, state), O::kIgnored);  // no number
    EXPECT_EQ(position, longLine.size() - 1);
    position = 3;
    EXPECT_EQ(ParseArchiveLine(longLine, position, state), O::kArchiveLine);
    EXPECT_EQ(state.text.size(), 104u);
}

TEST(ProgressParseTest, ArchiveListingLines) {
    const std::string captured = "ab123\r\ngame.iso\nfolder/other game.iso\r\npart";
    std::size_t position = 0;
    ParseState state;
    std::vector<std::string> lines;
    while (ParseArchiveLine(captured, position, state) == O::kArchiveLine) {
        lines.push_back(state.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"ab123", "game.iso", "folder/other game.iso"}));
    EXPECT_EQ(state.toolPid, -1);
    EXPECT_EQ(captured.substr(position), "part");
}

}  // namespace
}  // namespace ostrel
