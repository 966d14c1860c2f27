// The path edits and the Options page in the real main window: the output
// named from the input, the format's label, the completion list, the double
// click, every file and folder button with its dialog, and the compressor
// settings' rules.
#include "app/job_pages/path_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>
#include <QtTest/QTest>
#include <filesystem>

#include "i18n/widgets/apply_texts.h"
#include "scripted_file_dialogs.h"
#include "shell_fixture.h"
#include "support/qstring_print.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/path_completion.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Records what the desktop is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT

  public:
    std::vector<QUrl> opened;

  public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

class PathFieldsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
        WriteSettings("0 0 0\n");  // no language chooser: the window takes input
        Start();
        ASSERT_FALSE(shell_->terminating);
        previousFiles_ = SetFileDialogs(&files_);
        fs::create_directories(data_.File("games"));
        input_ = data_.Write("games/Foo.iso", std::string(4096, 'i'));
        dialogs_.messages.clear();
    }
    void TearDown() override {
        SetFileDialogs(previousFiles_);
        ShellTest::TearDown();
    }

    MainFormControls& C() const { return Main().Controls(); }
    QLineEdit* CompInput() const { return C().compression.job.input.edit; }
    QLineEdit* CompOutput() const { return C().compression.job.output.edit; }
    QString OutputLabel() const { return C().compression.job.output.label->text(); }

    // Chooses entry `index` of a drop-down list with the arrow keys, as a user would.
    static void Choose(QComboBox* combo, int index) {
        while (combo->currentIndex() != index) {
            QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        }
    }

    // Types `text` into an empty edit as a user would.
    static void Type(QLineEdit* edit, const QString& text) {
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    TempDir data_;
    ScriptedFileDialogs files_;
    FileDialogs* previousFiles_ = nullptr;
    std::string input_;
};

TEST_F(PathFieldsTest, TypingAnInputNamesTheOutputInTheFormatChosen) {
    C().options.backToFolder->setChecked(false);
    Type(CompInput(), Q(input_));
    EXPECT_EQ(CompOutput()->text(), Q(data_.File("games/Foo.cso")));
    EXPECT_EQ(CompInput()->toolTip(), "Foo.iso (4 kB)");
    EXPECT_EQ(OutputLabel(), "Output CSO filename");

    // The format the user chooses renames the output and names itself in the label.
    Choose(C().compression.format, 2);
    EXPECT_EQ(CompOutput()->text(), Q(data_.File("games/Foo.jso")));
    EXPECT_EQ(OutputLabel(), "Output JSO filename");
    Choose(C().compression.format, 1);
    EXPECT_EQ(CompOutput()->text(), Q(data_.File("games/Foo.dax")));
    EXPECT_EQ(OutputLabel(), "Output DAX filename");
    // A change of language keeps the format in the label.
    ApplyTexts();
    EXPECT_EQ(OutputLabel(), "Output DAX filename");

    // A new input in another folder: the output keeps its existing folder.
    fs::create_directories(data_.File("more"));
    const std::string other = data_.Write("more/Bar.iso", "b");
    Type(CompInput(), Q(other));
    EXPECT_EQ(CompOutput()->text(), Q(data_.File("games/Bar.dax")));

    // An empty output stays empty when the format changes.
    CompOutput()->clear();
    Choose(C().compression.format, 0);
    EXPECT_EQ(CompOutput()->text(), "");

    // The decompression page names an ISO image.
    const std::string packed = data_.Write("games/Foo.cso", "c");
    Type(C().decompression.job.input.edit, Q(packed));
    EXPECT_EQ(C().decompression.job.output.edit->text(), Q(data_.File("games/Foo.iso")));
}

TEST_F(PathFieldsTest, TheForcedDefaultFolderAndTheSwitchThatLeavesTheOutputAlone) {
    fs::create_directories(data_.File("out/cso"));
    C().options.backToFolder->setChecked(true);
    C().options.csoFolder.edit->setText(Q(data_.File("out/cso")));
    C().compression.format->setCurrentIndex(1);
    Type(CompInput(), Q(input_));
    EXPECT_EQ(CompOutput()->text(), Q(data_.File("out/cso/Foo.dax")));

    // Forced, but no default folder: the output's folder if it exists.
    C().options.csoFolder.edit->clear();
    CompOutput()->setText(Q(data_.File("out/old.dax")));
    Type(CompInput(), Q(input_));
    EXPECT_EQ(CompOutput()->text(), Q(data_.File("out/Foo.dax")));

    // Decompression goes to the ISO images' folder.
    fs::create_directories(data_.File("out/iso"));
    C().options.isoFolder.edit->setText(Q(data_.File("out/iso/")));
    Type(C().decompression.job.input.edit, Q(data_.Write("games/Foo.jso", "j")));
    EXPECT_EQ(C().decompression.job.output.edit->text(), Q(data_.File("out/iso/Foo.iso")));

    C().options.autoFill->setChecked(true);
    CompOutput()->setText("kept");
    Type(CompInput(), Q(input_));
    EXPECT_EQ(CompOutput()->text(), "kept");
}

