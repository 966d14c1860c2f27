// The check a conversion passes before its input may be deleted, run with
// the real crc32 tool on real containers made by the real compressors.
#include "engine/conversion_check.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "codec_test_support.h"
#include "engine/background_verification.h"
#include "engine/formats.h"
#include "platform/program_paths.h"
#include "support/iso_image.h"
#include "support/rar_writer.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

std::uint32_t CrcOf(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

class ConversionCheckTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "conversion_check_test";
            static char* argv[] = {name, nullptr};
            new QCoreApplication(argc, argv);
        }
    }

    ConversionCheckTest() {
        SetProgramFolderForTesting(OSTREL_TEST_BIN_DIR);
        image_ = GameLikeBytes(2 * 1024 * 1024 + 2048 * 3 + 500);
        iso_ = dir_.Write("game.iso", image_);
    }
    ~ConversionCheckTest() override { SetProgramFolderForTesting({}); }

    // The container `format` makes of `iso`, written by its real tool.
    std::string Compress(int format, const std::string& iso, const std::string& name) {
        const std::string out = dir_.File(name);
        ToolRun run;
        if (format == kFormatCso) {
            run = RunTool(ToolPath("ciso"), {"9", iso, out});
        } else if (format == kFormatDax) {
            run = RunTool(ToolPath("daxcr"), {"-l9", iso, out});
        } else {
            run = RunTool(ToolPath("jiso"), {"-c", "-l9", "-a", "lzo", "-b", "2048", "-t", "1.0",
                                             "-i", iso, "-o", out});
        }
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return out;
    }

    TempDir dir_;
    std::string image_;
    std::string iso_;
};

TEST_F(ConversionCheckTest, EveryFormatIsVerifiedBothWays) {
    const struct {
        int format;
        const char* name;
    } formats[] = {{kFormatCso, "game.cso"}, {kFormatDax, "game.dax"}, {kFormatJso, "game.jso"}};
    for (const auto& f : formats) {
        const std::string container = Compress(f.format, iso_, f.name);
        const VerificationResult packed =
            VerifyConversion(iso_, container, f.format, kDirectionCompress);
        EXPECT_EQ(packed.verdict, Verdict::kVerified) << f.name << ": " << packed.reason;
        EXPECT_EQ(packed.inputCrc, CrcOf(image_)) << f.name;
        EXPECT_EQ(packed.outputCrc, CrcOf(image_)) << f.name;

        // A decompression: the container is the input now.
        const VerificationResult unpacked =
            VerifyConversion(container, iso_, f.format, kDirectionDecompress);
        EXPECT_EQ(unpacked.verdict, Verdict::kVerified) << f.name << ": " << unpacked.reason;
        EXPECT_EQ(unpacked.inputCrc, CrcOf(image_));
    }
}

TEST_F(ConversionCheckTest, AnOutputOfAnotherImageIsAMismatchWithBothCrcs) {
    std::string other = image_;
    other[other.size() / 2] ^= 1;  // one bit
    const std::string otherIso = dir_.Write("other.iso", other);
    const std::string cso = Compress(kFormatCso, otherIso, "other.cso");
    const VerificationResult r = VerifyConversion(iso_, cso, kFormatCso, kDirectionCompress);
    EXPECT_EQ(r.verdict, Verdict::kMismatch);
    EXPECT_EQ(r.inputCrc, CrcOf(image_));
    EXPECT_EQ(r.outputCrc, CrcOf(other));

    // The decompressed side differs: a short ISO written over by mistake.
    const std::string shortIso = dir_.Write("short.iso", image_.substr(0, image_.size() - 2048));
    const VerificationResult back = VerifyConversion(Compress(kFormatDax, iso_, "game.dax"),
                                                     shortIso, kFormatDax, kDirectionDecompress);
    EXPECT_EQ(back.verdict, Verdict::kMismatch);
    EXPECT_EQ(back.inputCrc, CrcOf(image_));
}

