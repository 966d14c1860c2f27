#include "engine/progress_apply.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "engine/formats.h"
#include "i18n/catalogue.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

class ProgressApplyTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildCatalogue(); }
    void TearDown() override { CurrentLanguage = 0; }
};

// Feeds `text` to the runner's loop as one more read.
DisplayChanges Read(tache& job, RunnerProgress& progress, std::string& captured,
                    const std::string& text, int64_t now = 0, const std::string& folder = ".") {
    captured += text;
    return ProcessOutput(job, progress, captured, now, folder);
}

TEST_F(ProgressApplyTest, CompressionProgressShowsGaugeRatioSizeAndRemainingTime) {
    tache job("/in/game.iso", "/out/game.cso", kDirectionCompress);
    job.formatCode = kFormatCso;
    job.inputSizeMiB = 700;
    RunnerProgress progress;
    progress.startTime = 1000;
    progress.parse.percent = 45;
    progress.parse.ratio = 50;

    DisplayChanges changes = ApplyOutcome(ParseOutcome::kProgress, progress, job, 1045);
    EXPECT_EQ(job.percent, 45);
    EXPECT_EQ(job.ratio, 50);
    EXPECT_EQ(changes.gaugePercent, 45);
    EXPECT_EQ(changes.pieAngles, (PieAngles{0, 180}));
    EXPECT_EQ(changes.ratioText, "50%");
    EXPECT_EQ(changes.sizeText, "350 MB");  // 50 x 10486 x 700 = 367,010,000 bytes
    EXPECT_EQ(changes.remainingText, "Remaining time: 55 sec");  // 45 x 100 / 45 - 45 + 0.5

    // 0 % refreshes the gauge but estimates nothing.
    progress.parse.percent = 0;
    changes = ApplyOutcome(ParseOutcome::kProgress, progress, job, 1050);
    EXPECT_EQ(job.percent, 0);
    EXPECT_EQ(changes.gaugePercent, 0);
    EXPECT_FALSE(changes.remainingText);

    // Above 100 the job keeps its percent, yet the gauge and the estimate run.
    job.percent = 60;
    progress.parse.percent = 150;
    changes = ApplyOutcome(ParseOutcome::kProgress, progress, job, 1120);
    EXPECT_EQ(job.percent, 60);
    EXPECT_EQ(changes.gaugePercent, 60);
    EXPECT_EQ(changes.remainingText, "Remaining time: -39 sec");  // 120 x 100/150 - 120 + 0.5

    progress.parse.percent = 10;
    changes = ApplyOutcome(ParseOutcome::kProgress, progress, job, 1067);
    EXPECT_EQ(changes.remainingText, "Remaining time: 10 min 3 s");  // 670 - 67 + 0.5

    CurrentLanguage = kDebugLanguage;
    changes = ApplyOutcome(ParseOutcome::kProgress, progress, job, 1001);
    EXPECT_EQ(changes.remainingText, "[17]9 sec");
}

TEST_F(ProgressApplyTest, RatioDisplay) {
    struct Case {
        int ratio;
        int endAngle;
        const char* ratioText;
    };
    const Case cases[] = {{0, -179, "0%"},    {1, 3, "1%"},       {33, 118, "33%"},
                          {100, 360, "100%"}, {101, 359, "101%"}, {250, 359, "250%"}};
    for (const Case& c : cases) {
        RunnerProgress progress;
        DisplayChanges changes;
        UpdateRatioDisplay(c.ratio, 1, progress, changes);
        EXPECT_EQ(changes.pieAngles, (PieAngles{0, c.endAngle})) << c.ratio;
        EXPECT_EQ(changes.ratioText, c.ratioText) << c.ratio;
        EXPECT_EQ(progress.pieEndAngle, c.endAngle) << c.ratio;
    }
    RunnerProgress progress;
    DisplayChanges changes;
    UpdateRatioDisplay(100, 3000, progress, changes);
    EXPECT_EQ(changes.sizeText, "2.93 GB");  // 3,145,800,000 bytes, no 32-bit overflow
    changes = {};
    UpdateRatioDisplay(kRatioNone, 700, progress, changes);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(progress.pieEndAngle, 360);
}

