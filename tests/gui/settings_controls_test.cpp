#include "settings/widgets/settings_controls.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest/QTest>
#include <map>
#include <string>
#include <vector>

#include "i18n/widgets/language_chooser.h"
#include "platform/program_paths.h"
#include "settings/settings_file.h"
#include "shell_fixture.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

// A file list's entries and marks, through the model any list view has.
QString ListState(const QAbstractItemModel& model) {
    QString state;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i, 0);
        state += index.data(Qt::DisplayRole).toString() +
                 (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? "[x];" : "[ ];");
    }
    return state;
}

// Appends checked entries as a user's search would.
void FillList(QAbstractItemModel& model, std::initializer_list<const char*> names) {
    int row = model.rowCount();
    model.insertRows(row, static_cast<int>(names.size()));
    for (const char* name : names) {
        const QModelIndex index = model.index(row++, 0);
        model.setData(index, QString(name), Qt::DisplayRole);
        model.setData(index, QByteArray(name), Qt::UserRole);
        model.setData(index, Qt::Checked, Qt::CheckStateRole);
    }
}

using test::ReadFile;
using test::TempDir;

QString NameOf(const SettingsField& field) {
    return QString::fromLatin1(field.control.data(), static_cast<qsizetype>(field.control.size()));
}

// Which parent a radio button lives in: the buttons of one choice share it,
// so selecting one deselects the others as in the real window.
QString RadioGroupOf(const QString& name) {
    if (name == "RB_Options_Ciso" || name == "RB_Options_Skelda") {
        return "compressor";
    }
    const int number = name.mid(QString("RB_Options_").size()).toInt();
    return QString("group %1").arg((number - 1) / 3);
}

// A window holding one control of the right kind and name per line of the
// table, and a separate language chooser window.
class ControlsForm {
  public:
    ControlsForm() {
        form_.setObjectName("F_MainForm");
        std::map<QString, QWidget*> groups;
        for (const SettingsField& field : SettingsFields()) {
            const QString name = NameOf(field);
            QWidget* control = nullptr;
            switch (field.kind) {
                case FieldKind::Text:
                    if (name == "CB_Options_LettrePSP") {
                        auto* drives = new QComboBox(&form_);
                        drives->addItems({"", "/media/psp", "/mnt/usb"});
                        control = drives;
                    } else {
                        control = new QLineEdit(&form_);
                    }
                    break;
                case FieldKind::Tick:
                    control = new QCheckBox(&form_);
                    break;
                case FieldKind::Selected: {
                    QWidget*& group = groups[RadioGroupOf(name)];
                    if (group == nullptr) {
                        group = new QWidget(&form_);
                    }
                    control = new QRadioButton(group);
                    break;
                }
                case FieldKind::EntryIndex: {
                    auto* combo = new QComboBox(&form_);
                    for (int i = 0; i < 100; ++i) {
                        combo->addItem(QString("entry %1").arg(i));
                    }
                    control = combo;
                    break;
                }
                case FieldKind::Value: {
                    auto* spin = new QSpinBox(&form_);
                    spin->setRange(1, 9);
                    control = spin;
                    break;
                }
                case FieldKind::Position: {
                    auto* slider = new QSlider(&form_);
                    slider->setRange(32, 255);
                    control = slider;
                    break;
                }
                case FieldKind::FileList:
                    control = new QListWidget(&form_);
                    break;
                case FieldKind::Reserved:
                    break;
            }
            if (control != nullptr) {
                control->setObjectName(name);
            }
        }
        chooser_.setObjectName("F_Langue");
        auto* askMe = new QCheckBox(&chooser_);
        askMe->setObjectName("CB_AskMe");
        askMe->setChecked(true);
        auto* language = new QComboBox(&chooser_);
        language->setObjectName("CB_Langue");
        for (int i = 0; i < 16; ++i) {
            language->addItem(QString("language %1").arg(i));
        }
        auto* rightLeft = new QCheckBox(&chooser_);
        rightLeft->setObjectName("CB_RightLeft");
        auto* skins = new QComboBox(&form_);
        skins->setObjectName("CB_SKINS");
        skins->addItems({" tovesk3", " other skin"});
    }

    QWidget& form() { return form_; }
    QWidget& chooser() { return chooser_; }
    template <class T>
    T* Get(const QString& name) {
        T* found = form_.findChild<T*>(name);
        return found != nullptr ? found : chooser_.findChild<T*>(name);
    }