TEST_F(ConversionCheckTest, WhatCannotBeReadIsNeverVerified) {
    const std::string cso = Compress(kFormatCso, iso_, "game.cso");
    const std::string truncated = dir_.Write("truncated.cso", ReadFile(cso).substr(0, 3000));
    const struct {
        std::string input;
        std::string output;
        int format;
        std::string reason;
    } cases[] = {
        {iso_, truncated, kFormatCso, "Cannot decode " + truncated},
        {iso_, dir_.File("missing.cso"), kFormatCso, "No such file"},
        {dir_.File("gone.iso"), cso, kFormatCso,
         "No such file or directory: " + dir_.File("gone.iso")},
        // A compression whose "container" is still an ISO.
        {iso_, iso_, kFormatJso, "not a CSO, DAX or JSO file"},
        // An "archive" that is none.
        {iso_, cso, kFormatRar, "is not a RAR archive"},
        {iso_, cso, kFormatNone, "no check"},
    };
    for (const auto& c : cases) {
        const VerificationResult r =
            VerifyConversion(c.input, c.output, c.format, kDirectionCompress);
        EXPECT_EQ(r.verdict, Verdict::kUnreadable) << c.output;
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
    }

    // Without the tool nothing can be verified either.
    SetProgramFolderForTesting(dir_.path());
    const VerificationResult noTool = VerifyConversion(iso_, cso, kFormatCso, kDirectionCompress);
    EXPECT_EQ(noTool.verdict, Verdict::kUnreadable);
    EXPECT_NE(noTool.reason.find("crc32"), std::string::npos) << noTool.reason;
}

TEST_F(ConversionCheckTest, ContainersAndExtractionsCanBeVerified) {
    for (const int format : {kFormatCso, kFormatDax, kFormatJso, kFormatRar}) {
        EXPECT_TRUE(CanVerify(format)) << format;
    }
    for (const int format : {int{kFormatNone}, 0}) {
        EXPECT_FALSE(CanVerify(format)) << format;
    }
    EXPECT_EQ(CrcText(0xCBF43926u), "CBF43926");
    EXPECT_EQ(CrcText(0x1Au), "0000001A");
}

// "Do not write" areas: the output can never equal the input, only the input
// with the sectors the scan report lists as zeros.
TEST_F(ConversionCheckTest, ALossyCompressionIsCheckedAgainstItsScanReport) {
    const IsoImage disc = WriteIsoImage(dir_.File("disc.iso"), PspDiscEntries());
    const std::string cso = dir_.File("disc.cso");
    ToolRunOptions options;
    const std::string folder = dir_.path();
    options.beforeExec = [folder] { return ::chdir(folder.c_str()) == 0; };
    const ToolRun run = RunTool(
        ToolPath("skelda"),
        {"-com", "-logoutput7.out", "-l9", "-t99", "-rm_vid", "-rm_aud", disc.path, cso}, options);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string report = ReadFile(dir_.File("output7.out"));
    ASSERT_NE(report.find("\nLost sectors: "), std::string::npos) << report;

    std::string expected = ReadFile(disc.path);
    for (const IsoPlacedFile& file : disc.files) {
        const std::string extension = file.path.substr(file.path.rfind('.') + 1);
        if (extension != "PMF" && extension != "MPS" && extension != "AT3" && extension != "VAG" &&
            extension != "OMG") {
            continue;  // neither a video nor a sound
        }
        std::fill_n(expected.begin() + std::ptrdiff_t{file.first_sector} * 2048,
                    std::ptrdiff_t{file.sector_count} * 2048, '\0');
    }
    const VerificationResult lossy =
        VerifyConversion(disc.path, cso, kFormatCso, kDirectionCompress, nullptr, report);
    EXPECT_EQ(lossy.verdict, Verdict::kVerified) << lossy.reason;
    EXPECT_TRUE(lossy.lostAreasZeroed);
    EXPECT_EQ(lossy.inputCrc, CrcOf(expected));

    // Without its report, or with one that names other sectors or not all of
    // them, the output is not taken for the input's image.
    const std::string head = report.substr(0, report.find("Lost sectors: "));
    const std::uint64_t lost = std::stoull(report.substr(report.find("lost areas: ") + 12));
    const std::string elsewhere = head + "Lost sectors: 16-" + std::to_string(16 + lost - 1) + "\n";
    const struct {
        const char* name;
        std::string report;
        Verdict verdict;
    } cases[] = {
        {"no report", "", Verdict::kMismatch},
        {"other sectors", elsewhere, Verdict::kMismatch},
        {"not listed", head + "Lost sectors: more than 4096 ranges, not listed\n",
         Verdict::kUnreadable},
        {"no list", head, Verdict::kUnreadable},
    };
    for (const auto& c : cases) {
        const VerificationResult r =
            VerifyConversion(disc.path, cso, kFormatCso, kDirectionCompress, nullptr, c.report);
        EXPECT_EQ(r.verdict, c.verdict) << c.name << ": " << r.reason;
    }
    // Decompressed, it gives back what it holds: the report plays no part.
    const std::string back = dir_.File("back.iso");
    ASSERT_EQ(RunTool(ToolPath("skelda"), {"-dec", "-l9", cso, back}).exitCode, 0);
    EXPECT_EQ(
        VerifyConversion(cso, back, kFormatCso, kDirectionDecompress, nullptr, report).verdict,
        Verdict::kVerified);
}

