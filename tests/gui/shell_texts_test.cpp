// The interface texts: every fed control shows its slot in the Debug
// language, the fixed selections come back, the credits are laid out, and
// the reading order switches.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "app/compressor_options_window.h"
#include "app/job_pages/page.h"
#include "app/job_pages/pair.h"
#include "batch/widgets/wait_window.h"
#include "devices/widgets/cpu_meter_window.h"
#include "i18n/messages.h"
#include "i18n/widgets/apply_texts.h"
#include "i18n/widgets/credit_labels.h"
#include "i18n/widgets/language_chooser.h"
#include "shell_fixture.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/path_edit.h"

namespace ostrel::test {
namespace {

class TextsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
        AddShippedSkin("tovesk3", "tovesk3");
        WriteSettings("0 0 0  tovesk3  \n");
        Start();
    }

    QString TabText(const char* page) const {
        auto* sheet = Control<QWidget>(page);
        for (QWidget* up = sheet->parentWidget(); up != nullptr; up = up->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
                return tabs->tabText(tabs->indexOf(sheet));
            }
        }
        return {};
    }
};

TEST_F(TextsTest, TheDebugLanguageShowsTheSlotOfEveryFedControl) {
    CurrentLanguage = kDebugLanguage;
    ApplyTexts();
    struct Caption {
        const char* name;
        const char* text;
    };
    const Caption captions[] = {
        {"GB_Comp_IO", "[1]"},
        {"CB_Comp_Veille", "[10]"},
        {"CB_Dec_EnvoyerPSP", "[168]"},
        {"L_Comp_Format", "[112]"},
        {"BB_Comp_Compress_Caption", "[20]"},
        {"BB_Lots_Stop_Caption", "[22]"},
        {"CB_Lots_Jiso", "[161]"},
        {"GB_Lots_Avancement", "[77]"},
        {"L_Propos_Credits1", "[101]"},
        {"CB_Options_KillBeforeQuit", "[253]"},
        {"GB_Transparence", "[262]"},
        {"GB_Options_Avancees", " [132] "},
        {"GB_FreeSpace", " [249]h "},
        {"L_Options_Ciso_Ext", "[298]"},
        {"L_Dec_OutputCRC32", "[283]"},
        {"B_Options_Detecter", "[175]"},
    };
    for (const Caption& c : captions) {
        QObject* control = Main().findChild<QObject*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            shown = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            shown = button->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            shown = group->title();
        }
        EXPECT_EQ(shown, c.text) << c.name;
    }
    EXPECT_EQ(EditLabelOf(Control<QLineEdit>("LE_Comp_Input"))->text(), "[2]");
    EXPECT_EQ(EditLabelOf(Control<QLineEdit>("LE_Comp_Output"))->text(), "[3]");
    EXPECT_EQ(EditLabelOf(Control<QLineEdit>("LE_Options_RepIsoPsp"))->text(), "[176]");
    EXPECT_EQ(TabText("TS_Compression"), "[0]");
    EXPECT_EQ(TabText("TS_InfoSys"), "[27]");
    EXPECT_EQ(TabText("TS_Options_CISO"), " [267]a ");
    EXPECT_EQ(TabText("TS_Options_Skins"), " [267]f ");
    EXPECT_EQ(Control<QComboBox>("CB_Comp_Apres")->itemText(2), "[232]");
    EXPECT_EQ(Control<QComboBox>("CB_Options_Temps")->itemText(4), "[268]e");
    EXPECT_EQ(Control<QComboBox>("CB_Options_DAX_NC")->itemText(0), "[125]");
    EXPECT_EQ(Control<QTableWidget>("SG_Lots_Resultats")->item(0, 6)->text(), "[86]");
    // The drive table's headers follow what its columns hold.
    auto* drives = Control<QTableWidget>("SG_InfoSys");
    EXPECT_EQ(drives->item(0, 1)->text(), "[249]c");
    EXPECT_EQ(drives->item(0, 4)->text(), "[249]b");
    EXPECT_EQ(drives->item(0, 7)->text(), "[249]d");
    EXPECT_EQ(drives->item(0, 9)->text(), QString());  // past the Debug list
    EXPECT_EQ(Control<QWidget>("CLB_Lots_Fichiers")->toolTip(), "[87]");
    EXPECT_EQ(Main().findChild<QAction*>("PM_SauverListe")->text(), "[280]");
    EXPECT_EQ(shell_->F_Langue->CB_Langue()->itemText(15), "[240]");
    EXPECT_EQ(shell_->F_Langue->CB_Langue()->itemText(5), "Deutsch");
    EXPECT_EQ(shell_->F_Langue->CB_AskMe()->text(), "[244]");
    EXPECT_EQ(shell_->F_Wait->GroupBox2()->title(), "[111]");
    EXPECT_EQ(shell_->F_Pop->windowTitle(), " [118] ");
    EXPECT_EQ(shell_->F_VUMeter->windowTitle(), "[241]");
    EXPECT_EQ(shell_->F_VUMeter->Gauge(3)->toolTip(), "[162]");
}

