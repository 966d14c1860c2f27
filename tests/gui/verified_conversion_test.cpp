// A finished conversion read back before its input may go, in the program's
// own windows with the real relay and tools: the delete boxes of both pages
// and the Compression page's "Verify file when completed".
#include <zlib.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/job_pages/pair.h"
#include "engine/conversion_check.h"
#include "engine/widgets/result_window.h"
#include "i18n/messages.h"
#include "platform/paths.h"
#include "settings/own_settings.h"
#include "shell_fixture.h"
#include "support/iso_image.h"
#include "support/recording_system_actions.h"
#include "ui/widgets/picture_button.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

std::string CrcOfFile(const std::string& path) {
    const std::string bytes = ReadFile(path);
    return CrcText(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()))));
}

class VerifiedConversionTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallRealTools();
        Start();
        ASSERT_FALSE(shell_->terminating);
        // Deletions for good and unasked, so that a test sees the file go.
        Controls().options.confirmDelete->setChecked(false);
        Controls().options.deleteForGood->setChecked(true);
        dialogs_.messages.clear();
    }

    MainFormControls& Controls() const { return Main().Controls(); }
    JobPages& Jobs() const { return *shell_->jobs; }

    // A stand-in for a tool: a shell script with the given body.
    void ReplaceTool(const char* tool, const std::string& body) const {
        const std::string path = folder_.File(std::string("third party/") + tool);
        fs::remove(path);
        std::ofstream(path) << "#!/bin/sh\n" << body;
        fs::permissions(path, fs::perms::owner_all);
    }

    IsoImage SmallImage(const std::string& name, std::uint32_t seed = 1) const {
        const IsoEntry entries[] = {
            IsoEntry::Filled("PSP_GAME/SYSDIR/EBOOT.BIN", 300000, IsoFill::kText, seed),
            IsoEntry::Filled("PSP_GAME/USRDIR/MOVIE/OP.PMF", 200000, IsoFill::kRandom, seed),
            IsoEntry::Filled("PSP_GAME/USRDIR/DATA.BIN", 150000, IsoFill::kZeros, seed),
        };
        return WriteIsoImage(data_.File(name), entries);
    }

    // Runs `start`, then the event loop until the page's job has been handled
    // to its end; the result window is read and closed when it shows.
    void RunJob(SingleJobPage& page, const std::function<void()>& start) {
        QEventLoop loop;
        bool ended = false;
        const auto connection = QObject::connect(&page, &SingleJobPage::jobEnded, [&] {
            ended = true;
            loop.quit();
        });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            TF_Results& results = *shell_->F_Results;
            if (results.isVisible()) {
                resultNames = results.Label1()->text().toStdString();
                resultValues = results.Label2()->text().toStdString();
                results.Button1()->click();
            }
        });
        poll.start(20);
        QTimer::singleShot(0, [&] {
            start();
            if (page.Job() == nullptr) {
                ended = true;
                loop.quit();
            }
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(connection);
        ASSERT_TRUE(ended) << "the job did not end";
    }

    void Compress(const std::string& input, const std::string& output, int format) {
        resultNames.clear();
        resultValues.clear();
        Controls().compression.format->setCurrentIndex(format);
        Controls().compression.job.input.edit->setText(QString::fromStdString(input));
        Controls().compression.job.output.edit->setText(QString::fromStdString(output));
        RunJob(Jobs().Compression(), [&] { Jobs().Compression().Go(); });
    }

    void Decompress(const std::string& input, const std::string& output) {
        resultNames.clear();
        resultValues.clear();
        Controls().decompression.job.input.edit->setText(QString::fromStdString(input));
        Controls().decompression.job.output.edit->setText(QString::fromStdString(output));
        RunJob(Jobs().Decompression(), [&] { Jobs().Decompression().Go(); });
    }

    // The result window's check line (its fifth) and the ones under it.
    std::string CheckName() const { return LineField(resultNames, 4); }
    std::string CheckValue(int line = 0) const { return LineField(resultValues, 4 + line); }

    static std::string Verified(const std::string& crc) {
        return " : " + ReplaceAll(CatalogueText(Msg::kVerified), "%s", crc + " = " + crc);
    }

    TempDir data_;
    RecordingSystemActions system_;
    std::string resultNames;
    std::string resultValues;
};

