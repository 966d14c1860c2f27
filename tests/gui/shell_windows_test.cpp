// The small windows' own behaviour: sizing of the result window, the wait
// window that cannot be closed, the Skelda view, the pop-ups' Escape and the
// chooser's close box.
#include <QAbstractItemDelegate>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "app/compressor_options_window.h"
#include "app/skelda_output_window.h"
#include "app/tool_usage_window.h"
#include "batch/widgets/wait_window.h"
#include "devices/widgets/cpu_meter_window.h"
#include "engine/widgets/result_window.h"
#include "i18n/catalogue.h"
#include "i18n/widgets/flags.h"
#include "i18n/widgets/language_chooser.h"
#include "shell_fixture.h"

namespace ostrel::test {
namespace {

TEST(ResultsWindowTest, ValuesStartWhereTheNamesEndAndTheButtonIsCentred) {
    TF_Results window;
    window.Fill("Input file\nCompressed file\nCompression rate\nElapsed time",
                " : 734003200 bytes (700 MB)\n : 367001600 bytes (350 MB)\n : 50 %\n : 12 s");
    const int border = TF_Results::kBorderWidth;
    EXPECT_EQ(window.Label2()->x(), window.Label1()->x() + window.Label1()->width());
    EXPECT_EQ(window.width(),
              window.Label1()->width() + window.Label2()->width() + 2 * border + 10);
    EXPECT_NEAR(window.Button1()->x() + window.Button1()->width() / 2, window.width() / 2, 1);
    EXPECT_FALSE(window.Label3()->isVisibleTo(&window));
}

TEST(ResultsWindowTest, OkClosesTheModalWindowAndHidesTheSiteLink) {
    TF_Results window;
    bool linkShown = false;
    QTimer::singleShot(0, &window, [&] {
        linkShown = window.Label3()->isVisibleTo(&window);
        window.Button1()->click();
    });
    ShowResultsWindow(window, "a\nb", " : 1\n : 2", nullptr, true);
    EXPECT_TRUE(linkShown);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.Label3()->isHidden());
}

// A job that ends while another result is open (a compression during the
// batch's summary) shows its own after it, and each Ok closes one.
TEST(ResultsWindowTest, AResultArrivingWhileAnotherIsOpenWaitsForItsTurn) {
    TF_Results window;
    std::vector<std::string> seen;
    const auto look = [&] {
        seen.push_back(window.isVisible() ? window.Label2()->text().toStdString() : "closed");
    };
    QTimer::singleShot(0, &window, [&] {
        look();
        ShowResultsWindow(window, "job", " : second", nullptr);  // returns at once
        look();
        QTimer::singleShot(0, &window, [&] {
            window.Button1()->click();
            QTimer::singleShot(0, &window, [&] {
                look();
                QTest::keyClick(&window, Qt::Key_Escape);
            });
        });
    });
    ShowResultsWindow(window, "summary", " : first", nullptr);
    look();
    EXPECT_EQ(seen, (std::vector<std::string>{" : first", " : first", " : second", "closed"}));
    EXPECT_EQ(window.Waiting(), 0u);
}

TEST(WaitWindowTest, TheUserCannotCloseItOnlyOk) {
    TF_Wait window;
    window.show();
    EXPECT_FALSE(window.close());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    QSignalSpy ok(&window, &TF_Wait::okPressed);
    window.Panel1()->show();
    window.Button1()->click();
    EXPECT_EQ(ok.count(), 1);
}

TEST(SkeldaWindowTest, ClearEmptiesTheViewAndTheMouseGrowsIt) {
    TF_Skelda window;
    window.RE_Skelda()->setPlainText("Scanning /PSP_GAME/USRDIR\n");
    window.BB_ClearClick();
    EXPECT_TRUE(window.RE_Skelda()->toPlainText().isEmpty());
    EXPECT_EQ(window.RE_Skelda()->height(), 72);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&window, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window, &leave);
    EXPECT_EQ(window.RE_Skelda()->height(), TF_Skelda::kExpandedViewHeight);
}

// The scan output and the CPU meter watch running work: they open beside the
// main window where the screen has room, else over its banner, never over
// the job's buttons, wholly on the screen and wide enough for their titles.
TEST(WatchingWindowsTest, OpenBesideTheMainWindowOrOverItsBannerNeverOverTheJobsButtons) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* where;
        int width;  // of the main window
        int left;
        const char* side;  // "right", "left" or "banner"
    };
    const Case cases[] = {
        {"room on the right", room.width() / 4, room.left(), "right"},
        {"room on the left", room.width() / 4, room.right() + 1 - room.width() / 4, "left"},
        {"the whole screen wide", room.width(), room.left(), "banner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        QWidget main;
        main.setGeometry(room.left(), room.top(), c.width, room.height() - 40);
        main.move(c.left, room.top());
        auto* banner = new QWidget(&main);
        banner->setGeometry(6, 6, c.width - 12, 100);
        auto* buttons = new QWidget(&main);
        buttons->setGeometry(c.width - 300, main.height() - 90, 290, 80);
        main.show();
        QApplication::processEvents();
        const QRect cover(banner->mapToGlobal(QPoint()), banner->size());
        const QRect jobButtons(buttons->mapToGlobal(QPoint()), buttons->size());

        TF_Skelda skelda;
        skelda.setWindowTitle(" Scanning media files... end");
        TF_VUMeter meter;
        skelda.PlaceBeside(main, cover);
        skelda.show();
        meter.ShowBeside(main, cover);
        QApplication::processEvents();
        // The mouse grows the scan output's view; it stays where it was put.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&skelda, &enter);
        QApplication::processEvents();
        for (QWidget* window : std::initializer_list<QWidget*>{&skelda, &meter}) {
            SCOPED_TRACE(window->objectName().toStdString());
            const QRect frame = window->frameGeometry();
            EXPECT_TRUE(room.contains(frame));
            EXPECT_FALSE(frame.intersects(jobButtons));
            EXPECT_GE(window->width(),
                      window->fontMetrics().horizontalAdvance(window->windowTitle()));
            const std::string side = c.side;
            if (side == "right") {
                EXPECT_EQ(frame.left(), main.frameGeometry().right() + 1);
            } else if (side == "left") {
                EXPECT_LT(frame.right(), main.frameGeometry().left());
            } else {
                EXPECT_TRUE(frame.intersects(cover));
            }
        }
    }
}