TEST_F(ProgressApplyTest, AbsurdRatiosOfAToolsLineAreClampedBeforeUse) {
    struct Case {
        int formatCode;
        const char* line;
        const char* ratioText;
        int endAngle;
    };
    const Case cases[] = {
        {kFormatDax, "Report (-51000510000%)\n", "0%", -179},
        {kFormatDax, "Report (99999999999%)\n", "1000%", 359},
        {kFormatCso, "compress  45% average rate -99999999999%\r", "0%", -179},
        {kFormatCso, "compress  45% average rate -7%\r", "0%", -179},
        {kFormatJso, "Compress  45%                             2147483647\r", "1000%", 359},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        tache job("/in/game.iso", "/out/game", kDirectionCompress);
        job.formatCode = c.formatCode;
        job.inputSizeMiB = std::numeric_limits<int32_t>::max();
        RunnerProgress progress;
        std::string captured = "P:42\n";
        Read(job, progress, captured, "");
        const DisplayChanges changes = Read(job, progress, captured, c.line);
        EXPECT_EQ(changes.ratioText, c.ratioText);
        ASSERT_TRUE(changes.pieAngles);
        EXPECT_EQ(changes.pieAngles->end, c.endAngle);
        EXPECT_EQ(job.ratio.load(), std::stoi(c.ratioText));
        ASSERT_TRUE(changes.sizeText);
        EXPECT_EQ(changes.sizeText->find('-'), std::string::npos) << *changes.sizeText;
    }
}

TEST_F(ProgressApplyTest, DecompressionLeavesTheRatioAlone) {
    tache job("/in/game.cso", "/out/game.iso", kDirectionDecompress);
    job.formatCode = kFormatCso;
    RunnerProgress progress;
    std::string captured;
    EXPECT_TRUE(Read(job, progress, captured, "xx4321\n").Empty());
    EXPECT_EQ(job.toolPid, 4321);
    const DisplayChanges changes = Read(job, progress, captured, "decompress 20%\n", 10);
    EXPECT_EQ(job.percent, 20);
    EXPECT_EQ(job.ratio, 100);
    EXPECT_EQ(changes.gaugePercent, 20);
    EXPECT_FALSE(changes.pieAngles);
    EXPECT_FALSE(changes.ratioText);
    EXPECT_EQ(changes.remainingText, "Remaining time: 40 sec");
    EXPECT_TRUE(Read(job, progress, captured, "decompr").Empty());
}

TEST_F(ProgressApplyTest, SkeldaScanWindowAndItsReport) {
    test::TempDir dir;
    tache job("/in/my game.iso", "/out/game.cso", kDirectionCompress);
    job.formatCode = kFormatCso;
    job.jobNumber = 4711;
    RunnerProgress progress;
    std::string captured = "xx1\n";
    progress.readPosition = 3;

    DisplayChanges changes = Read(job, progress, captured, "  Scanning media\n", 0, dir.path());
    EXPECT_EQ(changes.scanCaption, " Scanning media files...");
    EXPECT_EQ(changes.scanViewLine, "/in/my game.iso");

    const std::string report = "video: /PSP_GAME/USRDIR/movie.pmf\n" + std::string(300, 'r');
    const std::string reportPath = dir.Write("output4711.out", report);
    ASSERT_EQ(ScanReportPath(4711, dir.path()), reportPath);
    changes = Read(job, progress, captured, "Report file written\n", 0, dir.path());
    EXPECT_EQ(changes.scanViewLine, report);
    EXPECT_EQ(changes.scanCaption, " Scanning media files... end");
    EXPECT_FALSE(std::filesystem::exists(reportPath));

    // No report file: the caption still ends the scan.
    changes = Read(job, progress, captured, "Report file written\n", 0, dir.path());
    EXPECT_FALSE(changes.scanViewLine);
    EXPECT_EQ(changes.scanCaption, " Scanning media files... end");

    EXPECT_EQ(AppendLine("", "a"), "a");
    EXPECT_EQ(AppendLine("a", "b"), "a\nb");
    EXPECT_EQ(AppendLine("a\n", "b"), "a\nb");
}

TEST_F(ProgressApplyTest, ArchiveEntriesFromTheSecondLineOn) {
    tache job("/d/a.rar", "fakename", kDirectionDecompress);
    job.formatCode = kFormatRar;
    job.archiveMode = kArchiveList;
    RunnerProgress progress;
    std::string captured;
    DisplayChanges changes = Read(job, progress, captured, "xx99\n");
    EXPECT_FALSE(changes.archiveEntryAdded);
    EXPECT_EQ(job.toolPid, -1);
    changes = Read(job, progress, captured, "readme.txt\nfolder/game.iso\n");
    EXPECT_TRUE(changes.archiveEntryAdded);
    Read(job, progress, captured, "");
    Read(job, progress, captured, "");
    EXPECT_EQ(job.archiveEntries, (std::vector<std::string>{"readme.txt", "folder/game.iso"}));
    EXPECT_EQ(progress.archiveLineCount, 3);
}