TEST_F(VerifiedConversionTest, TheInputGoesOnlyOnceItsOutputHasBeenReadBack) {
    // Compression, for every format: the ISO goes, the result says verified.
    const char* const extensions[] = {".cso", ".dax", ".jso"};
    for (int format = 0; format < 3; ++format) {
        SCOPED_TRACE(extensions[format]);
        const IsoImage image = SmallImage("game.iso");
        const std::string crc = CrcOfFile(image.path);
        const std::string packed = data_.File(std::string("game") + extensions[format]);
        Controls().compression.job.deleteInput->setChecked(true);
        Compress(image.path, packed, format);
        EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
        EXPECT_FALSE(fs::exists(image.path)) << "the verified input is deleted";
        EXPECT_EQ(CheckName(), CatalogueText(Msg::kVerification)) << resultNames;
        EXPECT_EQ(CheckValue(), Verified(crc)) << resultValues;

        // And back: the container goes once the ISO has been read back.
        const std::string back = data_.File("game.iso");
        Controls().decompression.job.deleteInput->setChecked(true);
        Decompress(packed, back);
        EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
        EXPECT_FALSE(fs::exists(packed));
        EXPECT_EQ(CrcOfFile(back), crc);
        EXPECT_EQ(CheckValue(), Verified(crc)) << resultValues;
        fs::remove(back);
    }
    EXPECT_TRUE(Controls().compression.job.go->isEnabledTo(&Main()));
}

TEST_F(VerifiedConversionTest, TheDeletionQuestionComesOnceThePageNoLongerSaysItIsVerifying) {
    // A page that still said "Verifying the output..." beside the question
    // would ask to delete a file whose check seems to be running.
    const IsoImage image = SmallImage("game.iso");
    Controls().options.confirmDelete->setChecked(true);
    Controls().compression.job.deleteInput->setChecked(true);
    dialogs_.answer = kResultYes;
    std::vector<std::string> shown;
    dialogs_.whileOpen = [&] {
        shown.push_back(Controls().compression.job.remaining->text().toStdString());
    };
    Compress(image.path, data_.File("game.cso"), 0);
    dialogs_.whileOpen = nullptr;
    ASSERT_EQ(shown.size(), 1u) << "one deletion question";
    EXPECT_NE(shown.front(), CatalogueText(Msg::kVerifying));
    EXPECT_FALSE(fs::exists(image.path));
}

TEST_F(VerifiedConversionTest, TheVerifyBoxChecksWithoutDeletingAndNoBoxNoCheck) {
    const IsoImage image = SmallImage("game.iso");
    Controls().compression.verify->setChecked(true);
    Compress(image.path, data_.File("game.cso"), 0);
    EXPECT_TRUE(fs::exists(image.path));
    EXPECT_EQ(CheckValue(), Verified(CrcOfFile(image.path))) << resultValues;
    EXPECT_EQ(LineField(Controls().compression.job.remaining->text().toStdString(), 0),
              LineField(CatalogueText(Msg::kSummaryNames), 4) + ": " +
                  LineField(resultValues, 3).substr(3))
        << "the elapsed time replaces the check's progress text";

    // Neither box: the result window has its four lines and the PSP verdict only.
    Controls().compression.verify->setChecked(false);
    Compress(image.path, data_.File("again.cso"), 0);
    EXPECT_EQ(resultNames,
              CatalogueText(Msg::kCompressionResults) + "\n" + CatalogueText(Msg::kPlaysOnPsp));
}

TEST_F(VerifiedConversionTest, AnOutputThatIsNotTheInputsImageKeepsTheInputAndFails) {
    // A compressor that writes a perfectly valid CSO, of another image.
    const IsoImage image = SmallImage("game.iso", 1);
    const IsoImage other = SmallImage("other.iso", 2);
    ReplaceTool("ciso", "exec '" + std::string(OSTREL_TEST_TOOL_DIR) + "/ciso' \"$1\" '" +
                            other.path + "' \"$3\"\n");
    Controls().compression.job.deleteInput->setChecked(true);
    Controls().compression.job.sendToPsp->setChecked(false);
    Controls().compression.job.after->setCurrentIndex(1);  // the screen saver
    system_.calls.clear();
    Compress(image.path, data_.File("game.cso"), 0);
    EXPECT_TRUE(fs::exists(image.path)) << "a mismatch never deletes the input";
    const std::string crcs = CrcOfFile(image.path) + " \u2260 " + CrcOfFile(other.path);
    EXPECT_EQ(CheckValue(), " : " + ReplaceAll(CatalogueText(Msg::kVerifyMismatch), "%s", crcs));
    EXPECT_EQ(CheckValue(1), "   " + CatalogueText(Msg::kInputKept));
    EXPECT_TRUE(system_.calls.empty()) << "a failed task runs no completion action";

    // A decompressor that writes a damaged image: the container stays.
    const std::string cso = data_.File("good.cso");
    ASSERT_EQ(std::system(("'" + std::string(OSTREL_TEST_TOOL_DIR) + "/ciso' 9 '" + image.path +
                           "' '" + cso + "' >/dev/null")
                              .c_str()),
              0);
    ReplaceTool("ciso", "head -c 4096 '" + image.path + "' > \"$3\"\n");
    Controls().decompression.job.deleteInput->setChecked(true);
    Decompress(cso, data_.File("back.iso"));
    EXPECT_TRUE(fs::exists(cso));
    EXPECT_EQ(CheckValue(1), "   " + CatalogueText(Msg::kInputKept));
}

