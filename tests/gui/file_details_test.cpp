// The details window with the real crc32 tool: opened from the Decompression
// page's link and the Batch list's menu, it shows the file's facts, the PSP
// verdict in colour and the answer of its check, which can be stopped.
#include <signal.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/batch/files.h"
#include "app/batch/page.h"
#include "batch/batch_list.h"
#include "devices/widgets/file_details_window.h"
#include "i18n/messages.h"
#include "shell_fixture.h"
#include "support/iso_image.h"
#include "support/tool_run.h"
#include "ui/widgets/gauge.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

const std::string kFakeTool = std::string(OSTREL_TEST_HELPERS_DIR) + "/fake-tool";
const std::string kCrc32 = std::string(OSTREL_TEST_TOOL_DIR) + "/crc32";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileDetailsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
        UseTool(kCrc32);
        WriteSettings("0 0 0  tovesk3  \n");
        Start();
        ASSERT_FALSE(shell_->terminating);
        dialogs_.messages.clear();
        iso_ = WriteIsoImage(folder_.File("game.iso"), PspDiscEntries()).path;
    }

    void UseTool(const std::string& target) const {
        const std::string tool = folder_.File("third party/crc32");
        fs::remove(tool);
        fs::create_symlink(target, tool);
    }

    std::string Pack(const std::string& tool, std::vector<std::string> args,
                     const std::string& name) const {
        const std::string output = folder_.File(name);
        args.push_back(output);
        const ToolRun run = RunTool(std::string(OSTREL_TEST_TOOL_DIR) + "/" + tool, args);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return output;
    }

    TF_Details& Details() const { return *shell_->F_Details; }

    void OpenFromDecompressionPage(const std::string& path) const {
        Main().Controls().decompression.job.input.edit->setText(QString::fromStdString(path));
        QTest::mouseClick(Main().Controls().decompression.inputDetails, Qt::LeftButton);
    }

    // Presses Check and waits for the answer (or 20 s).
    void CheckAndWait() const {
        Details().CheckButton()->click();
        EXPECT_TRUE(Details().Checking());
        (void)QTest::qWaitFor([this] { return !Details().Checking(); }, 20000);
    }

    static std::string Text(const QLabel* label) { return label->text().toStdString(); }

    std::string iso_;
};