    // Every control's state as one text, for comparing two windows.
    std::map<std::string, std::string> States() {
        std::map<std::string, std::string> states;
        for (QWidget* w : form_.findChildren<QWidget*>()) {
            QString state;
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                state = "text:" + edit->text();
            } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
                state = box->isChecked() ? "on" : "off";
            } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                state = QString("index:%1").arg(combo->currentIndex());
            } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
                state = QString("value:%1").arg(spin->value());
            } else if (auto* slider = qobject_cast<QSlider*>(w)) {
                state = QString("position:%1").arg(slider->value());
            } else if (auto* list = qobject_cast<QAbstractItemView*>(w)) {
                state = ListState(*list->model());
            } else {
                continue;
            }
            if (!w->objectName().isEmpty()) {
                states[w->objectName().toStdString()] = state.toStdString();
            }
        }
        return states;
    }

  private:
    QWidget form_;
    QWidget chooser_;
};

class SettingsControlsTest : public ::testing::Test {
  protected:
    void SetUp() override { SetProgramFolderForTesting(dir_.path()); }
    void TearDown() override { SetProgramFolderForTesting(""); }
    TempDir dir_;
    // The snapshot the tests load into and save from, as the shell's.
    SettingsSnapshot sauvervorn;
};

// Gives every control a value different from its neighbours' and from the
// form's initial one.
void FillWithDistinctValues(ControlsForm& f) {
    int n = 0;
    for (const SettingsField& field : SettingsFields()) {
        ++n;
        const QString name = NameOf(field);
        switch (field.kind) {
            case FieldKind::Text:
                if (auto* edit = f.Get<QLineEdit>(name)) {
                    edit->setText(QString("path  with spaces %1 ").arg(n));
                }
                break;
            case FieldKind::Tick:
                f.Get<QCheckBox>(name)->setChecked(n % 2 == 0);
                break;
            case FieldKind::EntryIndex:
                f.Get<QComboBox>(name)->setCurrentIndex(n % 100);
                break;
            case FieldKind::Value:
                f.Get<QSpinBox>(name)->setValue(1 + n % 9);
                break;
            case FieldKind::Position:
                f.Get<QSlider>(name)->setValue(32 + n);
                break;
            default:
                break;
        }
    }
    f.Get<QLineEdit>("LE_Dec_Output")->clear();
    f.Get<QComboBox>("CB_Options_LettrePSP")->setCurrentIndex(2);
    f.Get<QComboBox>("CB_Comp_Apres")->setCurrentIndex(-1);
    for (const char* radio : {"RB_Options_Skelda", "RB_Options_2", "RB_Options_6", "RB_Options_7",
                              "RB_Options_12", "RB_Options_14"}) {
        f.Get<QRadioButton>(radio)->setChecked(true);
    }
    FillList(*f.Get<QListWidget>("CLB_Lots_Fichiers")->model(),
             {"/isos/b game.iso", "/isos/a.cso", "/isos/c.dax"});
    f.Get<QComboBox>("CB_Langue")->setCurrentIndex(7);
    f.Get<QCheckBox>("CB_RightLeft")->setChecked(true);
    f.Get<QComboBox>("CB_SKINS")->setCurrentIndex(1);
}

TEST_F(SettingsControlsTest, EveryControlSurvivesCloseAndRestart) {
    ControlsForm closing;
    FillWithDistinctValues(closing);
    CaptureSettings(closing.form(), sauvervorn);
    ASSERT_TRUE(SaveSettings(sauvervorn));
    EXPECT_EQ(ReadFile(dir_.File("vorn.ini")).rfind("0 7 1  other skin  \n0.4.0.3\n", 0), 0u);

    sauvervorn = SettingsSnapshot{};
    ASSERT_TRUE(LoadSettings(sauvervorn));
    ControlsForm starting;
    ApplySettings(starting.form(), sauvervorn);

    std::map<std::string, std::string> expected = closing.States();
    expected["CLB_Lots_Fichiers"] = "/isos/b game.iso[ ];/isos/a.cso[ ];/isos/c.dax[ ];";
    expected.erase("CB_SKINS");  // line 1 is the start-up's, not ApplySettings'
    std::map<std::string, std::string> actual = starting.States();
    actual.erase("CB_SKINS");
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(expected["RB_Options_Skelda"], "on");
    EXPECT_EQ(expected["RB_Options_Ciso"], "off");
    EXPECT_EQ(expected["LE_Dec_Output"], "text:");
}