TEST_F(PathFieldsTest, TheCompletionListsTheTypedFolderAndTabDescends) {
    fs::create_directories(data_.File("games/Wii"));
    fs::create_directories(data_.File("games/wip"));
    data_.Write("games/Wii/Zelda.iso", "z");
    data_.Write("games/winner.iso", "w");
    Main().show();
    QLineEdit* edit = CompInput();
    PathCompletion* completion = shell_->paths->CompletionOf(edit);
    ASSERT_NE(completion, nullptr);
    Type(edit, Q(data_.File("games/WI")));
    ASSERT_TRUE(completion->IsOpen());
    QComboBox* list = C().compression.job.input.completion;
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(0), Q(data_.File("games/Wii")));  // folders first
    EXPECT_EQ(list->itemText(1), Q(data_.File("games/wip")));
    EXPECT_EQ(list->itemText(2), Q(data_.File("games/Foo.iso")));
    EXPECT_EQ(list->itemText(3), Q(data_.File("games/winner.iso")));
    EXPECT_EQ(list->currentIndex(), 0) << "the first entry starting with the text, any case";
    EXPECT_EQ(completion->Popup()->width(), edit->width());

    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex(), 1);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(list->currentIndex(), 0);
    // Tab on a folder completes it and lists its content at once.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->text(), Q(data_.File("games/Wii/")));
    ASSERT_TRUE(completion->IsOpen());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0), Q(data_.File("games/Wii/Zelda.iso")));
    // Tab on a file takes it and closes the list; the output follows.
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->text(), Q(data_.File("games/Wii/Zelda.iso")));
    EXPECT_FALSE(completion->IsOpen());
    EXPECT_EQ(CompOutput()->text(), Q(data_.File("games/Wii/Zelda.cso")));

    // A folder that does not exist keeps the list; Escape closes it.
    Type(edit, Q(data_.File("games/Wii/nothing/x")));
    EXPECT_TRUE(completion->IsOpen());
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentIndex(), -1);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(completion->IsOpen());

    // The folder edits list folders only; a click takes the entry.
    QLineEdit* folderEdit = C().options.isoFolder.edit;
    Type(folderEdit, Q(data_.File("games/")));
    QComboBox* folders = C().options.isoFolder.completion;
    ASSERT_EQ(folders->count(), 2);
    PathCompletion* folderCompletion = shell_->paths->CompletionOf(folderEdit);
    QListView* popup = folderCompletion->Popup();
    QTest::mousePress(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(popup->model()->index(1, 0)).center());
    EXPECT_EQ(folderEdit->text(), Q(data_.File("games/wip")));
    EXPECT_FALSE(folderCompletion->IsOpen());
}

TEST_F(PathFieldsTest, ADoubleClickOpensTheContainingFolder) {
    UrlRecorder desktop;
    QDesktopServices::setUrlHandler("file", &desktop, "Open");
    CompInput()->setText("/iso/Games");
    QTest::mouseDClick(CompInput(), Qt::LeftButton);
    C().options.pspIsoFolder.edit->setText("nothing");
    QTest::mouseDClick(C().options.pspIsoFolder.edit, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile("/iso/"));
}

TEST_F(PathFieldsTest, TheOpenButtonsStartInTheRightFolderAndFillTheInput) {
    fs::create_directories(data_.File("iso"));
    C().options.isoFolder.edit->setText(Q(data_.File("iso")));
    C().options.backToFolder->setChecked(false);
    CompInput()->setText(Q(input_));

    files_.answer.clear();  // cancelled: nothing changes, nothing is said
    C().compression.job.open->click();
    ASSERT_EQ(files_.calls.size(), 1u);
    EXPECT_EQ(files_.calls[0].kind, "open");
    EXPECT_EQ(files_.calls[0].title, "Choose an ISO image file");
    EXPECT_EQ(files_.calls[0].filter, "ISO files (*.iso);;All files (*)");
    EXPECT_EQ(files_.calls[0].start, Q(data_.File("games/")));
    EXPECT_EQ(CompInput()->text(), Q(input_));
    EXPECT_TRUE(dialogs_.messages.empty());

    C().options.backToFolder->setChecked(true);
    const std::string chosen = data_.Write("iso/Bar.iso", "b");
    files_.answer = Q(chosen);
    C().compression.job.open->click();
    EXPECT_EQ(files_.calls[1].start, Q(data_.File("iso")));
    EXPECT_EQ(CompInput()->text(), Q(chosen));
    EXPECT_EQ(CompOutput()->text(), Q(data_.File("games/Bar.cso"))) << "the output follows";

    // A name the tools could not be given is refused.
    files_.answer = Q(data_.File("caf")) + QChar(0xDC00) + ".iso";
    C().compression.job.open->click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].rfind(CatalogueText(62), 0), 0u);
    EXPECT_EQ(CompInput()->text(), Q(chosen));

    files_.answer.clear();
    C().decompression.job.open->click();
    EXPECT_EQ(files_.calls.back().title, "Choose a CSO, DAX or JSO image file");
    EXPECT_EQ(files_.calls.back().filter, "CSO, DAX, JSO files (*.cso *.dax *.jso);;All files (*)");
}

