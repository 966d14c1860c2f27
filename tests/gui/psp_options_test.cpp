// The PSP controls of the Options page against volumes the tests mount in
// a fake mount table: the drive chooser, the detection and its messages, the
// folder's colour, and a finished job's copy into the PSP's ISO folder.
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>

#include "app/job_pages/pair.h"
#include "app/options/psp.h"
#include "devices/widgets/drive_chooser.h"
#include "devices/widgets/drive_combo.h"
#include "engine/widgets/result_window.h"
#include "shell_fixture.h"
#include "support/fake_volumes.h"
#include "support/iso_image.h"
#include "support/qstring_print.h"
#include "ui/readable_colour.h"
#include "ui/widgets/skin_palette.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

class PspOptionsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallRealTools();
        WriteSettings("0 0 0\n");
        Start();
        ASSERT_FALSE(shell_->terminating);
        shell_->psp->SetDriveSources(volumes_.Sources());
        dialogs_.messages.clear();
    }

    OptionsPageControls& O() const { return Main().Controls().options; }
    TF_Drive& Chooser() const { return *shell_->F_Drive; }
    QTableWidget* Grid() const { return Chooser().StringGrid1(); }
    QString PspFolder() const { return O().pspIsoFolder.edit->text(); }
    QColor FolderColour() const { return O().pspIsoFolder.edit->palette().color(QPalette::Base); }

    // A removable volume with the given entries at its root ("x/" a folder).
    std::string Stick(const std::string& name, std::initializer_list<std::string> entries = {},
                      const std::string& disk = {}) {
        const std::string root = volumes_.Add(FakeVolume(name).Disk(disk));
        for (const std::string& entry : entries) {
            if (entry.back() == '/') {
                fs::create_directories(root + "/" + entry);
            } else {
                mounts_.Write("media/" + name + "/" + entry, "");
            }
        }
        return root;
    }

    // Opens the drop-down as a click would.
    void OpenDropDown() const {
        Main().show();
        O().pspDrive->showPopup();
        QApplication::processEvents();
    }

    void ClickGridRow(int row) const {
        const QRect cell = Grid()->visualItemRect(Grid()->item(row, 0));
        QTest::mousePress(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    TempDir mounts_;
    FakeVolumes volumes_{mounts_};
};

TEST_F(PspOptionsTest, TheChooserListsSixVolumesAndTakesTheOneClicked) {
    std::vector<std::string> roots;
    for (const char* name : {"f", "a", "e", "c", "b", "d"}) {
        roots.push_back(Stick(name));
    }
    std::sort(roots.begin(), roots.end());
    OpenDropDown();
    ASSERT_TRUE(Chooser().isVisible());
    ASSERT_EQ(Grid()->rowCount(), 7);
    EXPECT_EQ(Grid()->columnCount(), 8);
    EXPECT_EQ(Grid()->item(0, 0)->text(), "Drive");
    EXPECT_EQ(Grid()->item(0, 4)->text(), "Drive Type");
    EXPECT_EQ(Grid()->item(1, 4)->text(), "Removable Disk");
    EXPECT_EQ(Grid()->item(1, 5)->text(), "Ready");
    ASSERT_EQ(O().pspDrive->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(O().pspDrive->itemText(i), Q(roots[i]));
        EXPECT_EQ(Grid()->item(i + 1, 0)->text(), Q(roots[i]));
    }
    // Room for the header and five volumes, the sixth behind the scroll bar.
    EXPECT_EQ(Grid()->height(), 19 * 6);
    EXPECT_TRUE(Grid()->verticalScrollBar()->maximum() > 0);
    // Under the drop-down, as far as the screen allows.
    const QRect screen = O().pspDrive->screen()->availableGeometry();
    const QPoint below = O().pspDrive->mapToGlobal(QPoint(0, O().pspDrive->height()));
    EXPECT_TRUE(screen.contains(Chooser().frameGeometry())) << "on the screen";
    if (screen.contains(QRect(below, Chooser().size()))) {
        EXPECT_EQ(Chooser().pos(), below);
    }

    // Hovering selects the row under the mouse, the header never.
    QTest::mouseMove(Grid()->viewport(), Grid()->visualItemRect(Grid()->item(3, 1)).center());
    EXPECT_EQ(Grid()->currentRow(), 3);
    QTest::mouseMove(Grid()->viewport(), Grid()->visualItemRect(Grid()->item(0, 1)).center());
    EXPECT_EQ(Grid()->currentRow(), 3);
    ClickGridRow(0);
    EXPECT_TRUE(Chooser().isVisible()) << "the header chooses nothing";

    ClickGridRow(3);
    EXPECT_FALSE(Chooser().isVisible());
    EXPECT_EQ(O().pspDrive->currentIndex(), 2);
    EXPECT_EQ(PspFolder(), Q(roots[2] + "/ISO/"));
}

TEST_F(PspOptionsTest, AChooserWiderThanTheScreenNarrowsItsMountPoints) {
    const std::string root = Stick(std::string(150, 'w'));
    OpenDropDown();
    ASSERT_TRUE(Chooser().isVisible());
    const QRect screen = O().pspDrive->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(Chooser().frameGeometry()));
    EXPECT_EQ(Grid()->item(1, 0)->text(), Q(root));
    EXPECT_LT(Grid()->columnWidth(0), Grid()->fontMetrics().horizontalAdvance(Q(root)));
    // The other columns keep their room.
    EXPECT_GE(Grid()->columnWidth(4), Grid()->fontMetrics().horizontalAdvance("Removable Disk"));
    ClickGridRow(1);
    EXPECT_EQ(PspFolder(), Q(root + "/ISO/"));
}