TEST_F(VerifiedConversionTest, ALossySkeldaCompressionIsCheckedForWhatItPromises) {
    // Videos not written: the output holds the image with their sectors zeroed.
    Controls().options.skelda->setChecked(true);
    Controls().options.skeldaVideo.notWritten->setChecked(true);
    const IsoImage image = SmallImage("game.iso");
    std::string promised = ReadFile(image.path);
    const IsoPlacedFile& video = image.File("PSP_GAME/USRDIR/MOVIE/OP.PMF");
    std::fill_n(promised.begin() + std::ptrdiff_t{video.first_sector} * 2048,
                std::ptrdiff_t{video.sector_count} * 2048, '\0');
    const std::string crc = CrcText(static_cast<std::uint32_t>(crc32(
        0, reinterpret_cast<const Bytef*>(promised.data()), static_cast<uInt>(promised.size()))));
    Controls().compression.job.deleteInput->setChecked(true);
    Controls().compression.job.after->setCurrentIndex(1);  // the screen saver
    system_.calls.clear();
    Compress(image.path, data_.File("game.cso"), 0);
    EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
    EXPECT_EQ(CheckValue(),
              " : " + ReplaceAll(CatalogueText(Msg::kVerifiedLostAreas), "%s", crc + " = " + crc))
        << resultValues;
    EXPECT_FALSE(fs::exists(image.path)) << "what was promised was written: the input goes";
    EXPECT_NE(std::find(system_.calls.begin(), system_.calls.end(), "screensaver on"),
              system_.calls.end())
        << "and the completion action follows";
}

TEST_F(VerifiedConversionTest, AnOutputThatCannotBeReadBackKeepsTheInputWithTheReason) {
    // The tool says it succeeded, but its "CSO" is no CSO at all.
    ReplaceTool("ciso", "echo 'not a container' > \"$3\"\n");
    const IsoImage image = SmallImage("game.iso");
    Controls().compression.job.deleteInput->setChecked(true);
    Compress(image.path, data_.File("game.cso"), 0);
    EXPECT_TRUE(fs::exists(image.path));
    EXPECT_EQ(CheckValue(), " : " + CatalogueText(Msg::kVerifyFailed));
    EXPECT_NE(CheckValue(1).find("not a CSO, DAX or JSO file"), std::string::npos) << resultValues;
    EXPECT_EQ(CheckValue(2), "   " + CatalogueText(Msg::kInputKept));
}

TEST_F(VerifiedConversionTest, ClosingTheProgramDuringTheCheckDeletesNothing) {
    // A check that would never end by itself.
    ReplaceTool("crc32", "exec sleep 30\n");
    const IsoImage image = SmallImage("game.iso");
    Controls().compression.job.deleteInput->setChecked(true);
    Controls().options.killBeforeQuit->setChecked(true);
    Controls().compression.format->setCurrentIndex(0);
    Controls().compression.job.input.edit->setText(QString::fromStdString(image.path));
    Controls().compression.job.output.edit->setText(QString::fromStdString(data_.File("g.cso")));
    SingleJobPage& page = Jobs().Compression();
    page.Go();
    for (int i = 0; i < 1000 && !page.Verifying(); ++i) {
        QTest::qWait(10);
    }
    ASSERT_TRUE(page.Verifying());
    EXPECT_EQ(Controls().compression.job.remaining->text().toStdString(),
              CatalogueText(Msg::kVerifying));
    EXPECT_FALSE(Controls().compression.job.go->isEnabledTo(&Main()));
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(Main().close()) << "nothing runs: the window closes at once";
    shell_.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_TRUE(fs::exists(image.path));
}

TEST_F(VerifiedConversionTest, TheVerifyBoxIsKeptBesideVornIniWhichKeepsItsLines) {
    EXPECT_FALSE(Controls().compression.verify->isChecked()) << "off by default";
    Controls().compression.verify->setChecked(true);
    EXPECT_TRUE(Main().close());
    shell_.reset();
    std::ifstream vorn(SettingsFile());
    int lines = 0;
    for (std::string line; std::getline(vorn, line);) {
        ++lines;
    }
    EXPECT_EQ(lines, 94);
    EXPECT_TRUE(LoadOwnSettings(folder_.File("ostrel.ini")).verifyCompression);
    EXPECT_NE(ReadFile(folder_.File("ostrel.ini")).find("[Compression]\nVerify=true"),
              std::string::npos)
        << ReadFile(folder_.File("ostrel.ini"));

    Start();
    EXPECT_TRUE(Controls().compression.verify->isChecked());
}

}  // namespace
}  // namespace ostrel::test