TEST_F(TextsTest, EveryNameOfTheTextTablesLeadsToAControl) {
    EXPECT_EQ(MissingTextTargets(), std::vector<std::string>{});
    // Without its windows the tables' names are reported, not skipped.
    const ShellWindows all = CurrentShellWindows();
    ShellWindows mainOnly;
    mainOnly.mainForm = all.mainForm;
    SetShellWindows(mainOnly);
    const std::vector<std::string> missing = MissingTextTargets();
    SetShellWindows(all);
    EXPECT_NE(std::find(missing.begin(), missing.end(), "GroupBox1"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "L_VUMeter2"), missing.end());
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "GB_Comp_IO"), missing.end());
}

TEST_F(TextsTest, GreekLacksTheTransparencyCaption) {
    CurrentLanguage = 14;
    ApplyTexts();
    // The group's own slot has no Greek text, so its number shows; the
    // sliders' captions around it are Greek.
    EXPECT_EQ(Control<QGroupBox>("GB_Transparence")->title(), "[262]");
    EXPECT_EQ(Control<QLabel>("L_Options_TR_Princ")->text(), "Κύριο παράθυρο");
    EXPECT_EQ(Control<QGroupBox>("GB_RepDef")->title(), " Προεπιλεγμένοι φάκελοι ");
    // German has the caption.
    CurrentLanguage = 5;
    ApplyTexts();
    EXPECT_EQ(Control<QGroupBox>("GB_Transparence")->title(), " Fenstertransparenz ");
}

TEST_F(TextsTest, ApplyingTheTextsResetsTheNamedCombosAndKeepsTheOthers) {
    struct Combo {
        const char* name;
        int chosen;
        int after;
    };
    const Combo combos[] = {
        {"CB_Comp_Priorite", 2, 1}, {"CB_Dec_Priorite", 0, 1},   {"CB_Lots_Priorite", 2, 1},
        {"CB_Comp_Apres", 3, 0},    {"CB_Dec_Apres", 5, 0},      {"CB_Lots_Apres", 1, 0},
        {"CB_Lots_NBProc", 1, 0},   {"CB_Options_DAX_NC", 3, 0}, {"CB_Options_Temps", 3, 3},
        {"CB_Comp_Format", 2, 2},
    };
    for (const Combo& c : combos) {
        Control<QComboBox>(c.name)->setCurrentIndex(c.chosen);
    }
    shell_->F_Langue->CB_Langue()->setCurrentIndex(7);
    CurrentLanguage = 1;
    ApplyTexts();
    for (const Combo& c : combos) {
        EXPECT_EQ(Control<QComboBox>(c.name)->currentIndex(), c.after) << c.name;
    }
    EXPECT_EQ(shell_->F_Langue->CB_Langue()->currentIndex(), 7);
    // Back on its default entry, in French.
    EXPECT_EQ(Control<QComboBox>("CB_Comp_Priorite")->currentText(), "Priorité CPU normale");
}

TEST_F(TextsTest, ChangingTheLanguageInTheChooserRewritesTheTexts) {
    shell_->F_Langue->CB_Langue()->setCurrentIndex(kDebugLanguage);
    shell_->F_Langue->CB_Options_LangueChange(kDebugLanguage);
    EXPECT_EQ(CurrentLanguage, kDebugLanguage);
    EXPECT_EQ(Control<QCheckBox>("CB_Comp_Log")->text(), "[13]");
    // Only the start of the first line changed in the settings file.
    EXPECT_EQ(ReadFile(SettingsFile()).substr(0, 6), "0 15 0");
}

