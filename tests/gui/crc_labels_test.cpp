// The "Calculate CRC" links of the job pages, with the real crc32 tool.
#include "devices/widgets/crc_labels.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/job_pages/drops.h"
#include "app/job_pages/pair.h"
#include "app/periphery.h"
#include "i18n/messages.h"
#include "shell_fixture.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

class CrcLinksTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
        UseTool(std::string(OSTREL_TEST_TOOL_DIR) + "/crc32");
        WriteSettings("0 0 0  tovesk3  \n");
        Start();
        ASSERT_FALSE(shell_->terminating);
        dialogs_.messages.clear();
    }

    void UseTool(const std::string& target) const {
        const std::string tool = folder_.File("third party/crc32");
        fs::remove(tool);
        fs::create_symlink(target, tool);
    }

    std::string Script(const std::string& name, const std::string& body) const {
        const std::string path = folder_.Write(name, "#!/bin/sh\n" + body);
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }

    const JobPageControls& Page(bool compression) const {
        return compression ? Main().Controls().compression.job
                           : Main().Controls().decompression.job;
    }

    static void Click(QLabel* label) { QTest::mouseClick(label, Qt::LeftButton); }

    // Waits until the label shows a checksum line (or 5 s pass).
    static std::string Answer(QLabel* label) {
        (void)QTest::qWaitFor([label] { return label->text().startsWith("CRC32: "); }, 5000);
        return label->text().toStdString();
    }
};

TEST_F(CrcLinksTest, TheFourLinksLookAndActLikeLinks) {
    const std::string file = folder_.Write("game.iso", "123456789");
    for (const bool compression : {true, false}) {
        for (const bool input : {true, false}) {
            const JobPageControls& page = Page(compression);
            QLabel* link = input ? page.inputCrc : page.outputCrc;
            QLineEdit* edit = input ? page.input.edit : page.output.edit;
            SCOPED_TRACE(link->objectName().toStdString());
            EXPECT_EQ(link->text().toStdString(), CatalogueText(Msg::kCalculateCrc));
            EXPECT_EQ(link->property("tag").toInt(), 1);
            EXPECT_TRUE(link->font().underline());
            EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_EQ(link->focusPolicy(), Qt::StrongFocus);
            edit->setText(QString::fromStdString(file));
            const int oneLine = link->sizeHint().height();
            Click(link);
            EXPECT_EQ(Answer(link), "CRC32: CBF43926");
            EXPECT_EQ(link->sizeHint().height(), oneLine) << "the answer stays on one line";
        }
    }
}

TEST_F(CrcLinksTest, InputAndOutputRunSideBySideEachInItsOwnLink) {
    const JobPageControls& page = Page(true);
    page.input.edit->setText(QString::fromStdString(folder_.Write("in.iso", "123456789")));
    page.output.edit->setText(QString::fromStdString(
        folder_.Write("out.cso", "The quick brown fox jumps over the lazy dog")));
    Click(page.inputCrc);
    Click(page.outputCrc);
    EXPECT_EQ(Answer(page.inputCrc), "CRC32: CBF43926");
    EXPECT_EQ(Answer(page.outputCrc), "CRC32: 414FA339");
}

TEST_F(CrcLinksTest, ASecondClickStartsOverWithTheNewPath) {
    // The first file's check never ends; the second is quick.
    const std::string real = std::string(OSTREL_TEST_TOOL_DIR) + "/crc32";
    UseTool(Script("crc32-slow-first",
                   "case \"$1\" in *slow*) exec sleep 30;; esac\nexec '" + real + "' \"$@\"\n"));
    const JobPageControls& page = Page(false);
    CrcLabels& links = shell_->periphery->Crc();
    page.input.edit->setText(QString::fromStdString(folder_.Write("slow.iso", "slow")));
    Click(page.inputCrc);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page.inputCrc->text().contains("Please wait"); }, 2000));
    EXPECT_TRUE(links.Running(page.inputCrc));
    page.input.edit->setText(QString::fromStdString(folder_.Write("fast.iso", "123456789")));
    Click(page.inputCrc);
    EXPECT_EQ(Answer(page.inputCrc), "CRC32: CBF43926");
    QTest::qWait(300);
    EXPECT_EQ(page.inputCrc->text().toStdString(), "CRC32: CBF43926")
        << "the older check stays out";
    EXPECT_FALSE(links.Running(page.inputCrc));
}

