#include "ui/widgets/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "i18n/catalogue.h"

namespace ostrel {
namespace {

// Runs `inspect` on the box once it is on screen, then presses the button
// captioned `press`.
void WhenShown(std::function<void(QMessageBox&)> inspect, QString press) {
    QTimer::singleShot(0, [inspect = std::move(inspect), press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        inspect(*box);
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == press) {
                button->click();
                return;
            }
        }
        box->reject();
    });
}

QStringList Captions(const QMessageBox& box) {
    QStringList captions;
    for (QAbstractButton* button : box.buttons()) {
        captions << button->text();
    }
    captions.sort();
    return captions;
}

class MessageBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCatalogue();
        CurrentLanguage = 0;
    }
    void TearDown() override { CurrentLanguage = 0; }
    QtDialogs dialogs_;
};

TEST_F(MessageBoxTest, ButtonsAreCaptionedFromTheCatalogueAndGiveTheirResults) {
    struct Case {
        unsigned buttons;
        QStringList captions;
        QString press;
        int result;
    };
    const Case cases[] = {
        {kBtnYes | kBtnNo, {"No", "Yes"}, "Yes", kResultYes},
        {kBtnYes | kBtnNo, {"No", "Yes"}, "No", kResultNo},
        {kBtnOk, {"OK"}, "OK", kResultOk},
        {kBtnYes | kBtnNo | kBtnAll | kBtnNoToAll,
         {"All", "No", "No to all", "Yes"},
         "No to all",
         kResultNoToAll},
        {kBtnAbort | kBtnRetry | kBtnIgnore, {"Abort", "Ignore", "Retry"}, "Retry", kResultRetry},
        {kBtnHelp | kBtnCancel, {"Cancel", "None"}, "Cancel", kResultCancel},
    };
    for (const Case& c : cases) {
        QStringList seen;
        WhenShown([&seen](QMessageBox& box) { seen = Captions(box); }, c.press);
        EXPECT_EQ(dialogs_.Message("Question?", kMsgConfirmation, c.buttons), c.result);
        EXPECT_EQ(seen, c.captions);
    }
}

TEST_F(MessageBoxTest, CaptionsFollowTheLanguageAndTheTextStandsAsGiven) {
    CurrentLanguage = kDebugLanguage;  // slot 282 keeps its placeholder there
    QString text;
    QStringList seen;
    WhenShown(
        [&](QMessageBox& box) {
            text = box.text();
            seen = Captions(box);
        },
        "");
    dialogs_.Message("\nFile sluv is missing\n\n", kMsgCustom, kBtnOk);
    EXPECT_EQ(text, "\nFile sluv is missing\n\n");
    EXPECT_EQ(seen, QStringList{""});
}

TEST_F(MessageBoxTest, TheTextIsPlainWithItsLineBreaks) {
    const QString text = "/games/a<i>b</i>.iso\nline <b>two</b> & more";
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    WhenShown(
        [&](QMessageBox& box) {
            format = box.textFormat();
            shown = box.text();
        },
        "OK");
    dialogs_.Message(text.toStdString(), kMsgCustom, kBtnOk);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, text);
}

TEST_F(MessageBoxTest, ABoxWithoutButtonsCannotBeBuilt) {
    EXPECT_EQ(dialogs_.Message("text", kMsgWarning, 0), kResultFailed);
}

}  // namespace
}  // namespace ostrel
