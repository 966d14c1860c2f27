// Drop-down lists that typing cannot change: only the mouse and the
// navigation keys choose.
#include "app/choice_lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QtTest/QTest>

#include "shell_fixture.h"

namespace ostrel::test {
namespace {

class ChoiceListsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
        WriteSettings("0 0 0\n");
        Start();
        Main().setEnabled(true);
    }
};

// A letter that starts an entry other than the first, as typing it would
// choose; empty when every entry starts like the first.
QString TellingLetter(const QComboBox& combo) {
    const QString first = combo.itemText(0).trimmed().left(1).toLower();
    for (int i = combo.count() - 1; i > 0; --i) {
        const QString letter = combo.itemText(i).trimmed().left(1).toLower();
        if (!letter.isEmpty() && letter != first) {
            return letter;
        }
    }
    return {};
}

TEST_F(ChoiceListsTest, TypedCharactersChooseNothingArrowsDo) {
    const std::vector<QComboBox*> lists = TypeProofChoiceLists(Main().Controls());
    ASSERT_EQ(lists.size(), 19u);
    int typed = 0;
    for (QComboBox* combo : lists) {
        ASSERT_NE(combo, nullptr);
        const std::string name = combo->objectName().toStdString();
        combo->setEnabled(true);
        if (combo->count() < 2) {
            combo->addItems({"alpha", "beta"});
        }
        combo->setCurrentIndex(0);
        const QString letter = TellingLetter(*combo);
        if (!letter.isEmpty()) {
            ++typed;
            QTest::keyClicks(combo, letter);
            EXPECT_EQ(combo->currentIndex(), 0) << name << ": typed " << letter.toStdString();
        }
        QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(combo->currentIndex(), 1) << name << ": the arrow keys still choose";
        QTest::keyClick(combo, Qt::Key_Up);
        EXPECT_EQ(combo->currentIndex(), 0) << name;
    }
    EXPECT_GE(typed, 15);

    // "sh" in the after-completion list, closed and open.
    QComboBox* after = Main().Controls().compression.job.after;
    after->setCurrentIndex(0);
    QTest::keyClicks(after, "sh");
    EXPECT_EQ(after->currentIndex(), 0);
    Main().show();
    after->showPopup();
    const QModelIndex before = after->view()->currentIndex();
    QTest::keyClicks(after->view(), "sh");
    EXPECT_EQ(after->view()->currentIndex(), before);
    after->hidePopup();
    EXPECT_EQ(after->currentIndex(), 0);
}

}  // namespace
}  // namespace ostrel::test