TEST_F(CrcLinksTest, AChangedPathTakesTheChecksumAway) {
    // A checksum left beside another path passes for that file's.
    Main().setEnabled(true);
    Main().show();
    QApplication::processEvents();
    const std::string file = folder_.Write("game.iso", "123456789");
    const std::string other = folder_.Write("other.iso", "other");
    const std::string caption = CatalogueText(Msg::kCalculateCrc);
    struct Case {
        const char* how;
        bool compression;
        bool input;
        std::function<void(QLineEdit*)> change;
    };
    const Case cases[] = {
        {"typed", true, true, [](QLineEdit* edit) { QTest::keyClicks(edit, "x"); }},
        {"dropped", false, false,
         [&](QLineEdit* edit) {
             Main().PC_Principal()->setCurrentIndex(1);
             shell_->jobs->Drops().Drop({QString::fromStdString(other)},
                                        edit->mapToGlobal(edit->rect().center()));
             ASSERT_EQ(edit->text().toStdString(), other);
         }},
        {"proposed with a new input", true, false,
         [&](QLineEdit*) { Page(true).input.edit->setText(QString::fromStdString(other)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const JobPageControls& page = Page(c.compression);
        QLabel* link = c.input ? page.inputCrc : page.outputCrc;
        QLineEdit* edit = c.input ? page.input.edit : page.output.edit;
        edit->setText(QString::fromStdString(file));
        Click(link);
        ASSERT_EQ(Answer(link), "CRC32: CBF43926");
        c.change(edit);
        EXPECT_EQ(link->text().toStdString(), caption);
        EXPECT_TRUE(link->toolTip().isEmpty());
    }

    // A check still running for the old path is ended; its answer never comes.
    UseTool(Script("crc32-never", "exec sleep 30\n"));
    const JobPageControls& page = Page(true);
    page.input.edit->setText(QString::fromStdString(file));
    Click(page.inputCrc);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page.inputCrc->text().contains("Please wait"); }, 2000));
    page.input.edit->setText(QString::fromStdString(other));
    EXPECT_FALSE(shell_->periphery->Crc().Running(page.inputCrc));
    EXPECT_EQ(page.inputCrc->text().toStdString(), caption);
}

TEST_F(CrcLinksTest, EscapeEndsARunningCheckAndLeavesAnAnswerAlone) {
    Main().show();
    const JobPageControls& page = Page(false);
    const std::string file = folder_.Write("game.iso", "123456789");
    page.output.edit->setText(QString::fromStdString(file));
    page.outputCrc->setFocus();
    Click(page.outputCrc);
    ASSERT_EQ(Answer(page.outputCrc), "CRC32: CBF43926");
    QTest::keyClick(page.outputCrc, Qt::Key_Escape);
    EXPECT_EQ(page.outputCrc->text().toStdString(), "CRC32: CBF43926");

    UseTool(Script("crc32-never", "exec sleep 30\n"));
    Click(page.outputCrc);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page.outputCrc->text().contains("Please wait"); }, 2000));
    page.outputCrc->setFocus();
    QTest::keyClick(page.outputCrc, Qt::Key_Escape);
    EXPECT_FALSE(shell_->periphery->Crc().Running(page.outputCrc));
    EXPECT_EQ(page.outputCrc->text().toStdString(), CatalogueText(Msg::kCalculateCrc));
}

TEST_F(CrcLinksTest, AMissingFileSaysSoAndTheKeyboardStartsACheck) {
    const JobPageControls& page = Page(true);
    const std::string missing = folder_.File("nothing-here.iso");
    page.input.edit->setText(QString::fromStdString(missing));
    Main().show();
    page.inputCrc->setFocus();
    QTest::keyClick(page.inputCrc, Qt::Key_Space);
    const std::string answer = Answer(page.inputCrc);
    EXPECT_TRUE(answer.starts_with("CRC32: No such file or directory: ")) << answer;
    // A long path is cut short in the link and whole in its tip.
    EXPECT_EQ(page.inputCrc->toolTip().toStdString(),
              "CRC32: No such file or directory: " + missing);
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(CrcLinksTest, AToolThatCannotStartSaysWhichFileIsMissing) {
    fs::remove(folder_.File("third party/crc32"));
    const JobPageControls& page = Page(true);
    page.input.edit->setText(QString::fromStdString(folder_.Write("game.iso", "x")));
    Click(page.inputCrc);
    EXPECT_EQ(Answer(page.inputCrc), "CRC32: ");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialogs_.messages.empty(); }, 2000));
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_NE(dialogs_.messages[0].find("third party/crc32"), std::string::npos);
}

}  // namespace
}  // namespace ostrel::test
