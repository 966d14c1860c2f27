// The checks and decisions before a job runs, on real files, without a window.
#include "engine/job_preparation.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "support/temp_dir.h"
#include "ui/shown_path.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

class PrepareJobTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCatalogue();
        CurrentLanguage = 0;
        iso_ = dir_.Write("game.iso", std::string(4096, 'x'));
    }

    JobOrder Compress(const std::string& output, int format = 0) const {
        JobOrder order;
        order.input = iso_;
        order.output = output;
        order.direction = kDirectionCompress;
        order.formatPosition = format;
        return order;
    }

    JobOrder Decompress(const std::string& input, const std::string& output) const {
        JobOrder order;
        order.input = input;
        order.output = output;
        order.direction = kDirectionDecompress;
        return order;
    }

    static int Slot(const JobPreparation& prepared) {
        return prepared.refusal ? prepared.refusal->slot : 0;
    }

    TempDir dir_;
    std::string iso_;
    JobOptions options_;
};

TEST_F(PrepareJobTest, AReadyJobCarriesEverythingItsRunnerNeeds) {
    options_.tool.jisoBlockSize = "8192";
    JobOrder order = Compress(dir_.File("game.jso"), 2);
    order.level = 4;
    const JobPreparation prepared = PrepareJob(order, options_);
    ASSERT_FALSE(prepared.refusal);
    ASSERT_TRUE(prepared.job);
    const tache& job = *prepared.job;
    EXPECT_EQ(job.inputPath, iso_);
    EXPECT_EQ(job.outputPath, dir_.File("game.jso"));
    EXPECT_EQ(job.direction, kDirectionCompress);
    EXPECT_EQ(job.formatCode, kFormatJso);
    EXPECT_EQ(job.archiveMode, kArchiveNone);
    EXPECT_EQ(job.state.load(), kStateCreated);
    EXPECT_EQ(job.commandLine.rfind("sluv 32 \"third party/jiso\" -c -l 4 -a lzo -b 8192", 0), 0u)
        << job.commandLine;
    EXPECT_NE(job.commandLine.find("\"?" + iso_ + "?\""), std::string::npos);
    EXPECT_FALSE(prepared.askOverwrite);
    EXPECT_EQ(prepared.priorityPosition, 1);
}

TEST_F(PrepareJobTest, RelativePathsAreMadeAbsolute) {
    const fs::path cwd = fs::current_path();
    fs::current_path(dir_.path());
    const JobPreparation prepared = PrepareJob(Compress("out.cso"), options_);
    JobOrder missing = Compress("out.cso");
    missing.input = "nowhere.iso";
    const JobPreparation refused = PrepareJob(missing, options_);
    fs::current_path(cwd);
    ASSERT_TRUE(prepared.job);
    EXPECT_EQ(prepared.job->outputPath, dir_.File("out.cso"));
    EXPECT_EQ(prepared.outputPath, dir_.File("out.cso"));
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->slot, Msg::kInputMissing);
    EXPECT_EQ(refused.refusal->path, dir_.File("nowhere.iso"));
    EXPECT_EQ(refused.inputPath, dir_.File("nowhere.iso")) << "the page shows the paths tried";
}