TEST(PopupTest, EscapeClosesBothPopups) {
    TF_Pop pop;
    QSignalSpy closing(&pop, &TF_Pop::closing);
    QTimer::singleShot(0, &pop, [&pop] { QTest::keyClick(&pop, Qt::Key_Escape); });
    EXPECT_EQ(pop.exec(), QDialog::Rejected);
    EXPECT_EQ(closing.count(), 1);
    TF_Pop2 usage;
    QTimer::singleShot(0, &usage, [&usage] { QTest::keyClick(&usage, Qt::Key_Escape); });
    EXPECT_EQ(usage.exec(), QDialog::Rejected);
}

using ChooserTest = ShellTest;

TEST_F(ChooserTest, TheCloseBoxConfirmsLikeOk) {
    InstallTools();
    Shell& shell = Start();
    ASSERT_TRUE(shell.F_Langue->isVisible());
    shell.F_Langue->CB_Langue()->setCurrentIndex(3);
    shell.F_Langue->close();
    EXPECT_EQ(CurrentLanguage, 3);
    EXPECT_TRUE(Main().isEnabled());
    EXPECT_FALSE(shell.F_Langue->isVisible());
}

// One entry of the language list as its delegate draws it, 220 x 44 pixels.
QImage DrawEntry(const QComboBox& list, int row, bool selected, Qt::LayoutDirection direction) {
    QImage image(220, 44, QImage::Format_RGB32);
    image.fill(Qt::black);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.font = list.font();
    option.fontMetrics = list.fontMetrics();
    option.palette = list.palette();
    option.direction = direction;
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    QPainter painter(&image);
    list.itemDelegate()->paint(&painter, option, list.model()->index(row, 0));
    return image;
}

bool HasPixel(const QImage& image, QRect area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST(ChooserListTest, EntriesAlternateTheirBackgroundAndTheChosenOneIsBoldBlue) {
    BuildCatalogue();  // the entries are the languages' own names
    TF_Langue chooser;
    const QComboBox& list = *chooser.CB_Langue();
    ASSERT_EQ(list.count(), 16);
    EXPECT_EQ(list.maxVisibleItems(), 6);
    const QModelIndex entry = list.model()->index(5, 0);
    QStyleOptionViewItem option;
    option.fontMetrics = list.fontMetrics();
    EXPECT_EQ(list.itemDelegate()->sizeHint(option, entry).height(), 44);

    const QColor light(0xEE, 0xF3, 0xF4);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor chosen(0xC5, 0xD1, 0xF8);
    const QColor blue(0, 0, 0xFF);
    const QRect text(76, 0, 140, 44);
    const QImage even = DrawEntry(list, 4, false, Qt::LeftToRight);
    EXPECT_EQ(even.pixelColor(218, 2), light);
    EXPECT_FALSE(HasPixel(even, text, blue));
    EXPECT_EQ(DrawEntry(list, 5, false, Qt::LeftToRight).pixelColor(218, 2), white);
    const QImage selected = DrawEntry(list, 5, true, Qt::LeftToRight);
    EXPECT_EQ(selected.pixelColor(218, 2), chosen);
    EXPECT_TRUE(HasPixel(selected, text, blue));

    // The flag at 4 pixels from the left, centred in height: German's black,
    // red and gold stripes.
    const QPixmap flag = LanguageFlag(5);
    ASSERT_EQ(flag.size(), QSize(60, 40));
    const QImage stripes = flag.toImage();
    for (const QPoint inFlag : {QPoint(30, 5), QPoint(30, 20), QPoint(30, 35)}) {
        EXPECT_EQ(selected.pixelColor(4 + inFlag.x(), 2 + inFlag.y()), stripes.pixelColor(inFlag));
    }
    // Right to left, the flag goes to the right and the text before it.
    const QImage mirrored = DrawEntry(list, 5, true, Qt::RightToLeft);
    EXPECT_EQ(mirrored.pixelColor(220 - 4 - 60 + 30, 2 + 5), stripes.pixelColor(30, 5));
    EXPECT_TRUE(HasPixel(mirrored, QRect(4, 0, 140, 44), blue));
    EXPECT_FALSE(HasPixel(mirrored, QRect(150, 0, 70, 44), blue));
}

TEST(ChooserListTest, TheChooserTurnsOpaqueUnderThePointer) {
    TF_Langue chooser;
    chooser.show();
    EXPECT_NEAR(chooser.windowOpacity(), 200.0 / 255.0, 0.01);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&chooser, &enter);
    EXPECT_NEAR(chooser.windowOpacity(), 1.0, 0.01);
    // Leaving with the pointer still over the window (a child took it) keeps it opaque.
    QCursor::setPos(chooser.frameGeometry().center());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&chooser, &leave);
    EXPECT_NEAR(chooser.windowOpacity(), 1.0, 0.01);
    QCursor::setPos(chooser.frameGeometry().bottomRight() + QPoint(20, 20));
    QApplication::sendEvent(&chooser, &leave);
    EXPECT_NEAR(chooser.windowOpacity(), 200.0 / 255.0, 0.01);
}

}  // namespace
}  // namespace ostrel::test
