// Texts as the windows show them: paths, tools' lines and catalogue texts
// are never read as markup, and a doubled "&" of the catalogue is one "&"
// wherever a text is shown rather than used as a caption with a mnemonic.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/job_pages/page.h"
#include "app/job_pages/pair.h"
#include "i18n/catalogue.h"
#include "shell_fixture.h"
#include "ui/shown_path.h"

namespace ostrel::test {
namespace {

class ShownTextsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
        WriteSettings("0 0 0\n");
        Start();
        dialogs_.messages.clear();
    }
};

TEST_F(ShownTextsTest, EveryLabelOfEveryWindowShowsPlainText) {
    int labels = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            // The result window's link to the web site is the one piece of markup.
            if (label->objectName() == "Label3" && window->objectName() == "F_Results") {
                continue;
            }
            ++labels;
            EXPECT_EQ(label->textFormat(), Qt::PlainText)
                << window->objectName().toStdString() << " / " << label->objectName().toStdString();
        }
    }
    EXPECT_GT(labels, 50);
}

TEST_F(ShownTextsTest, APathIsShownAsItIsNamed) {
    const std::string path = folder_.path() + "/a<i>b</i>&&c.iso";
    shell_->F_MainForm->Controls().compression.job.input.edit->setText(
        QString::fromStdString(path));
    shell_->F_MainForm->Controls().compression.job.output.edit->setText(
        QString::fromStdString(folder_.path() + "/out.cso"));
    shell_->jobs->Compression().Go();
    const QLabel* shown = shell_->F_MainForm->Controls().compression.job.shownInput;
    EXPECT_EQ(shown->text().toStdString(), ShownPath(path));
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].rfind(ShownPath(path) + "\n", 0), 0u) << "the path comes whole";
}

TEST_F(ShownTextsTest, ADoubledAmpersandIsOneInBoxesAndLabels) {
    shell_->jobs->Compression().Go();  // both fields empty
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_NE(dialogs_.messages[0].find("You can also use drag&drop!"), std::string::npos)
        << dialogs_.messages[0];
    EXPECT_EQ(dialogs_.messages[0].find("&&"), std::string::npos);

    // The credits on the About page, and a caption with a mnemonic keeps the catalogue's form.
    EXPECT_EQ(CatalogueText(101).find("&&"), std::string::npos);
    EXPECT_NE(CaptionText(101).find("&&"), std::string::npos);
    bool creditsSeen = false;
    for (const QLabel* label : Main().findChildren<QLabel*>()) {
        if (label->text().contains("skelda: the CSO compressors")) {
            creditsSeen = true;
            EXPECT_TRUE(label->text().startsWith("ciso & skelda")) << label->text().toStdString();
        }
    }
    EXPECT_TRUE(creditsSeen);
}

}  // namespace
}  // namespace ostrel::test