TEST_F(PathFieldsTest, TheSaveButtonsProposeTheInputsNameInTheChosenFormat) {
    C().options.backToFolder->setChecked(false);
    CompInput()->setText(Q(input_));
    CompOutput()->clear();
    C().compression.format->setCurrentIndex(1);
    files_.answer = Q(data_.File("games/Mine.dax"));
    C().compression.job.save->click();
    ASSERT_EQ(files_.calls.size(), 1u);
    EXPECT_EQ(files_.calls[0].kind, "save");
    EXPECT_EQ(files_.calls[0].title, "Choose an DAX image file");
    EXPECT_EQ(files_.calls[0].filter, "DAX files (*.dax);;All files (*)");
    EXPECT_EQ(files_.calls[0].start, Q(data_.File("games/Foo.dax")));
    EXPECT_EQ(files_.calls[0].suffix, ".dax");
    EXPECT_EQ(CompOutput()->text(), Q(data_.File("games/Mine.dax")));

    files_.answer.clear();
    C().decompression.job.input.edit->setText("/dl/Foo.jso");
    C().decompression.job.save->click();
    EXPECT_EQ(files_.calls.back().title, "Choose an ISO image file");
    EXPECT_EQ(files_.calls.back().start, "/dl/Foo.iso");
}

TEST_F(PathFieldsTest, EveryFolderButtonOpensTheFolderDialog) {
    fs::create_directories(data_.File("ISO/Games"));
    const std::pair<QToolButton*, QLineEdit*> buttons[] = {
        {C().options.chooseIsoFolder, C().options.isoFolder.edit},
        {C().options.chooseCsoFolder, C().options.csoFolder.edit},
        {C().options.choosePspFolder, C().options.pspIsoFolder.edit}};
    for (const auto& [button, edit] : buttons) {
        files_.calls.clear();
        files_.answer = Q(data_.File("ISO/Games/"));
        button->click();
        ASSERT_EQ(files_.calls.size(), 1u) << button->objectName().toStdString();
        EXPECT_EQ(files_.calls[0].kind, "folder");
        EXPECT_EQ(edit->text(), Q(data_.File("ISO/Games"))) << "no trailing slash";
    }
    files_.answer = "/";
    C().options.chooseIsoFolder->click();
    EXPECT_EQ(C().options.isoFolder.edit->text(), "/") << "the root stays a folder";

    // A folder gone since it was chosen, a name the locale cannot carry.
    files_.answer = Q(data_.File("gone"));
    C().options.chooseIsoFolder->click();
    files_.answer = QString::fromUtf8("/tmp/x") + QChar(0xDC80);
    C().options.chooseIsoFolder->click();
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[0], CatalogueText(166) + data_.File("gone") + "\n");
    EXPECT_EQ(dialogs_.messages[1].rfind(CatalogueText(167), 0), 0u);
    EXPECT_EQ(C().options.isoFolder.edit->text(), "/");
}

TEST_F(PathFieldsTest, SkeldasSettingsFollowTheToolAndItsExtensionsStayClean) {
    OptionsPageControls& o = C().options;
    ASSERT_TRUE(o.ciso->isChecked());
    for (QWidget* widget : o.skeldaOnly) {
        EXPECT_FALSE(widget->isEnabled()) << widget->objectName().toStdString();
    }
    o.skelda->setChecked(true);
    for (QWidget* widget : o.skeldaOnly) {
        EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
    }
    EXPECT_FALSE(o.cisoQuality->isEnabled());
    o.cisoEstimation->setChecked(true);
    EXPECT_TRUE(o.cisoQuality->isEnabled());
    EXPECT_TRUE(o.cisoQualityLabel->isEnabled());
    o.ciso->setChecked(true);
    EXPECT_FALSE(o.skeldaExtensions->isEnabled());
    EXPECT_FALSE(o.cisoQuality->isEnabled());
    EXPECT_FALSE(o.cisoEstimation->isEnabled());

    o.skelda->setChecked(true);
    Type(o.skeldaExtensions, "prx.bin");
    EXPECT_EQ(o.skeldaExtensions->text(), ".PRX.BIN");
    Type(o.skeldaExtensions, ".at3 -rm_ext;x");
    EXPECT_EQ(o.skeldaExtensions->text(), ".AT3RMEXTX");
}

TEST_F(PathFieldsTest, ALevelChosenForAFormatGoesIntoTheLevelSpinners) {
    const struct {
        QComboBox* combo;
        int index;
    } choices[] = {
        {C().options.cisoLevel, 2}, {C().options.daxLevel, 5}, {C().options.jisoLevel, 0}};
    for (const auto& choice : choices) {
        choice.combo->setCurrentIndex(choice.index);
        emit choice.combo->activated(choice.index);
        EXPECT_EQ(C().compression.level->value(), choice.index + 1);
        EXPECT_EQ(C().batch.level->value(), choice.index + 1);
    }
}

}  // namespace
}  // namespace ostrel::test

#include "path_fields_test.moc"