TEST_F(SettingsControlsTest, ShortFileLeavesTheLaterControlsAlone) {
    dir_.Write("vorn.ini", "0 0 0  tovesk3  \n0.4.0.3\n/in.iso\n\n2\n");
    ASSERT_TRUE(LoadSettings(sauvervorn));
    ControlsForm form;
    form.Get<QSlider>("TB_Options_Main")->setValue(200);
    form.Get<QCheckBox>("CB_Options_KillBeforeQuit")->setChecked(true);
    form.Get<QSpinBox>("CS_Comp_Niveau")->setValue(9);
    ApplySettings(form.form(), sauvervorn);
    EXPECT_EQ(form.Get<QLineEdit>("LE_Comp_Input")->text(), "/in.iso");
    EXPECT_EQ(form.Get<QComboBox>("CB_Comp_Format")->currentIndex(), 2);
    EXPECT_EQ(form.Get<QSpinBox>("CS_Comp_Niveau")->value(), 9);
    EXPECT_EQ(form.Get<QSlider>("TB_Options_Main")->value(), 200);
    EXPECT_TRUE(form.Get<QCheckBox>("CB_Options_KillBeforeQuit")->isChecked());
}

TEST_F(SettingsControlsTest, IndexTheListLacksKeepsTheSelection) {
    ControlsForm form;
    auto* format = form.Get<QComboBox>("CB_Comp_Format");
    format->setCurrentIndex(1);
    sauvervorn.CB_Comp_Format = 100;
    sauvervorn.CB_Comp_Apres = -1;
    sauvervorn.fieldsRead = static_cast<int>(SettingsFields().size());
    ApplySettings(form.form(), sauvervorn);
    EXPECT_EQ(format->currentIndex(), 1);
    EXPECT_EQ(form.Get<QComboBox>("CB_Comp_Apres")->currentIndex(), -1);
}

TEST_F(SettingsControlsTest, MissingControlsKeepTheirSnapshotValues) {
    QWidget empty;
    sauvervorn = SettingsSnapshot{};
    sauvervorn.LE_Comp_Input = "/kept.iso";
    sauvervorn.CLB_Lots_Fichiers = {"/kept.cso"};
    CaptureSettings(empty, sauvervorn);
    EXPECT_EQ(sauvervorn.LE_Comp_Input, "/kept.iso");
    EXPECT_EQ(sauvervorn.CLB_Lots_Fichiers, std::vector<std::string>{"/kept.cso"});
    EXPECT_EQ(sauvervorn.TB_Options_Main, 255);
}

// The same journeys through the program's own windows.
class MainWindowSettingsTest : public test::ShellTest {
  protected:
    void SetUp() override {
        test::ShellTest::SetUp();
        InstallTools();
        AddSkins({"tovesk3", "other"});
    }
    // Closes the main window as the user does, then starts anew.
    void Restart() {
        Main().close();
        shell_.reset();
        Start();
    }
};

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0, feed; (feed = text.find('\n', start)) != std::string::npos;
         start = feed + 1) {
        lines.push_back(text.substr(start, feed - start));
    }
    return lines;
}

// The state of every control of the table, by name.
std::map<std::string, std::string> TableStates(const QWidget& form) {
    std::map<std::string, std::string> states;
    for (const SettingsField& field : SettingsFields()) {
        if (field.kind == FieldKind::Reserved) {
            continue;
        }
        const QString name = NameOf(field);
        QString state = "missing";
        if (auto* edit = form.findChild<QLineEdit*>(name)) {
            state = "text:" + edit->text();
        } else if (auto* combo = form.findChild<QComboBox*>(name)) {
            state = QString("entry %1:%2").arg(combo->currentIndex()).arg(combo->currentText());
        } else if (auto* button = form.findChild<QAbstractButton*>(name)) {
            state = button->isChecked() ? "on" : "off";
        } else if (auto* spin = form.findChild<QSpinBox*>(name)) {
            state = QString("value:%1").arg(spin->value());
        } else if (auto* slider = form.findChild<QSlider*>(name)) {
            state = QString("position:%1").arg(slider->value());
        } else if (auto* list = form.findChild<QAbstractItemView*>(name)) {
            state = ListState(*list->model());
        }
        states[std::string(field.control)] = state.toStdString();
    }
    return states;
}

