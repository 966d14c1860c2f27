// The real tools' output read by the program's parsers: every tool, both
// directions, started with the very arguments the program's command line gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/command_line.h"
#include "engine/formats.h"
#include "engine/progress_apply.h"
#include "i18n/catalogue.h"
#include "support/iso_image.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// The tool's own run, started as the relay would start it from the line.
test::ToolRun RunJobTool(const JobRequest& request, const std::string& folder) {
    const RelaySplit split = SplitRelayLine(BuildCommandLine(request));
    std::vector<std::string> args = SplitToolArguments(split.toolPart);
    const std::string reference = "third party/";
    EXPECT_TRUE(args.front().starts_with(reference)) << args.front();
    const std::string program =
        std::string(OSTREL_TEST_TOOL_DIR) + "/" + args.front().substr(reference.size());
    args.erase(args.begin());
    test::ToolRunOptions options;
    // Skelda writes its scan report into the current folder.
    options.beforeExec = [folder] { return ::chdir(folder.c_str()) == 0; };
    options.timeout = std::chrono::seconds(60);
    return test::RunTool(program, args, options);
}

struct Trace {
    std::vector<int> gauge;  // the gauge after each read that moved it
    bool scanStarted = false;
    bool scanEnded = false;
    std::string scanView;
    std::string phaseLog;
};

// The output as the runner sees it: the relay's line first, then 80-byte reads.
Trace Feed(tache& job, const std::string& toolOutput, const std::string& scanFolder) {
    const std::string output = "ok4242\n" + toolOutput;
    RunnerProgress progress;
    std::string captured;
    Trace trace;
    for (std::size_t at = 0; at < output.size(); at += 80) {
        captured.append(output, at, 80);
        const DisplayChanges changes = ProcessAllOutput(job, progress, captured, 0, scanFolder);
        if (changes.gaugePercent) {
            trace.gauge.push_back(*changes.gaugePercent);
        }
        if (changes.scanCaption) {
            trace.scanStarted = true;
            trace.scanEnded = *changes.scanCaption == " Scanning media files... end";
        }
        if (changes.scanViewLine) {
            trace.scanView = AppendLine(trace.scanView, *changes.scanViewLine);
        }
    }
    trace.phaseLog = progress.phaseLog;
    EXPECT_EQ(job.toolPid, 4242);
    return trace;
}

void ExpectRisingTo100(const std::vector<int>& gauge, const std::string& name) {
    ASSERT_FALSE(gauge.empty()) << name;
    for (std::size_t i = 1; i < gauge.size(); ++i) {
        EXPECT_LE(gauge[i - 1], gauge[i]) << name << " at read " << i;
    }
    EXPECT_EQ(gauge.back(), 100) << name;
}

struct ToolCase {
    const char* name;
    int format;
    const char* extension;
    std::function<void(ToolOptions&)> options;
};

class ProgressToolsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        BuildCatalogue();
        folder_ = new test::TempDir;
        std::vector<test::IsoEntry> entries = test::PspDiscEntries(4);
        // Enough data for the tools to report several steps.
        entries.push_back(test::IsoEntry::Filled("PSP_GAME/USRDIR/DATA/BIG.DAT", 6u << 20,
                                                 test::IsoFill::kText, 21));
        image_ = new test::IsoImage(test::WriteIsoImage(folder_->File("game.iso"), entries));
    }
    static void TearDownTestSuite() {
        delete image_;
        delete folder_;
    }

    static test::TempDir* folder_;
    static test::IsoImage* image_;
};

test::TempDir* ProgressToolsTest::folder_ = nullptr;
test::IsoImage* ProgressToolsTest::image_ = nullptr;