TEST_F(TextsTest, QtsOwnTextsFollowTheLanguageAndStayEnglishWhereQtHasNoFile) {
    struct Case {
        int language;
        const char* cancel;
    };
    // German, Russian, then Greek and Serbian (no file of Qt's), English, Debug.
    const Case cases[] = {{5, "Abbrechen"}, {13, "Отмена"}, {14, "Cancel"},
                          {11, "Cancel"},   {0, "Cancel"},  {kDebugLanguage, "Cancel"}};
    for (const Case& c : cases) {
        shell_->F_Langue->CB_Langue()->setCurrentIndex(c.language);
        shell_->F_Langue->CB_Options_LangueChange(c.language);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancel)
            << c.language;
    }
}

TEST_F(TextsTest, CreditsAreOneLabelPerLineWithLinksBesideTheLinesThatHaveThem) {
    CreditLabelBlock labels{};
    BuildCreditLabels(*Control<QWidget>("TS_Apropos"), labels, 88, 225,
                      "First (www.one.org)\nSecond\nThird (two.net/x)\n");
    ASSERT_NE(labels[0], nullptr);
    ASSERT_NE(labels[2], nullptr);
    ASSERT_NE(labels[4], nullptr);
    EXPECT_EQ(labels[6], nullptr);
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(labels[2 * line]->pos(), QPoint(88, 225 + 15 * line));
        EXPECT_EQ(labels[2 * line]->parentWidget(), Control<QWidget>("TS_Apropos"));
    }
    EXPECT_EQ(labels[0]->text(), "First ");
    EXPECT_EQ(labels[2]->text(), "Second\n");
    EXPECT_EQ(labels[3], nullptr);
    ASSERT_NE(labels[1], nullptr);
    EXPECT_EQ(labels[1]->text(), "(www.one.org)");
    EXPECT_EQ(labels[1]->pos(), QPoint(88 + labels[0]->width() + 6, 225));
    EXPECT_EQ(labels[5]->text(), "(two.net/x)");
    EXPECT_TRUE(labels[1]->font().underline());
    EXPECT_EQ(CreditLinkAddress(labels[1]->text()), "http://www.one.org");
    for (QLabel* label : labels) {
        delete label;
    }
}

TEST_F(TextsTest, CreditsBeyondSixteenLinesAreLeftOut) {
    std::string text;
    for (int line = 0; line < 20; ++line) {
        text += "line " + std::to_string(line) + "\n";
    }
    CreditLabelBlock labels{};
    BuildCreditLabels(*Control<QWidget>("TS_Apropos"), labels, 88, 225, text);
    EXPECT_EQ(labels[30]->text(), "line 15\n");
    const auto onPage = Control<QWidget>("TS_Apropos")->findChildren<QLabel*>();
    EXPECT_EQ(std::count_if(onPage.begin(), onPage.end(),
                            [](QLabel* label) { return label->text().startsWith("line 1"); }),
              7);  // lines 1 and 10 to 15
    for (QLabel* label : labels) {
        delete label;
    }
}

TEST_F(TextsTest, ApplyTextsRebuildsTheCreditsAndTheCloseFreesThem) {
    CreditLabels& credits = Main().Credits();
    ASSERT_TRUE(credits.Shown());
    QLabel* first = credits.Labels()[0];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y(), 224);  // the skin preview built them last, one pixel higher
    ApplyTexts();
    EXPECT_EQ(credits.Labels()[0]->y(), 225);
    EXPECT_EQ(credits.Labels()[0]->parentWidget(), Control<QWidget>("TS_Apropos"));
    Main().close();
    EXPECT_FALSE(credits.Shown());
    EXPECT_EQ(credits.Labels()[0], nullptr);
}