TEST_F(PrepareJobTest, RefusalsComeInTheirOrderWithTheirPaths) {
    const std::string empty = dir_.Write("empty.iso", "");
    const std::string text = dir_.Write("notes.txt", "x");
    const std::string marked = dir_.Write("odd?\".iso", "x");
    struct Case {
        const char* what;
        JobOrder order;
        int slot;
        std::string path;
    };
    JobOrder markedInput = Compress(dir_.File("a?\"b.cso"));
    markedInput.input = marked;
    const Case cases[] = {
        {"no output", Compress(""), Msg::kBothPathsNeeded, ""},
        {"no input", Decompress("", dir_.File("x.iso")), Msg::kBothPathsNeeded, ""},
        {"output is the input", Compress(dir_.File("GAME.ISO")), Msg::kOutputIsInput, iso_},
        {"empty input", Decompress(empty, dir_.File("x.iso")), Msg::kInputEmpty, empty},
        {"unknown extension", Decompress(text, dir_.File("x.iso")), Msg::kUnknownFormat, ""},
        {"marker in the output", Compress(dir_.File("a?\"b.cso")), Msg::kMarkerInPath,
         dir_.File("a?\"b.cso")},
        {"marker in both, the input named", markedInput, Msg::kMarkerInPath, marked},
    };
    for (const Case& c : cases) {
        const JobPreparation prepared = PrepareJob(c.order, options_);
        ASSERT_TRUE(prepared.refusal) << c.what;
        EXPECT_EQ(prepared.refusal->slot, c.slot) << c.what;
        EXPECT_EQ(prepared.refusal->path, c.path) << c.what;
        EXPECT_FALSE(prepared.job) << c.what;
    }
    EXPECT_EQ(RefusalText({Msg::kOutputIsInput, iso_}), ShownPath(iso_) + "\n" + CatalogueText(39));
    EXPECT_EQ(RefusalText({Msg::kBothPathsNeeded, ""}), CatalogueText(42));
}

TEST_F(PrepareJobTest, TheFormatComesFromTheChoiceOrTheExtension) {
    struct Case {
        int position;
        FormatCode format;
        const char* tool;
    };
    for (const Case& c : {Case{0, kFormatCso, "ciso"}, Case{1, kFormatDax, "daxcr"},
                          Case{2, kFormatJso, "jiso"}, Case{7, kFormatJso, "jiso"}}) {
        const JobPreparation prepared =
            PrepareJob(Compress(dir_.File("out"), c.position), options_);
        ASSERT_TRUE(prepared.job);
        EXPECT_EQ(prepared.job->formatCode, c.format);
        EXPECT_NE(prepared.job->commandLine.find(c.tool), std::string::npos);
    }
    options_.tool.useSkelda = true;
    const std::string cso = dir_.Write("game.CsO", "x");
    JobOrder order = Decompress(cso, dir_.File("back.iso"));
    order.level = 6;
    const JobPreparation back = PrepareJob(order, options_);
    ASSERT_TRUE(back.job);
    EXPECT_EQ(back.job->formatCode, kFormatCso);
    EXPECT_NE(back.job->commandLine.find("\"third party/skelda\" -dec "), std::string::npos);
    EXPECT_NE(back.job->commandLine.find(" -l6 "), std::string::npos);
}

TEST_F(PrepareJobTest, ArchivesOnlyWhereTheCallerTakesThem) {
    const std::string rar = dir_.Write("games.rar", "Rar!");
    JobOrder extract = Decompress(rar, dir_.File("game.iso"));
    const JobPreparation extraction = PrepareJob(extract, options_);
    ASSERT_TRUE(extraction.job);
    EXPECT_EQ(extraction.job->formatCode, kFormatRar);
    EXPECT_EQ(extraction.job->archiveMode, kArchiveExtract);

    // A listing writes nothing: its placeholder is neither asked about nor
    // checked for locks, even when a file of that name lies in the current folder.
    const fs::path cwd = fs::current_path();
    fs::current_path(dir_.path());
    dir_.Write("fakename", "someone's file");
    JobOrder list = Decompress(rar, "fakename");
    list.archiveMode = kArchiveList;
    JobEnvironment environment;
    environment.isLocked = [](const std::string& path) { return path == "fakename"; };
    const JobPreparation listing = PrepareJob(list, options_, environment);
    fs::current_path(cwd);
    ASSERT_TRUE(listing.job);
    EXPECT_EQ(listing.job->outputPath, "fakename");
    EXPECT_EQ(listing.job->archiveMode, kArchiveList);
    EXPECT_FALSE(listing.askOverwrite);

    extract.archivesAllowed = false;  // the batch
    EXPECT_EQ(Slot(PrepareJob(extract, options_)), Msg::kUnknownFormat);
}