TEST_F(ProgressToolsTest, EveryToolRisesTo100AndReportsTheRatioOfItsFiles) {
    const ToolCase cases[] = {
        {"ciso", kFormatCso, ".cso", [](ToolOptions&) {}},
        {"skelda", kFormatCso, ".cso",
         [](ToolOptions& o) {
             o.useSkelda = true;
             o.skeldaVideo = SkeldaMedia::kNcArea;
         }},
        {"daxcr", kFormatDax, ".dax",
         [](ToolOptions& o) {
             o.daxNcPosition = 3;
             o.daxNcText = "2048";
             o.daxVideosInNc = true;
             o.daxAudiosInNc = true;
         }},
        {"jiso lzo", kFormatJso, ".jso", [](ToolOptions&) {}},
        {"jiso zlib", kFormatJso, ".jso",
         [](ToolOptions& o) {
             o.jisoAlgorithmPosition = 1;
             o.jisoHeaderBlock = true;
         }},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir work;
        JobRequest compress;
        compress.formatCode = c.format;
        compress.direction = kDirectionCompress;
        compress.inputPath = image_->path;
        compress.outputPath = work.File(std::string("game") + c.extension);
        compress.jobNumber = 321;
        c.options(compress.options);

        const test::ToolRun packed = RunJobTool(compress, work.path());
        ASSERT_EQ(packed.exitCode, 0) << packed.output;
        tache job(compress.inputPath, compress.outputPath, kDirectionCompress);
        job.formatCode = c.format;
        job.jobNumber = compress.jobNumber;
        job.inputSizeMiB = static_cast<int32_t>(image_->size / 1048576);
        const Trace trace = Feed(job, packed.output, work.path());
        ExpectRisingTo100(trace.gauge, c.name);
        EXPECT_EQ(job.percent, 100);

        const auto inputSize = static_cast<double>(image_->size);
        const auto outputSize = static_cast<double>(fs::file_size(compress.outputPath));
        EXPECT_NEAR(job.ratio, outputSize * 100.0 / inputSize, 1.0) << packed.output;

        if (compress.options.useSkelda) {
            EXPECT_TRUE(trace.scanStarted);
            EXPECT_TRUE(trace.scanEnded);
            EXPECT_TRUE(trace.scanView.starts_with(image_->path + "\n")) << trace.scanView;
            EXPECT_GT(trace.scanView.size(), image_->path.size() + 1);
            EXPECT_FALSE(fs::exists(ScanReportPath(321, work.path())));
        }
        if (c.format == kFormatDax) {
            EXPECT_NE(trace.phaseLog.find("Analyzing file..."), std::string::npos)
                << trace.phaseLog;
            EXPECT_NE(trace.phaseLog.find("Compressing..."), std::string::npos) << trace.phaseLog;
        }

        JobRequest expand = compress;
        expand.direction = kDirectionDecompress;
        expand.inputPath = compress.outputPath;
        expand.outputPath = work.File("back.iso");
        const test::ToolRun unpacked = RunJobTool(expand, work.path());
        ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
        tache back(expand.inputPath, expand.outputPath, kDirectionDecompress);
        back.formatCode = c.format;
        const Trace backTrace = Feed(back, unpacked.output, work.path());
        ExpectRisingTo100(backTrace.gauge, std::string(c.name) + " decompression");
        EXPECT_EQ(back.ratio, 100);
        EXPECT_EQ(fs::file_size(expand.outputPath), image_->size);
    }
}

TEST_F(ProgressToolsTest, AToolWhoseOutputNobodyReadsStopsAndLeavesNoOutput) {
    // The relay gone: the tool's next line meets a pipe without a reader.
    for (const int format : {kFormatCso, kFormatDax, kFormatJso}) {
        SCOPED_TRACE(format);
        test::TempDir work;
        JobRequest compress;
        compress.formatCode = format;
        compress.direction = kDirectionCompress;
        compress.inputPath = image_->path;
        compress.outputPath = work.File("game.out");
        compress.options.daxNcPosition = 3;
        compress.options.daxNcText = "2048";
        const RelaySplit split = SplitRelayLine(BuildCommandLine(compress));
        std::vector<std::string> args = SplitToolArguments(split.toolPart);
        const std::string program = std::string(OSTREL_TEST_TOOL_DIR) + "/" +
                                    args.front().substr(std::string("third party/").size());
        args.erase(args.begin());
        test::ToolRunOptions options;
        options.beforeExec = [] {
            int ends[2];
            if (::pipe(ends) != 0) {
                return false;
            }
            ::close(ends[0]);
            return ::dup2(ends[1], 1) == 1 && ::dup2(ends[1], 2) == 2;
        };
        const test::ToolRun run = test::RunTool(program, args, options);
        EXPECT_NE(run.exitCode, 0) << "the tool finished its work for nobody";
        EXPECT_FALSE(fs::exists(compress.outputPath));
        EXPECT_TRUE(fs::is_empty(work.path())) << "a partial output was left";
    }
}

}  // namespace
}  // namespace ostrel