TEST_F(MainWindowSettingsTest, EveryLineOfTheTableHasItsControl) {
    Start();
    for (const SettingsField& field : SettingsFields()) {
        const QString name = NameOf(field);
        QObject* control = nullptr;
        switch (field.kind) {
            case FieldKind::Text:
                control = Main().findChild<QLineEdit*>(name);
                if (control == nullptr) {
                    control = Main().findChild<QComboBox*>(name);
                }
                break;
            case FieldKind::Tick:
                control = Main().findChild<QCheckBox*>(name);
                break;
            case FieldKind::Selected:
                control = Main().findChild<QRadioButton*>(name);
                break;
            case FieldKind::EntryIndex:
                control = Main().findChild<QComboBox*>(name);
                break;
            case FieldKind::Value:
                control = Main().findChild<QSpinBox*>(name);
                break;
            case FieldKind::Position:
                control = Main().findChild<QSlider*>(name);
                break;
            case FieldKind::FileList:
                control = Main().findChild<QListView*>(name);
                break;
            case FieldKind::Reserved:
                continue;
        }
        EXPECT_NE(control, nullptr) << field.control;
    }
    EXPECT_NE(Main().findChild<QComboBox*>("CB_SKINS"), nullptr);
}

TEST_F(MainWindowSettingsTest, FirstCloseWritesTheDefaultsIn94Lines) {
    Shell& shell = Start();
    ASSERT_TRUE(shell.F_Langue->isVisible());
    shell.F_Langue->CB_Langue()->setCurrentIndex(5);
    shell.F_Langue->Button1Click();
    Main().close();
    const std::vector<std::string> lines = LinesOf(ReadFile(SettingsFile()));
    ASSERT_EQ(lines.size(), 94u);
    EXPECT_EQ(lines[0], "0 5 0  tovesk3  ");
    EXPECT_EQ(lines[1], "0.4.0.3");
    EXPECT_EQ(lines[5], "9");   // CS_Comp_Niveau
    EXPECT_EQ(lines[26], "0");  // no batch names
    // Skelda's first two rows: compress (RB_Options_1, _4), not the NC area
    // or the lost area.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 50, lines.begin() + 56),
              (std::vector<std::string>{"1", "0", "0", "1", "0", "0"}));
    // CB_Options_RemplissageAutomatique, _RetourDossier, _PermettreHP,
    // _KillBeforeQuit and _ForcerKillHalt.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 75, lines.begin() + 80),
              (std::vector<std::string>{"0", "1", "0", "1", "1"}));
    EXPECT_EQ(lines[93], "255");  // TB_Options_Compresseur
}

TEST_F(MainWindowSettingsTest, ChangedControlsComeBackAfterARestart) {
    Shell& first = Start();
    first.F_Langue->CB_Langue()->setCurrentIndex(2);
    first.F_Langue->Button1Click();
    int n = 0;
    for (const SettingsField& field : SettingsFields()) {
        ++n;
        const QString name = NameOf(field);
        if (auto* edit = Main().findChild<QLineEdit*>(name)) {
            edit->setText(QString("/path  with spaces/%1 ").arg(n));
        } else if (auto* combo = Main().findChild<QComboBox*>(name);
                   combo != nullptr && combo->count() > 1) {
            combo->setCurrentIndex((combo->currentIndex() + 1 + n % 3) % combo->count());
        } else if (auto* box = Main().findChild<QCheckBox*>(name)) {
            box->setChecked(!box->isChecked());
        } else if (auto* spin = Main().findChild<QSpinBox*>(name)) {
            spin->setValue(spin->minimum() + n % (spin->maximum() - spin->minimum()));
        } else if (auto* slider = Main().findChild<QSlider*>(name)) {
            slider->setValue(std::max(slider->minimum(), slider->maximum() - n));
        }
    }
    Control<QLineEdit>("LE_Dec_Output")->clear();
    for (const char* radio : {"RB_Options_Skelda", "RB_Options_3", "RB_Options_5", "RB_Options_9",
                              "RB_Options_11", "RB_Options_15"}) {
        Control<QRadioButton>(radio)->setChecked(true);
    }
    auto* drive = Control<QComboBox>("CB_Options_LettrePSP");
    drive->addItem("/media/psp");
    drive->setCurrentIndex(drive->count() - 1);
    FillList(*Control<QListView>("CLB_Lots_Fichiers")->model(),
             {"/isos/b game.iso", "/isos/a.cso", "/isos/c.dax"});
    Control<QComboBox>("CB_Comp_Priorite")->setCurrentIndex(2);
    Control<QComboBox>("CB_Options_Temps")->setCurrentIndex(3);
    std::map<std::string, std::string> expected = TableStates(Main());

    Restart();
    EXPECT_FALSE(shell_->F_Langue->isVisible());
    EXPECT_EQ(CurrentLanguage, 2);
    std::map<std::string, std::string> restored = TableStates(Main());

    // The texts' fixed selections win over these after every start.
    EXPECT_EQ(restored["CB_Comp_Priorite"].substr(0, 8), "entry 1:");
    EXPECT_EQ(restored["CB_Options_Temps"].substr(0, 8), "entry 3:");
    for (const char* reset :
         {"CB_Comp_Priorite", "CB_Dec_Priorite", "CB_Lots_Priorite", "CB_Comp_Apres",
          "CB_Dec_Apres", "CB_Lots_Apres", "CB_Lots_NBProc", "CB_Options_DAX_NC"}) {
        expected.erase(reset);
        restored.erase(reset);
    }
    expected["CLB_Lots_Fichiers"] = "/isos/b game.iso[ ];/isos/a.cso[ ];/isos/c.dax[ ];";
    EXPECT_EQ(restored, expected);
    EXPECT_EQ(restored["CB_Options_LettrePSP"], "entry 0:/media/psp");
    EXPECT_EQ(restored["RB_Options_Skelda"], "on");
    // Though never shown again, the saved selections stay in the file.
    const std::vector<std::string> lines = LinesOf(ReadFile(SettingsFile()));
    ASSERT_EQ(lines.size(), 97u);
    EXPECT_EQ(lines[0], "0 2 0  tovesk3  ");
    EXPECT_EQ(lines[2], "/path  with spaces/1 ");
    EXPECT_EQ(lines[6], "2");   // CB_Comp_Priorite
    EXPECT_EQ(lines[91], "3");  // CB_Options_Temps, with three names
}