TEST_F(FileDetailsTest, TheLinkShowsTheFactsTheVerdictInColourAndTheChecksAnswer) {
    const std::string cso = Pack("ciso", {"9", iso_}, "game.cso");
    // An index entry that points past the end: the index alone shows it.
    std::string bytes = ReadFile(cso);
    const std::uint32_t past = static_cast<std::uint32_t>(bytes.size() + 4096);
    std::memcpy(bytes.data() + 0x18 + 5 * 4, &past, 4);
    const std::string damaged = folder_.Write("damaged.cso", bytes);
    const std::string nc = Pack("daxcr", {"-l9", "-v", iso_}, "nc.dax");

    const auto name = [](int line) { return LineField(CatalogueText(Msg::kFactNames), line); };
    const struct {
        std::string path;
        bool plays;
        std::vector<std::string> values;  // shown beside the names
        std::string rule;                 // the first rule shown, or none
        std::string answer;               // the first line of the check's answer
    } cases[] = {
        {cso, true, {" : CSO", " : CISO 1"}, "", "The file is intact. CRC32 of the image: "},
        {damaged,
         false,
         {" : " + CatalogueText(Msg::kDamaged), "Block 4-5: the index points past"},
         "",
         "The file is damaged: 2 blocks do not read."},
        {nc, false, {" : DAX"}, "NC areas: the PSP misreads", "The file is intact."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        OpenFromDecompressionPage(c.path);
        ASSERT_TRUE(Details().isVisible());
        EXPECT_NE(Text(Details().FileLabel()).find(fs::path(c.path).filename().string()),
                  std::string::npos);
        EXPECT_EQ(LineField(Text(Details().Names()), 0), name(0));
        for (const std::string& value : c.values) {
            EXPECT_NE(Text(Details().Values()).find(value), std::string::npos)
                << value << "\n"
                << Text(Details().Values());
        }
        EXPECT_EQ(Text(Details().Verdict()),
                  CatalogueText(c.plays ? Msg::kPlaysOnPspYes : Msg::kPlaysOnPspNo));
        const QColor colour = Details().Verdict()->palette().color(QPalette::WindowText);
        EXPECT_EQ(colour.green() > colour.red(), c.plays) << colour.name().toStdString();
        if (!c.rule.empty()) {
            EXPECT_EQ(Text(Details().Rules()).rfind(c.rule, 0), 0u) << Text(Details().Rules());
        }
        EXPECT_TRUE(Details().CheckButton()->isEnabled());
        CheckAndWait();
        EXPECT_EQ(Text(Details().CheckLabel()).rfind(c.answer, 0), 0u)
            << Text(Details().CheckLabel());
        EXPECT_EQ(Details().Gauge()->Progress(), 100);
        EXPECT_EQ(Details().CheckButton()->text().toStdString(), CaptionText(Msg::kCheck));
    }
    // An ISO has its volume, title and ID, and nothing to check.
    OpenFromDecompressionPage(iso_);
    EXPECT_EQ(LineField(Text(Details().Values()), 0), " : ISO");
    EXPECT_NE(Text(Details().Names()).find(name(17)), std::string::npos) << "Volume";
    EXPECT_FALSE(Details().CheckButton()->isEnabled());
    EXPECT_FALSE(Details().Verdict()->isVisibleTo(&Details()));
    // A file the tool cannot read says why.
    OpenFromDecompressionPage(folder_.File("missing.cso"));
    EXPECT_NE(Text(Details().Verdict()).find("No such file"), std::string::npos)
        << Text(Details().Verdict());
    EXPECT_FALSE(Details().CheckButton()->isEnabled());
    OpenFromDecompressionPage("");
    EXPECT_NE(Text(Details().Verdict()).find("No such file"), std::string::npos)
        << "an empty input says why too";
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(FileDetailsTest, TheCheckCanBeStoppedAndItsToolEnds) {
    const std::string cso = Pack("ciso", {"9", iso_}, "game.cso");
    // The real tool for the facts; for the check, one that runs until ended.
    const std::string pidFile = folder_.File("check.pid");
    const std::string script =
        folder_.Write("crc32-slow", "#!/bin/sh\nif [ \"$1\" = --check ]; then exec \"" + kFakeTool +
                                        "\" pidfile \"" + pidFile + "\" hang; fi\nexec \"" +
                                        kCrc32 + "\" \"$@\"\n");
    fs::permissions(script, fs::perms::owner_all);
    UseTool(script);
    OpenFromDecompressionPage(cso);
    ASSERT_EQ(Text(Details().Verdict()), CatalogueText(Msg::kPlaysOnPspYes));

    Details().CheckButton()->click();
    ASSERT_TRUE(Details().Checking());
    EXPECT_TRUE(Details().Gauge()->isVisibleTo(&Details()));
    EXPECT_EQ(Text(Details().CheckLabel()), CatalogueText(Msg::kChecking));
    EXPECT_EQ(Details().CheckButton()->text().toStdString(), CaptionText(Msg::kCheckStop));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return fs::exists(pidFile) && fs::file_size(pidFile) > 0; }, 10000));
    const pid_t pid = std::stoi(ReadFile(pidFile));

    Details().CheckButton()->click();  // now Stop
    EXPECT_FALSE(Details().Checking());
    EXPECT_EQ(Text(Details().CheckLabel()), CatalogueText(Msg::kCheckStopped));
    EXPECT_EQ(Details().CheckButton()->text().toStdString(), CaptionText(Msg::kCheck));
    EXPECT_NE(::kill(pid, 0), 0) << "the check's tool is gone";
    // Nothing the ended check might still have queued changes the window.
    QApplication::processEvents();
    EXPECT_EQ(Text(Details().CheckLabel()), CatalogueText(Msg::kCheckStopped));

    // Closing the window stops a running check too.
    fs::remove(pidFile);
    Details().CheckButton()->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return fs::exists(pidFile) && fs::file_size(pidFile) > 0; }, 10000));
    const pid_t second = std::stoi(ReadFile(pidFile));
    Details().CloseButton()->click();
    EXPECT_FALSE(Details().isVisible());
    EXPECT_FALSE(Details().Checking());
    EXPECT_NE(::kill(second, 0), 0);
}

TEST_F(FileDetailsTest, TheBatchListsMenuOpensTheEntryItWasOpenedOn) {
    const std::string cso = Pack("ciso", {"9", iso_}, "game.cso");
    shell_->batch->Files().List().Append({iso_, cso});
    QListView* list = Main().Controls().batch.files;
    QAction* details = Main().Controls().batch.details;
    QMenu* menu = Main().Controls().batch.menu;
    list->show();
    QApplication::processEvents();

    // Off the entries the item is off.
    emit list->customContextMenuRequested(QPoint(5, list->viewport()->height() - 2));
    EXPECT_FALSE(details->isEnabled());
    menu->close();

    emit list->customContextMenuRequested(list->visualRect(list->model()->index(1, 0)).center());
    ASSERT_TRUE(details->isEnabled());
    menu->close();
    details->trigger();
    ASSERT_TRUE(Details().isVisible());
    EXPECT_EQ(Details().FileLabel()->toolTip().toStdString(), cso);
    EXPECT_EQ(LineField(Text(Details().Values()), 0), " : CSO");
    EXPECT_EQ(details->text().toStdString(), CaptionText(Msg::kDetails));
}

}  // namespace
}  // namespace ostrel::test