TEST_F(PrepareJobTest, HighPriorityOnlyWhenAllowed) {
    JobOrder order = Compress(dir_.File("out.cso"));
    order.priorityPosition = 2;
    const JobPreparation gated = PrepareJob(order, options_);
    EXPECT_EQ(gated.priorityPosition, 1);
    EXPECT_EQ(gated.job->commandLine.rfind("sluv 32 ", 0), 0u);
    options_.allowHighPriority = true;
    const JobPreparation high = PrepareJob(order, options_);
    EXPECT_EQ(high.priorityPosition, 2);
    EXPECT_EQ(high.job->commandLine.rfind("sluv 128 ", 0), 0u);
    order.priorityPosition = 0;
    EXPECT_EQ(PrepareJob(order, options_).job->commandLine.rfind("sluv 64 ", 0), 0u);
}

TEST_F(PrepareJobTest, FilesInUseAreRefusedWhateverTheirSpelling) {
    const std::string output = dir_.File("out.cso");
    JobEnvironment locked;
    locked.isLocked = [&](const std::string& path) { return path == output; };
    const JobPreparation refused = PrepareJob(Compress(output), options_, locked);
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->slot, Msg::kFileLocked);
    EXPECT_EQ(refused.refusal->path, output);
    EXPECT_NE(RefusalText(*refused.refusal).find(output), std::string::npos);
    EXPECT_EQ(refused.priorityPosition, 1) << "the gate was applied before";

    // A file one of our own jobs is using, named another way.
    fs::create_directory(dir_.File("sub"));
    JobEnvironment ours;
    ours.isLocked = [](const std::string&) { return false; };
    ours.pathsInUse = {dir_.path() + "/sub/../game.iso"};
    EXPECT_EQ(Slot(PrepareJob(Compress(output), options_, ours)), Msg::kFileLocked);

    // The same through the registry our runners fill, until the job's end.
    FilesInUse running;
    JobEnvironment registered;
    registered.isLocked = ours.isLocked;
    registered.filesInUse = &running;
    FilesInUse::Registration held = running.Register({dir_.path() + "/sub/../out.cso"});
    const JobPreparation busy = PrepareJob(Compress(output), options_, registered);
    ASSERT_TRUE(busy.refusal);
    EXPECT_EQ(busy.refusal->slot, Msg::kFileLocked);
    EXPECT_EQ(busy.refusal->path, output);
    held.Release();
    EXPECT_EQ(Slot(PrepareJob(Compress(output), options_, registered)), 0);

    JobOrder batch = Compress(output);
    batch.checksLocks = false;
    EXPECT_EQ(Slot(PrepareJob(batch, options_, locked)), 0);
}

TEST_F(PrepareJobTest, AnExistingOutputIsAskedAboutWhenTheOptionsSaySo) {
    const std::string output = dir_.Write("out.cso", "old");
    EXPECT_TRUE(PrepareJob(Compress(output), options_).askOverwrite);
    JobOrder batch = Compress(output);
    batch.mayAskOverwrite = false;
    EXPECT_FALSE(PrepareJob(batch, options_).askOverwrite);
    options_.askBeforeOverwrite = false;
    EXPECT_FALSE(PrepareJob(Compress(output), options_).askOverwrite);
    EXPECT_FALSE(PrepareJob(Compress(dir_.File("new.cso")), options_).askOverwrite);
}

TEST_F(PrepareJobTest, TheInputSizeIsCountedInWholeMebibytes) {
    const std::string big = dir_.File("big.iso");
    const int fd = open(big.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 3 * 1048576 + 5), 0);
    close(fd);
    JobOrder order = Compress(dir_.File("big.cso"));
    order.input = big;
    EXPECT_EQ(PrepareJob(order, options_).job->inputSizeMiB, 3);
}

}  // namespace
}  // namespace ostrel