// The output name comes back as it was saved: restoring the format is no
// choice of the user's, so it does not change the name's extension.
TEST_F(MainWindowSettingsTest, ARestoredOutputNameKeepsItsExtension) {
    WriteSettings("0 0 0  tovesk3  \n");
    Start();
    auto* format = Control<QComboBox>("CB_Comp_Format");
    auto* output = Control<QLineEdit>("LE_Comp_Output");
    format->setCurrentIndex(1);
    output->setText("/games/custom.bin");
    Restart();
    format = Control<QComboBox>("CB_Comp_Format");
    output = Control<QLineEdit>("LE_Comp_Output");
    EXPECT_EQ(format->currentIndex(), 1);
    EXPECT_EQ(output->text().toStdString(), "/games/custom.bin");
    EXPECT_EQ(Main().Controls().compression.job.output.label->text().toStdString(),
              "Output DAX filename");
    // The user's choice of another format does.
    QTest::keyClick(format, Qt::Key_Down);
    EXPECT_EQ(output->text().toStdString(), "/games/custom.jso");
}

TEST_F(MainWindowSettingsTest, ChangingTheLanguageLaterKeepsTheOtherSettings) {
    Shell& first = Start();
    first.F_Langue->Button1Click();
    Control<QSpinBox>("CS_Comp_Niveau")->setValue(3);
    Main().close();
    const std::string saved = ReadFile(SettingsFile());
    // The chooser's group now sits on the options page; a language with a
    // two-digit index makes the first line longer.
    first.F_Langue->CB_Langue()->setCurrentIndex(12);
    first.F_Langue->CB_AskMe()->click();
    const std::string rewritten = ReadFile(SettingsFile());
    EXPECT_EQ(rewritten.substr(0, rewritten.find('\n')), "1 12 0  tovesk3  ");
    EXPECT_EQ(rewritten.substr(rewritten.find('\n')), saved.substr(saved.find('\n')));

    Restart();
    EXPECT_EQ(CurrentLanguage, 12);
    EXPECT_EQ(Control<QSpinBox>("CS_Comp_Niveau")->value(), 3);
}

TEST_F(MainWindowSettingsTest, AnotherVersionUsesOnlyTheFirstLine) {
    WriteSettings("0 5 0  other  \r\n0.4.0.2\r\n/in.iso\r\n/out.cso\r\n2\r\n3\r\n");
    Start();
    EXPECT_EQ(CurrentLanguage, 5);
    EXPECT_TRUE(Main().isEnabled());
    EXPECT_EQ(Control<QComboBox>("CB_SKINS")->currentText(), " other");
    EXPECT_EQ(Control<QLineEdit>("LE_Comp_Input")->text(), "");
    EXPECT_EQ(Control<QComboBox>("CB_Comp_Format")->currentIndex(), 0);
    EXPECT_EQ(Control<QSpinBox>("CS_Comp_Niveau")->value(), 9);
    // The next close writes the current layout.
    Main().close();
    const std::vector<std::string> lines = LinesOf(ReadFile(SettingsFile()));
    ASSERT_EQ(lines.size(), 94u);
    EXPECT_EQ(lines[0], "0 5 0  other  ");
    EXPECT_EQ(lines[1], "0.4.0.3");
}

}  // namespace
}  // namespace ostrel