TEST_F(ProgressApplyTest, DaxPhasesAreLoggedOnceEachWithTheirPasses) {
    tache job("/in/game.iso", "/out/game.dax", kDirectionCompress);
    job.formatCode = kFormatDax;
    job.inputSizeMiB = 100;
    RunnerProgress progress;
    std::string captured;
    Read(job, progress, captured, "xx5\n");

    DisplayChanges changes = Read(job, progress, captured, "Scanning medias\n");
    EXPECT_EQ(changes.phaseText, "Scanning medias...\n");
    changes = Read(job, progress, captured, "12 media files forced\n");
    EXPECT_EQ(changes.phaseText, "Scanning medias...\n12 media files in NC areas\n");
    changes = Read(job, progress, captured, "Analyzing file\n");
    EXPECT_EQ(changes.statusText, "Analyzing...");
    changes = Read(job, progress, captured, " 50%\n");
    EXPECT_EQ(changes.gaugePercent, 25);
    EXPECT_FALSE(changes.pieAngles);  // no ratio during the passes
    EXPECT_EQ(job.ratio, kRatioNone);
    EXPECT_FALSE(changes.phaseText);
    changes = Read(job, progress, captured, "Numbers of NC areas: 0042\n");
    EXPECT_TRUE(changes.phaseText);
    changes = Read(job, progress, captured, "Numbers of NC areas: 0042\n");
    EXPECT_FALSE(changes.phaseText);  // announced once
    changes = Read(job, progress, captured, "Compressing\n");
    EXPECT_EQ(changes.statusText, "Compressing...");
    changes = Read(job, progress, captured, " 50%\n");
    EXPECT_EQ(changes.gaugePercent, 75);
    changes = Read(job, progress, captured, "Report: (62%)\n");
    EXPECT_EQ(job.ratio, 62);
    EXPECT_EQ(job.percent, 75);
    EXPECT_EQ(changes.ratioText, "62%");
    EXPECT_EQ(progress.phaseLog,
              "Scanning medias...\n12 media files in NC areas\nAnalyzing file...\n"
              "NC areas : 0042\nCompressing...\n");

    // Another format never logs phases.
    tache cso("/in/game.iso", "/out/game.cso", kDirectionCompress);
    cso.formatCode = kFormatCso;
    RunnerProgress other;
    other.parse.phase = kPhaseAnalyzing;
    std::string more;
    EXPECT_FALSE(Read(cso, other, more, "xx1\nAnalyzing\n").statusText);
}

TEST_F(ProgressApplyTest, ABurstOfLinesIsHandledWhole) {
    tache archive("/d/a.rar", "fakename", kDirectionDecompress);
    archive.formatCode = kFormatRar;
    RunnerProgress progress;
    DisplayChanges changes =
        ProcessAllOutput(archive, progress, "xx9\na.iso\nb/c.iso\nd.txt\npart", 0);
    EXPECT_TRUE(changes.archiveEntryAdded);
    EXPECT_EQ(changes.outcome, ParseOutcome::kArchiveLine);
    EXPECT_EQ(archive.archiveEntries, (std::vector<std::string>{"a.iso", "b/c.iso", "d.txt"}));

    // Each DAX line still sees the phase the one before left.
    tache dax("/in/game.iso", "/out/game.dax", kDirectionCompress);
    dax.formatCode = kFormatDax;
    RunnerProgress daxProgress;
    changes = ProcessAllOutput(dax, daxProgress,
                               "xx5\nAnalyzing\n 40%\nNumbers of NC: 0007\nCompressing\n 40%\n"
                               "Report (55%)\n",
                               0);
    EXPECT_EQ(changes.phaseText, "Analyzing file...\nNC areas : 0007\nCompressing...\n");
    EXPECT_EQ(changes.statusText, "Compressing...");
    EXPECT_EQ(changes.gaugePercent, 70);
    EXPECT_EQ(changes.ratioText, "55%");
    EXPECT_EQ(dax.toolPid, 5);

    // Scan lines add up in the scan view.
    tache cso("/in/game.iso", "/out/game.cso", kDirectionCompress);
    cso.formatCode = kFormatCso;
    RunnerProgress csoProgress;
    test::TempDir dir;
    dir.Write("output" + std::to_string(cso.jobNumber) + ".out", "report");
    changes = ProcessAllOutput(cso, csoProgress, "xx1\n  Scanning\nReport file\n", 0, dir.path());
    EXPECT_EQ(changes.scanViewLine, "/in/game.iso\nreport");
    EXPECT_EQ(changes.scanCaption, " Scanning media files... end");
}

}  // namespace
}  // namespace ostrel