// An extraction is checked against the archive's own size and CRC of the
// entry, read from the disk, and the archive's other entries are told.
TEST_F(ConversionCheckTest, AnExtractionIsCheckedAgainstTheArchiveAndItsOtherEntries) {
    std::string altered = image_;
    altered[1000] ^= 1;
    const struct {
        const char* name;
        std::vector<RarEntry> entries;
        std::string extracted;  // what stands in the extracted file
        Verdict verdict;
        bool holdsMore;
    } cases[] = {
        {"the image alone", {{"GAME.ISO", image_}}, image_, Verdict::kVerified, false},
        {"the image in its folder",
         {{"discs", "", RarEntry::Kind::Folder}, {"discs/GAME.ISO", image_}},
         image_,
         Verdict::kVerified,
         false},
        {"a readme beside it",
         {{"readme.txt", "hello"}, {"GAME.ISO", image_}},
         image_,
         Verdict::kVerified,
         true},
        {"a second disc",
         {{"GAME.ISO", image_}, {"disc2.iso", "x"}},
         image_,
         Verdict::kVerified,
         true},
        {"an empty folder beside it",
         {{"GAME.ISO", image_}, {"saves", "", RarEntry::Kind::Folder}},
         image_,
         Verdict::kVerified,
         true},
        {"a link beside it",
         {{"GAME.ISO", image_}, {"link", "GAME.ISO", RarEntry::Kind::Symlink}},
         image_,
         Verdict::kVerified,
         true},
        {"a changed byte on the disk", {{"GAME.ISO", image_}}, altered, Verdict::kMismatch, false},
        {"a short file on the disk",
         {{"GAME.ISO", image_}},
         image_.substr(0, 4096),
         Verdict::kMismatch,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string archive = WriteRar4(dir_.File("game.rar"), c.entries);
        const std::string extracted = dir_.Write("GAME.ISO", c.extracted);
        const VerificationResult r =
            VerifyConversion(archive, extracted, kFormatRar, kDirectionDecompress);
        EXPECT_EQ(r.verdict, c.verdict) << r.reason;
        EXPECT_EQ(r.archiveHoldsMore, c.holdsMore);
        EXPECT_EQ(r.inputCrc, CrcOf(image_));
        EXPECT_EQ(r.outputCrc, CrcOf(c.extracted));
    }
}

TEST_F(ConversionCheckTest, AStoppedCheckEndsAtOnceUnverified) {
    const std::string cso = Compress(kFormatCso, iso_, "game.cso");
    const std::atomic<bool> stop{true};
    const VerificationResult r = VerifyConversion(iso_, cso, kFormatCso, kDirectionCompress, &stop);
    EXPECT_EQ(r.verdict, Verdict::kUnreadable);
}

TEST_F(ConversionCheckTest, TheBackgroundCheckAnswersOnTheCallersThreadOrNotAtAll) {
    const std::string cso = Compress(kFormatCso, iso_, "game.cso");
    QObject context;
    std::optional<VerificationResult> answer;
    bool onCallersThread = false;
    std::unique_ptr<BackgroundVerification> check;
    check = std::make_unique<BackgroundVerification>(
        context, VerificationOrder{iso_, cso, kFormatCso, kDirectionCompress, {}},
        [&](const VerificationResult& r) {
            answer = r;
            onCallersThread = QThread::currentThread() == context.thread();
            check.reset();  // the owner lets it go from its own answer
        });
    QElapsedTimer timer;
    timer.start();
    while (!answer && timer.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->verdict, Verdict::kVerified) << answer->reason;
    EXPECT_TRUE(onCallersThread);
    EXPECT_EQ(check, nullptr);

    // Let go before it answers: its answer never comes.
    bool answered = false;
    auto dropped = std::make_unique<BackgroundVerification>(
        context, VerificationOrder{iso_, cso, kFormatCso, kDirectionCompress, {}},
        [&](const VerificationResult&) { answered = true; });
    dropped.reset();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace ostrel::test