TEST_F(PspOptionsTest, AClickElsewhereClosesTheChooser) {
    Stick("a");
    OpenDropDown();
    ASSERT_TRUE(Chooser().isVisible());
    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(-5, -5), QPointF(-5, -5), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Chooser(), &outside);
    EXPECT_FALSE(Chooser().isVisible());
    EXPECT_EQ(PspFolder(), "") << "nothing was chosen";
}

TEST_F(PspOptionsTest, AVolumeThatVanishedBeforeTheChoiceShowsAMissingFolder) {
    const std::string psp = Stick("psp", {"ISO/"});
    OpenDropDown();
    // Unplugged while the chooser shows it.
    volumes_.Remove(psp);
    fs::remove_all(psp);
    ClickGridRow(1);
    EXPECT_EQ(PspFolder(), Q(psp + "/ISO/"));
    EXPECT_EQ(FolderColour(), QColor::fromRgb(kMissingFolderColour));
    // A new skin recolours the edits; the missing folder stays marked.
    SkinColours skin;
    for (QColor* colour : {&skin.window, &skin.panel, &skin.gaugeEmpty, &skin.gaugeFull,
                           &skin.button, &skin.edit, &skin.text, &skin.link}) {
        *colour = QColor(0x20, 0x30, 0x40);
    }
    RecolourWindow(Main(), skin);
    EXPECT_EQ(FolderColour(), QColor::fromRgb(kMissingFolderColour));
    // Its text still reads on that colour.
    const QColor text = O().pspIsoFolder.edit->palette().color(QPalette::Text);
    EXPECT_GE(ContrastRatio({text.red(), text.green(), text.blue()},
                            {FolderColour().red(), FolderColour().green(), FolderColour().blue()}),
              kReadableContrast);
    // Opened again, the drop-down has lost it: no selection, no text.
    OpenDropDown();
    EXPECT_EQ(O().pspDrive->count(), 0);
    EXPECT_EQ(O().pspDrive->currentText(), "");
    EXPECT_EQ(Grid()->rowCount(), 1);
}

TEST_F(PspOptionsTest, TheChosenDriveSurvivesTheRebuildingOfTheList) {
    Stick("a");
    const std::string b = Stick("b", {"ISO/"});
    OpenDropDown();
    ClickGridRow(2);
    O().pspIsoFolder.edit->setText("elsewhere");
    Stick("0first");  // a new volume sorts before the chosen one
    OpenDropDown();
    EXPECT_EQ(O().pspDrive->currentText(), Q(b));
    EXPECT_EQ(PspFolder(), Q(b + "/ISO/"));
    EXPECT_NE(FolderColour(), QColor::fromRgb(kMissingFolderColour));
}

TEST_F(PspOptionsTest, DetectionFindsTheFirstStickWithTheMarker) {
    volumes_.Add(FakeVolume("disk").Fixed());
    O().detectPsp->click();
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(181)});

    Stick("camera", {"DCIM/"});
    dialogs_.messages.clear();
    O().detectPsp->click();
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{CatalogueText(184)});

    // Found without an ISO folder: said so, the folder left as it was.
    const std::string psp = Stick("psp", {"MEMSTICK.IND"});
    O().pspIsoFolder.edit->setText("/old");
    dialogs_.messages.clear();
    O().detectPsp->click();
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[0], "\nThe drive " + psp + " seems to be the PSP drive\n");
    EXPECT_EQ(dialogs_.messages[1].rfind("There is no /ISO folder", 0), 0u);
    EXPECT_EQ(PspFolder(), "/old");
    EXPECT_EQ(O().pspDrive->currentIndex(), -1) << "the drop-down was never opened";

    // With its ISO folder, once the drop-down knows the drives.
    fs::create_directories(psp + "/ISO");
    OpenDropDown();
    Chooser().hide();
    dialogs_.messages.clear();
    O().detectPsp->click();
    EXPECT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(PspFolder(), Q(psp + "/ISO"));
    EXPECT_EQ(O().pspDrive->currentText(), Q(psp));
    EXPECT_NE(FolderColour(), QColor::fromRgb(kMissingFolderColour));
}

TEST_F(PspOptionsTest, AFinishedJobIsCopiedIntoTheDetectedFolder) {
    const std::string psp = Stick("psp", {"MEMSTICK.IND", "ISO/"});
    O().detectPsp->click();
    ASSERT_EQ(PspFolder(), Q(psp + "/ISO"));

    TempDir data;
    const IsoEntry entries[] = {
        IsoEntry::Filled("PSP_GAME/SYSDIR/EBOOT.BIN", 200000, IsoFill::kText)};
    const IsoImage image = WriteIsoImage(data.File("game.iso"), entries);
    JobPageControls& page = Main().Controls().compression.job;
    page.input.edit->setText(Q(image.path));
    page.output.edit->setText(Q(data.File("game.cso")));
    page.sendToPsp->setChecked(true);
    dialogs_.messages.clear();

    SingleJobPage& job = shell_->jobs->Compression();
    QEventLoop loop;
    QObject::connect(&job, &SingleJobPage::jobEnded, &loop, &QEventLoop::quit);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [this] {
        if (shell_->F_Results->isVisible()) {
            shell_->F_Results->Button1()->click();
        }
    });
    closer.start(20);
    QTimer::singleShot(0, [&job] { job.Go(); });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();

    ASSERT_TRUE(fs::exists(psp + "/ISO/game.cso"));
    EXPECT_EQ(fs::file_size(psp + "/ISO/game.cso"), fs::file_size(data.File("game.cso")));
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"Copy done"});
}

}  // namespace
}  // namespace ostrel::test
