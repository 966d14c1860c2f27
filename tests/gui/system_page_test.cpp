// The System information page: the report of the real tool, the drive
// table and the free-space pie.
#include "devices/widgets/system_page.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <map>
#include <mutex>

#include "app/pages.h"
#include "app/periphery.h"
#include "devices/system_report.h"
#include "engine/size_format.h"
#include "i18n/messages.h"
#include "shell_fixture.h"
#include "ui/widgets/gauge.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;
constexpr int64_t kGiB = int64_t{1} << 30;

class SystemPageTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
        const std::string tool = folder_.File("third party/systeminfo");
        fs::remove(tool);
        fs::create_symlink(std::string(OSTREL_TEST_TOOL_DIR) + "/systeminfo", tool);
        WriteSettings("0 0 0  tovesk3  \n");
        Start();
        ASSERT_FALSE(shell_->terminating);
    }
    const InfoSysPageControls& Page() const { return Main().Controls().infoSys; }
};

TEST_F(SystemPageTest, ShowingThePageFillsItFromTheRealTool) {
    Main().show();
    Main().Controls().pages->setCurrentIndex(static_cast<int>(MainPage::kInfoSys));
    EXPECT_EQ(Page().report->toPlainText().toStdString(), CatalogueText(Msg::kPleaseWait));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return Page().report->toPlainText().contains("Host Name: "); }, 10000));
    QTableWidget* drives = Page().drives;
    ASSERT_TRUE(QTest::qWaitFor([drives] { return drives->rowCount() > 1; }, 10000));
    EXPECT_EQ(drives->columnCount(), 10);
    EXPECT_EQ(drives->item(0, 0)->text().toStdString(), ListField(CatalogueText(249), 0));
    int root = -1;
    for (int row = 1; row < drives->rowCount(); ++row) {
        if (drives->item(row, 0)->text() == "/") {
            root = row;
        }
    }
    ASSERT_GT(root, 0) << "the root volume is listed";
    for (int column = 0; column < 10; ++column) {
        const int text =
            drives->fontMetrics().horizontalAdvance(drives->item(root, column)->text());
        EXPECT_GE(drives->columnWidth(column), text + 8) << column;
    }
    drives->setCurrentCell(root, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Page().freeSpaceGroup->isVisible(); }, 10000));
    EXPECT_GE(Page().freeSpace->Progress(), 0);
    drives->setCurrentCell(0, 0);
    EXPECT_FALSE(Page().freeSpaceGroup->isVisible()) << "the header row has no share";
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return shell_->periphery->System().RunningWorkers() == 0; }, 10000));
}

// The pie shows what the volume holds when its row is chosen, not what it
// held when the table was built; a volume without sizes lets the table
// cover the pie.
TEST(SystemPageAloneTest, AChosenVolumeIsReadAgainAndOneWithoutSizesHidesThePie) {
    BuildCatalogue();
    CurrentLanguage = 0;
    QTabWidget pages;
    auto* sheet = new QWidget;
    pages.addTab(new QWidget, "first");
    pages.addTab(sheet, "system");
    InfoSysPageControls c = BuildInfoSysPage(sheet);
    std::mutex mutex;
    std::map<std::string, VolumeDetails> volumesNow;
    SystemPageSources sources;
    sources.readVolume = [&](const Volume& volume, const DriveSources&) {
        const std::lock_guard lock(mutex);
        const auto found = volumesNow.find(volume.root);
        return found != volumesNow.end() ? found->second : VolumeDetails{};
    };
    SystemPage page(c, pages, nullptr, sources);

    const auto sized = [](int64_t free, int64_t total) {
        VolumeDetails details;
        details.ready = true;
        details.freeBytes = free;
        details.totalBytes = total;
        details.freeSpace = FormatSize(free);
        details.capacity = FormatSize(total);
        return details;
    };
    DriveTable table;
    table.header = DriveHeaderRow();
    DriveRow disk;
    disk.volume.root = "/srv/games";
    disk.details = sized(9 * kGiB, 10 * kGiB);  // when the table was built
    disk.cells = DriveRowCells(disk.volume, disk.details);
    DriveRow optical;
    optical.volume.root = "/media/cdrom";
    optical.cells = DriveRowCells(optical.volume, optical.details);
    table.rows = {disk, optical};
    page.ShowDriveTable(table);
    ASSERT_EQ(c.drives->rowCount(), 3);
    EXPECT_EQ(c.drives->item(1, 0)->text(), "/srv/games");
    {
        const std::lock_guard lock(mutex);
        volumesNow["/srv/games"] = sized(3 * kGiB, 10 * kGiB);  // since then
    }

    c.drives->setCurrentCell(1, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.freeSpace->Progress() == 30; }, 10000))
        << c.freeSpace->Progress();
    EXPECT_FALSE(c.freeSpaceGroup->isHidden());
    EXPECT_EQ(c.drives->item(1, kDriveFreeSpace)->text().toStdString(), FormatSize(3 * kGiB));
    c.drives->setCurrentCell(2, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.freeSpaceGroup->isHidden(); }, 10000));
    c.drives->setCurrentCell(1, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !c.freeSpaceGroup->isHidden(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&page] { return page.RunningWorkers() == 0; }, 10000));
}

TEST(SystemPageAloneTest, WithoutTheToolTheReportSaysWhichFileIsMissing) {
    BuildCatalogue();
    CurrentLanguage = 0;
    QTabWidget pages;
    auto* sheet = new QWidget;
    pages.addTab(new QWidget, "first");
    pages.addTab(sheet, "system");
    InfoSysPageControls c = BuildInfoSysPage(sheet);
    SystemPageSources sources;
    sources.reportTools = {"/nonexistent/third party/systeminfo"};
    sources.drives.mountTable = "/nonexistent/mountinfo";
    SystemPage page(c, pages, nullptr, sources);
    pages.setCurrentIndex(1);
    ASSERT_TRUE(
        QTest::qWaitFor([&c] { return c.report->toPlainText().contains("systeminfo"); }, 5000));
    EXPECT_EQ(
        c.report->toPlainText().toStdString(),
        ReplaceMark(CatalogueText(Msg::kToolMissing), "%s", "/nonexistent/third party/systeminfo"));
    // Shown again and again: each showing starts afresh, the page keeps up.
    for (int i = 0; i < 3; ++i) {
        pages.setCurrentIndex(0);
        pages.setCurrentIndex(1);
    }
    EXPECT_TRUE(QTest::qWaitFor([&page] { return page.RunningWorkers() == 0; }, 5000));
    QApplication::processEvents();
    EXPECT_EQ(c.drives->rowCount(), 1) << "no volume in an empty mount table";
}

}  // namespace
}  // namespace ostrel::test
