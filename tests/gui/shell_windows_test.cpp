// The small windows' own behaviour: sizing of the result window, the wait
// window that cannot be closed, the Skelda view, the pop-ups' Escape and the
// chooser's close box.
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "app/U_pop.h"
#include "app/U_pop2.h"
#include "app/U_skelda.h"
#include "batch/widgets/U_wait.h"
#include "engine/widgets/U_resultats.h"
#include "i18n/widgets/U_langue.h"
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
    window.Label3()->show();
    QTimer::singleShot(0, &window, [&window] { window.Button1()->click(); });
    ShowResultsWindow(window, "a\nb", " : 1\n : 2", nullptr);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.Label3()->isHidden());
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

}  // namespace
}  // namespace ostrel::test