TEST_F(TextsTest, RightToLeftTurnsChoicesAndKeepsPathsLeftToRight) {
    SetRightToLeft(true);
    EXPECT_EQ(Control<QComboBox>("CB_Comp_Priorite")->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Control<QCheckBox>("CB_Lots_Iso")->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Control<QGroupBox>("GB_RepDef")->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Control<QComboBox>("CB_Options_LettrePSP")->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(Control<QLineEdit>("LE_Comp_Input")->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(shell_->F_Langue->CB_AskMe()->layoutDirection(), Qt::RightToLeft);
    // The batch's list and grid show paths: they stay left to right inside
    // their turned groups; the chooser's own list turns with its drop-down.
    EXPECT_EQ(Control<QGroupBox>("GB_Lots_Fichiers")->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Control<QWidget>("CLB_Lots_Fichiers")->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(Control<QWidget>("SG_Lots_Resultats")->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(shell_->F_Langue->CB_Langue()->view()->layoutDirection(), Qt::RightToLeft);
    SetRightToLeft(false);
    EXPECT_EQ(Control<QComboBox>("CB_Comp_Priorite")->layoutDirection(), Qt::LeftToRight);
}

TEST_F(TextsTest, QtsPersianLeavesTheReadingOrderToTheBoxAndPathsReadLeftToRight) {
    constexpr int kPersian = 10;
    const QString persianFile =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fa.qm";
    ASSERT_TRUE(QFileInfo::exists(persianFile)) << "scripts/setup installs Qt's translations";
    ASSERT_FALSE(shell_->F_Langue->CB_RightLeft()->isChecked());
    CurrentLanguage = kPersian;
    ApplyTexts();
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(Main().layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(Control<QComboBox>("CB_Comp_Priorite")->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(Control<QWidget>("CLB_Lots_Fichiers")->layoutDirection(), Qt::LeftToRight);
    // A shown path is isolated left to right, whatever the text around it.
    Control<QLineEdit>("LE_Comp_Input")->setText("/tmp/in/a.iso");
    Control<QLineEdit>("LE_Comp_Output")->setText("/tmp/in/a.iso");
    shell_->jobs->Compression().Go();
    const QString shown = Main().Controls().compression.job.shownInput->text();
    EXPECT_EQ(shown, QString(QChar(0x2066)) + "/tmp/in/a.iso" + QChar(0x2069));
    // The box alone turns the choices.
    shell_->F_Langue->CB_RightLeft()->setChecked(true);
    EXPECT_EQ(Control<QComboBox>("CB_Comp_Priorite")->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Control<QWidget>("SG_Lots_Resultats")->layoutDirection(), Qt::LeftToRight);
    shell_->F_Langue->CB_RightLeft()->setChecked(false);
    CurrentLanguage = 0;
    ApplyTexts();
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

TEST_F(TextsTest, TheBannerAndTheAboutValuesKeepTheirPlacesWhateverTheReadingOrder) {
    const MainFormControls& c = Main().Controls();
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        QApplication::setLayoutDirection(direction);
        SetRightToLeft(direction == Qt::RightToLeft);
        Main().show();
        QApplication::processEvents();
        EXPECT_EQ(c.banner.logoLeft->geometry().right() + 1, c.banner.banner->x()) << direction;
        EXPECT_EQ(c.banner.banner->geometry().right() + 1, c.banner.logoRight->x()) << direction;
        // The About page's values stand just after their captions.
        c.pages->setCurrentIndex(static_cast<int>(MainPage::kAbout));
        QApplication::processEvents();
        const QLabel* caption = Control<QLabel>("L_Propos_Version_");
        const QLabel* value = Control<QLabel>("L_Propos_Version");
        EXPECT_GT(value->x(), caption->geometry().right()) << direction;
        EXPECT_LT(value->x() - caption->geometry().right(), 24) << direction;
        EXPECT_EQ(value->layoutDirection(), Qt::LeftToRight) << direction;
    }
    SetRightToLeft(false);
}

// The PSP misreads DAX files with NC areas: the controls that ask for them
// say so, in every language.
TEST_F(TextsTest, TheDaxNcControlsWarnThatThePspMisreadsThem) {
    for (int language = 0; language < kCatalogueLanguages; ++language) {
        CurrentLanguage = language;
        ApplyTexts();
        const std::string& warning = Catalogue.At(Msg::kPspMisreadsNcAreas, language);
        EXPECT_NE(warning, language == kDebugLanguage ? "" : Placeholder(Msg::kPspMisreadsNcAreas))
            << language;
        for (const char* name : {"L_Options_Dax_NC", "CB_Options_DAX_NC", "CB_Options_DAX_Vid",
                                 "CB_Options_DAX_Aud"}) {
            EXPECT_EQ(Control<QWidget>(name)->toolTip(), LabelText(warning))
                << name << " in language " << language;
        }
    }
}

}  // namespace
}  // namespace ostrel::test
