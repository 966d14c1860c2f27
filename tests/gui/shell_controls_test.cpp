// Every named control of every window exists with its kind and its state at
// rest; the main window fits a 1366 x 768 screen in every language.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "app/compressor_options_window.h"
#include "app/skelda_output_window.h"
#include "app/tool_usage_window.h"
#include "batch/widgets/detached_grid_window.h"
#include "batch/widgets/detached_list_window.h"
#include "batch/widgets/wait_window.h"
#include "devices/widgets/cpu_meter_window.h"
#include "devices/widgets/drive_chooser.h"
#include "engine/widgets/result_window.h"
#include "i18n/widgets/apply_texts.h"
#include "i18n/widgets/language_chooser.h"
#include "shell_fixture.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/skin_window.h"

namespace ostrel::test {
namespace {

// What a control holds at rest: a tick, a selected entry, a value; kAny when
// the kind has none worth checking.
constexpr int kAny = -100;

enum Flags : unsigned { kShown = 0, kHidden = 1, kDisabled = 2 };

struct Expect {
    const char* name;
    const char* kind;  // a class the control inherits
    int state = kAny;
    unsigned flags = kShown;
};

// The main window's controls.
const Expect kMainForm[] = {
    {"PC_Principal", "QTabWidget"},
    {"TS_Compression", "QWidget"},
    {"TS_Decompression", "QWidget"},
    {"TS_Lots", "QWidget"},
    {"TS_Options", "QWidget"},
    {"TS_Apropos", "QWidget"},
    {"TS_InfoSys", "QWidget"},
    {"RE_Debug", "QTextEdit", kAny, kHidden},
    {"Timer_PetitsPoints", "QTimer"},
    {"Timer_RefreshStringGrid", "QTimer"},
    {"I_Logo_Gauche", "QLabel"},
    {"I_Banniere", "QLabel"},
    {"I_Logo_Droite", "QLabel"},
    {"L_Version", "QLabel"},
    {"L_Mail", "QLabel"},
    // Compression page.
    {"GB_Comp_IO", "QGroupBox"},
    {"LE_Comp_Input", "QLineEdit"},
    {"LE_Comp_Output", "QLineEdit"},
    {"CBE_LE_Comp_Input", "QComboBox", kAny, kHidden},
    {"CBE_LE_Comp_Output", "QComboBox", kAny, kHidden},
    {"BB_Comp_Open", "QToolButton"},
    {"BB_Comp_Save", "QToolButton"},
    {"L_Comp_InputCRC32", "QLabel"},
    {"L_Comp_OutputCRC32", "QLabel"},
    {"GB_Comp_Options", "QGroupBox"},
    {"L_Comp_Format", "QLabel"},
    {"CB_Comp_Format", "QComboBox", 0},
    {"L_Comp_Niveau", "QLabel"},
    {"CS_Comp_Niveau", "QSpinBox", 9},
    {"L_Comp_PlusRapide", "QLabel"},
    {"L_Comp_Meilleur", "QLabel"},
    {"L_Comp_Avance", "QLabel"},
    {"B_Comp_Avance", "QToolButton"},
    {"L_Comp_Priorite", "QLabel"},
    {"CB_Comp_Priorite", "QComboBox", 1},
    {"L_Comp_Apres", "QLabel"},
    {"CB_Comp_Apres", "QComboBox", 0},
    {"CB_Comp_Veille", "QCheckBox", 0},
    {"CB_Comp_Suppr", "QCheckBox", 0},
    {"CB_Comp_EnvoyerPSP", "QCheckBox", 0},
    {"CB_Comp_Log", "QCheckBox", 0},
    {"GB_Comp_Etat", "QGroupBox"},
    {"L_Comp_FAC", "QLabel"},
    {"L_Comp_FDS", "QLabel"},
    {"L_Comp_Input", "QLabel"},
    {"L_Comp_Output", "QLabel"},
    {"L_Comp_PDLC", "QLabel"},
    {"CG_Comp", "ostrel::TCGauge", 0},
    {"L_Comp_Estimation_Temps", "QLabel"},
    {"L_Comp_TauxC", "QLabel"},
    {"Pie_Comp", "ostrel::RatioPie"},
    {"PieBack_Comp", "ostrel::RatioPie"},
    {"L_Comp_Taux", "QLabel"},
    {"L_Comp_Taille", "QLabel"},
    {"L_Comp_DAX_Log", "QLabel", kAny, kHidden},
    {"L_Comp_Etat", "QLabel"},
    {"BB_Comp_VU", "QToolButton"},
    {"BB_Comp_Compress_Panel", "ostrel::PictureButton"},
    {"BB_Comp_Compress_Image", "QLabel"},
    {"BB_Comp_Compress_Caption", "QLabel"},
    {"BB_Comp_Pause_Panel", "ostrel::PictureButton", kAny, kDisabled},
    {"BB_Comp_Pause_Image", "QLabel", kAny, kDisabled},
    {"BB_Comp_Pause_Caption", "QLabel", kAny, kDisabled},
    {"BB_Comp_Stop_Panel", "ostrel::PictureButton", kAny, kDisabled},
    {"BB_Comp_Stop_Image", "QLabel", kAny, kDisabled},
    {"BB_Comp_Stop_Caption", "QLabel", kAny, kDisabled},
    // Decompression page.
    {"GB_Dec_IO", "QGroupBox"},
    {"LE_Dec_Input", "QLineEdit"},
    {"LE_Dec_Output", "QLineEdit"},
    {"CBE_LE_Dec_Input", "QComboBox", kAny, kHidden},
    {"CBE_LE_Dec_Output", "QComboBox", kAny, kHidden},
    {"BB_Dec_Open", "QToolButton"},
    {"BB_Dec_Save", "QToolButton"},
    {"L_Dec_InputCRC32", "QLabel"},
    {"L_Dec_OutputCRC32", "QLabel"},
    {"GB_Dec_Options", "QGroupBox"},
    {"L_Dec_Priorite", "QLabel"},
    {"CB_Dec_Priorite", "QComboBox", 1},
    {"L_Dec_Apres", "QLabel"},
    {"CB_Dec_Apres", "QComboBox", 0},
    {"CB_Dec_Veille", "QCheckBox", 0},
    {"CB_Dec_Suppr", "QCheckBox", 0},
    {"CB_Dec_EnvoyerPSP", "QCheckBox", 0},
    {"CB_Dec_Log", "QCheckBox", 0},
    {"GB_Dec_Etat", "QGroupBox"},
    {"L_Dec_FAD", "QLabel"},
    {"L_Dec_FDS", "QLabel"},
    {"L_Dec_Input", "QLabel"},
    {"L_Dec_Output", "QLabel"},
    {"L_Dec_PDLD", "QLabel"},
    {"CG_Dec", "ostrel::TCGauge", 0},
    {"L_Dec_Estimation_Temps", "QLabel"},
    {"BB_Dec_VU", "QToolButton"},
    {"BB_Dec_Decompress_Panel", "ostrel::PictureButton"},
    {"BB_Dec_Decompress_Image", "QLabel"},
    {"BB_Dec_Decompress_Caption", "QLabel"},
    {"BB_Dec_Pause_Panel", "ostrel::PictureButton", kAny, kDisabled},
    {"BB_Dec_Pause_Caption", "QLabel", kAny, kDisabled},
    {"BB_Dec_Stop_Panel", "ostrel::PictureButton", kAny, kDisabled},
    {"BB_Dec_Stop_Caption", "QLabel", kAny, kDisabled},
    // Batch page.
    {"GB_Lots_Fichiers", "QGroupBox"},
    {"BB_Lots_Open", "QToolButton"},
    {"L_Lots_Ajout_Fichiers", "QLabel"},
    {"BB_Lots_Rep", "QToolButton"},
    {"L_Lots_Ajout_Rep", "QLabel"},
    {"CB_Lots_SousDossiers", "QCheckBox", 1},
    {"CB_Lots_Iso", "QCheckBox", 1},
    {"CB_Lots_Cso", "QCheckBox", 0},
    {"CB_Lots_Dax", "QCheckBox", 0},
    {"CB_Lots_Jiso", "QCheckBox", 0},
    {"LE_Lots_DirSave", "QLineEdit"},
    {"CBE_LE_Lots_DirSave", "QComboBox", kAny, kHidden},
    {"BB_Lots_Sauve", "QToolButton"},
    {"SB_Lots", "QScrollArea"},
    {"CLB_Lots_Fichiers", "QListView", 0},
    {"PopupMenu1", "QMenu"},
    {"PM_CheckAll", "QAction"},
    {"PM_CheckNone", "QAction"},
    {"PM_DeleteAll", "QAction"},
    {"PM_TrierParNom", "QAction"},
    {"PM_TrierTaille", "QAction"},
    {"PM_SauverListe", "QAction"},
    {"GB_Lots_Options", "QGroupBox"},
    {"L_Lots_Format", "QLabel"},
    {"CB_Lots_Format", "QComboBox", 0},
    {"L_Lots_Niveau", "QLabel"},
    {"CS_Lots_Niveau", "QSpinBox", 9},
    {"L_Lots_Avance", "QLabel"},
    {"B_Lots_Avance", "QToolButton"},
    {"L_Lots_Taches", "QLabel"},
    {"CB_Lots_NBProc", "QComboBox", 0},
    {"L_Lots_Priorite", "QLabel"},
    {"CB_Lots_Priorite", "QComboBox", 1},
    {"L_Lots_Apres", "QLabel"},
    {"CB_Lots_Apres", "QComboBox", 0},
    {"CB_Lots_Veille", "QCheckBox", 0},
    {"CB_Lots_Suppr", "QCheckBox", 0},
    {"CB_Lots_EnvoyerPSP", "QCheckBox", 0, kDisabled},
    {"CB_Lots_Log", "QCheckBox", 0, kDisabled},
    {"GB_Lots_Avancement", "QGroupBox"},
    {"SG_Lots_Resultats", "QTableWidget", 3},
    {"CG_Lots_Total", "ostrel::TCGauge", 0},
    {"L_Lots_Progression", "QLabel", kAny, kHidden},
    {"L_Lots_Estimation", "QLabel", kAny, kHidden},
    {"L_Lots_A_4_1", "QLabel", kAny, kHidden},
    {"L_Lots_A_2_2", "QLabel", kAny, kHidden},
    {"BB_Lots_VU", "QToolButton"},
    {"BB_Lots_Go_Panel", "ostrel::PictureButton"},
    {"BB_Lots_Go_Image", "QLabel"},
    {"BB_Lots_Go_Caption", "QLabel"},
    {"BB_Lots_Pause_Panel", "ostrel::PictureButton", kAny, kDisabled},
    {"BB_Lots_Pause_Caption", "QLabel", kAny, kDisabled},
    {"BB_Lots_Stop_Panel", "ostrel::PictureButton", kAny, kDisabled},
    {"BB_Lots_Stop_Image", "QLabel", kAny, kDisabled},
    {"BB_Lots_Stop_Caption", "QLabel", kAny, kDisabled},
    // Options page.
    {"GB_Options_Avancees", "QGroupBox"},
    {"PC_OptionsAvancees", "QTabWidget"},
    {"TS_Options_CISO", "QWidget"},
    {"TS_Options_DAXJSO", "QWidget"},
    {"TS_Options_Page1", "QWidget"},
    {"TS_Options_Page2", "QWidget"},
    {"TS_Options_Langue", "QWidget"},
    {"TS_Options_Skins", "QWidget"},
    {"GB_Options_CISO", "QGroupBox"},
    {"RB_Options_Ciso", "QRadioButton", 1},
    {"RB_Options_Skelda", "QRadioButton", 0},
    {"B_Options_CISO_More", "QToolButton"},
    {"PNG_Options_Ciso_Logo", "QLabel", kAny, kDisabled},
    {"skelda_http", "QLabel", kAny, kDisabled},
    {"L_Options_Ciso_Comp", "QLabel"},
    {"CB_Options_Ciso_Level", "QComboBox", 8},
    {"L_Options_Ciso_Seuil", "QLabel", kAny, kDisabled},
    {"CB_Options_Ciso_Seuil", "QComboBox", 99, kDisabled},
    {"CB_Options_Ciso_MT", "QCheckBox", 0, kDisabled},
    {"CB_Options_Ciso_Opt", "QCheckBox", 1, kDisabled},
    {"CB_Options_Ciso_Estimation", "QCheckBox", 0, kHidden | kDisabled},
    {"L_Options_Ciso_Qualite", "QLabel", kAny, kHidden | kDisabled},
    {"CB_Options_Ciso_Qualite", "QComboBox", 0, kHidden | kDisabled},
    {"L_Options_Ciso_Compress", "QLabel", kAny, kDisabled},
    {"L_Options_Ciso_DoNotCompress", "QLabel", kAny, kDisabled},
    {"L_Options_Ciso_DoNotWrite", "QLabel", kAny, kDisabled},
    {"L_Options_Ciso_VideoFiles", "QLabel", kAny, kDisabled},
    {"L_Options_Ciso_AudioFiles", "QLabel", kAny, kDisabled},
    {"L_Options_Ciso_Ext", "QLabel", kAny, kDisabled},
    {"L_Options_Ciso_Update", "QLabel", kAny, kDisabled},
    {"E_Options_Ciso_Ext", "QLineEdit", kAny, kDisabled},
    {"RB_Options_1", "QRadioButton", 1, kDisabled},
    {"RB_Options_2", "QRadioButton", 0, kDisabled},
    {"RB_Options_3", "QRadioButton", 0, kDisabled},
    {"RB_Options_4", "QRadioButton", 1, kDisabled},
    {"RB_Options_5", "QRadioButton", 0, kDisabled},
    {"RB_Options_6", "QRadioButton", 0, kDisabled},
    {"RB_Options_7", "QRadioButton", 1, kHidden | kDisabled},
    {"RB_Options_8", "QRadioButton", 0, kDisabled},
    {"RB_Options_9", "QRadioButton", 0, kDisabled},
    {"RB_Options_10", "QRadioButton", 1, kDisabled},
    {"RB_Options_11", "QRadioButton", 0, kHidden | kDisabled},
    {"RB_Options_12", "QRadioButton", 0, kDisabled},
    {"RB_Options_13", "QRadioButton", 1, kDisabled},
    {"RB_Options_14", "QRadioButton", 0, kHidden | kDisabled},
    {"RB_Options_15", "QRadioButton", 0, kDisabled},
    {"GB_Options_DAX", "QGroupBox"},
    {"L_Options_Dax_C", "QLabel"},
    {"CB_Options_DAX_Level", "QComboBox", 8},
    {"L_Options_Dax_NC", "QLabel"},
    {"CB_Options_DAX_NC", "QComboBox", 0},
    {"CB_Options_DAX_Vid", "QCheckBox", 0},
    {"CB_Options_DAX_Aud", "QCheckBox", 0},
    {"B_Options_DAX_More", "QToolButton"},
    {"GB_Options_JISO", "QGroupBox"},
    {"L_Options_Algo", "QLabel"},
    {"CB_Options_JISO_Algo", "QComboBox", 0},
    {"L_Options_Jiso_Niv", "QLabel"},
    {"CB_Options_JISO_Level", "QComboBox", 8},
    {"L_Options_Jiso_Bloc", "QLabel"},
    {"CB_Options_JISO_Blocs", "QComboBox", 0},
    {"L_Options_Jiso_Seuil", "QLabel"},
    {"CB_Options_JISO_Seuil", "QComboBox", 10},
    {"CB_Options_JISO_Header", "QCheckBox", 0},
    {"CB_Options_JISO_Simul", "QCheckBox", 0, kDisabled},
    {"B_Options_JISO_More", "QToolButton"},
    {"CB_Options_RemplissageAutomatique", "QCheckBox", 0},
    {"CB_Options_RetourDossier", "QCheckBox", 1},
    {"CB_Options_ForcerKillHalt", "QCheckBox", 1},
    {"CB_Options_PermettreHP", "QCheckBox", 0},
    {"CB_Options_KillBeforeQuit", "QCheckBox", 1},
    {"CB_Options_Collision", "QCheckBox", 1},
    {"CB_Options_Redirection", "QCheckBox", 0},
    {"CB_Options_ConfirmeStopOperation", "QCheckBox", 1},
    {"CB_Options_ConfirmeSuppr", "QCheckBox", 1},
    {"CB_Options_SupprDefinitive", "QCheckBox", 0},
    {"CB_Options_SupprimerIncomplet", "QCheckBox", 1},
    {"CB_Options_ConfirmeMiseEnVeille", "QCheckBox", 0, kDisabled},
    {"CB_Options_DelaiAvantEteindre", "QCheckBox", 0, kDisabled},
    {"CB_Options_Temps", "QComboBox", 1, kHidden | kDisabled},
    {"GB_Transparence", "QGroupBox"},
    // Nothing composes windows on the offscreen desktop: the sliders are off.
    {"L_Options_TR_Princ", "QLabel"},
    {"TB_Options_Main", "QSlider", 255, kDisabled},
    {"L_Options_TR_Batch", "QLabel"},
    {"TB_Options_Batch", "QSlider", 255, kDisabled},
    {"L_Options_TR_CPU", "QLabel"},
    {"TB_Options_VU", "QSlider", 255, kDisabled},
    {"L_Options_TR_Options", "QLabel"},
    {"TB_Options_Compresseur", "QSlider", 255, kDisabled},
    {"GB_Options_Skin", "QGroupBox"},
    {"CB_SKINS", "QComboBox"},
    {"Label10", "QLabel"},
    {"Options_Panel_Preview", "ostrel::PictureButton"},
    {"Preview", "QLabel"},
    {"L_SelectSkin", "QLabel"},
    {"GB_RepDef", "QGroupBox"},
    {"LE_Options_RepIso", "QLineEdit"},
    {"LE_Options_RepCso", "QLineEdit"},
    {"LE_Options_RepTemp", "QLineEdit", kAny, kHidden},
    {"LE_Options_RepIsoPsp", "QLineEdit"},
    {"CBE_LE_Options_RepIso", "QComboBox", kAny, kHidden},
    {"CBE_LE_Options_RepIsoPsp", "QComboBox", kAny, kHidden},
    {"BB_Options_Isos", "QToolButton"},
    {"BB_Options_Cso", "QToolButton"},
    {"BB_Options_Temp", "QToolButton", kAny, kHidden},
    {"BB_Options_RepIsoPsp", "QToolButton"},
    {"L_Options_LettrePsp", "QLabel"},
    {"CB_Options_LettrePSP", "QComboBox", -1},
    {"B_Options_Detecter", "QPushButton"},
    // About page.
    {"I_Propos", "QLabel"},
    {"L_Propos_Version_", "QLabel"},
    {"L_Propos_Version", "QLabel"},
    {"L_Propos_Web_", "QLabel"},
    {"L_Propos_Web", "QLabel"},
    {"L_Propos_Mail_", "QLabel"},
    {"L_Propos_Mail", "QLabel"},
    {"L_Propos_Outils_", "QLabel"},
    {"L_Propos_Credits1", "QLabel"},
    {"L_Propos_Credits_", "QLabel"},
    {"B_Options_Update", "QPushButton"},
    {"BB_Paypal", "QToolButton"},
    // System information page.
    {"Memo1", "QTextEdit"},
    {"SG_InfoSys", "QTableWidget", 1},
    {"GB_FreeSpace", "QGroupBox"},
    {"CGauge1", "ostrel::TCGauge", 0},
};

struct WindowExpect {
    const char* name;
    const char* kind;
    int state = kAny;
    unsigned flags = kShown;
};

const WindowExpect kOtherWindows[] = {
    {"Label1", "QLabel"},
    {"Label2", "QLabel"},
    {"Label3", "QLabel", kAny, kHidden},
    {"Button1", "QPushButton"},
};

int StateOf(const QObject& control) {
    if (const auto* box = qobject_cast<const QAbstractButton*>(&control);
        box != nullptr && box->isCheckable()) {
        return box->isChecked() ? 1 : 0;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        return combo->currentIndex();
    }
    if (const auto* spin = qobject_cast<const QSpinBox*>(&control)) {
        return spin->value();
    }
    if (const auto* slider = qobject_cast<const QSlider*>(&control)) {
        return slider->value();
    }
    if (const auto* gauge = qobject_cast<const TCGauge*>(&control)) {
        return gauge->Progress();
    }
    if (const auto* grid = qobject_cast<const QTableWidget*>(&control)) {
        return grid->rowCount();
    }
    if (const auto* list = qobject_cast<const QListWidget*>(&control)) {
        return list->count();
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&control)) {
        return view->model() != nullptr ? view->model()->rowCount() : 0;
    }
    return kAny;
}

void CheckControl(const QWidget& window, const char* name, const char* kind, int state,
                  unsigned flags) {
    const QObject* control = window.findChild<QObject*>(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_TRUE(control->inherits(kind)) << name << " is a " << control->metaObject()->className();
    if (state != kAny) {
        EXPECT_EQ(StateOf(*control), state) << name;
    }
    if (const auto* widget = qobject_cast<const QWidget*>(control)) {
        // Hidden by the form, not merely on a page that is not shown; the
        // pages themselves come and go with their tab.
        const bool hidden =
            widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
        if (!QByteArray(name).startsWith("TS_")) {
            EXPECT_EQ(hidden, (flags & kHidden) != 0) << name;
        }
        EXPECT_EQ(
            widget->isEnabledTo(&window) && widget->isEnabled() == widget->isEnabledTo(&window),
            (flags & kDisabled) == 0)
            << name;
    }
}

class ControlsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallTools();
        WriteSettings("0 0 0  tovesk3  \n");
        Start();
    }
};

TEST_F(ControlsTest, EveryControlOfTheMainWindowExistsAtRest) {
    ASSERT_TRUE(Main().isEnabled());
    for (const Expect& e : kMainForm) {
        CheckControl(Main(), e.name, e.kind, e.state, e.flags);
    }
    // Items of the drop-downs as the form has them.
    EXPECT_EQ(Control<QComboBox>("CB_Comp_Format")->count(), 3);
    EXPECT_EQ(Control<QComboBox>("CB_Comp_Apres")->count(), 6);
    EXPECT_EQ(Control<QComboBox>("CB_Lots_NBProc")->count(), 2);
    EXPECT_EQ(Control<QComboBox>("CB_Options_Ciso_Seuil")->itemText(99), "99");
    EXPECT_EQ(Control<QComboBox>("CB_Options_Ciso_Qualite")->count(), 10);
    EXPECT_EQ(Control<QComboBox>("CB_Options_DAX_NC")->itemText(5), "8192");
    EXPECT_EQ(Control<QComboBox>("CB_Options_JISO_Blocs")->itemText(3), "16384");
    EXPECT_EQ(Control<QComboBox>("CB_Options_JISO_Seuil")->itemText(10), "1.0");
    EXPECT_EQ(Control<QComboBox>("CB_Options_Temps")->count(), 5);
    EXPECT_EQ(Control<QSpinBox>("CS_Comp_Niveau")->minimum(), 1);
    EXPECT_EQ(Control<QSpinBox>("CS_Lots_Niveau")->maximum(), 9);
    EXPECT_EQ(Control<QSlider>("TB_Options_VU")->minimum(), 32);
    EXPECT_EQ(Control<QLabel>("L_Version")->text(), "v0.403");
    auto* grid = Control<QTableWidget>("SG_Lots_Resultats");
    EXPECT_EQ(grid->columnCount(), 7);
    // The grid takes the page's width now; its height stays that of three rows.
    EXPECT_GE(grid->width(), 300);
    EXPECT_GE(grid->height(), 102);
    EXPECT_EQ(grid->columnWidth(1), 106);
    EXPECT_EQ(grid->rowHeight(0), 17);
    EXPECT_EQ(grid->toolTip(), "DoubleClic on me!");
    EXPECT_EQ(Control<QTableWidget>("SG_InfoSys")->columnCount(), 10);
    EXPECT_EQ(Control<QWidget>("CG_VUMeter1"), nullptr);  // the meter has its own window
    EXPECT_EQ(
        Control<QWidget>("PC_Principal")->findChild<QTabWidget*>("PC_OptionsAvancees")->count(), 6);
}

TEST_F(ControlsTest, TheOtherWindowsHoldTheirControls) {
    Shell& shell = *shell_;
    for (const WindowExpect& e : kOtherWindows) {
        CheckControl(*shell.F_Results, e.name, e.kind, e.state, e.flags);
    }
    EXPECT_EQ(shell.F_Results->windowTitle(), " Ostrel");
    EXPECT_EQ(shell.F_Results->Button1()->text(), "&Ok");
    CheckControl(*shell.F_Wait, "GroupBox1", "QGroupBox", kAny, kShown);
    CheckControl(*shell.F_Wait, "Label2", "QLabel", kAny, kShown);
    CheckControl(*shell.F_Wait, "ListBox1", "QListWidget", 0, kShown);
    CheckControl(*shell.F_Wait, "Panel1", "QWidget", kAny, kHidden);
    EXPECT_EQ(shell.F_Wait->ListBox1()->size(), QSize(350, 81));
    EXPECT_EQ(shell.F_Wait->windowTitle(), " Please Wait ");
    // The detached grid shows the page grid's rows: 3 at rest.
    CheckControl(*shell.F_Detach, "SG_Lots_Detach", "QTableView", 3, kShown);
    EXPECT_EQ(shell.F_Detach->SG_Lots_Detach()->columnWidth(0), 140);
    EXPECT_EQ(shell.F_Detach->windowTitle(), QString::fromStdString(Catalogue.At(77, 0)));
    EXPECT_EQ(shell.F_Fichiers->minimumSize(), QSize(320, 160));
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        CheckControl(*shell.F_VUMeter, qPrintable("CG_VUMeter" + n), "ostrel::TCGauge", 0,
                     i == 3 ? kHidden : kShown);
        CheckControl(*shell.F_VUMeter, qPrintable("L_VUMeter" + n), "QLabel", kAny,
                     i == 3 ? kHidden : kShown);
    }
    EXPECT_EQ(shell.F_VUMeter->Gauge(1)->size(), QSize(32, 102));
    EXPECT_EQ(shell.F_VUMeter->Gauge(1)->GaugeKind(), TCGauge::Kind::kVerticalBar);
    EXPECT_EQ(shell.F_VUMeter->TimerVU()->interval(), 1000);
    EXPECT_FALSE(shell.F_VUMeter->TimerVU()->isActive());
    CheckControl(*shell.F_Drive, "StringGrid1", "QTableWidget", 1, kShown);
    EXPECT_EQ(shell.F_Drive->StringGrid1()->columnCount(), 8);
    CheckControl(*shell.F_Skelda, "RE_Skelda", "QTextEdit", kAny, kShown);
    CheckControl(*shell.F_Skelda, "BB_Clear", "QPushButton", kAny, kShown);
    EXPECT_TRUE(shell.F_Skelda->RE_Skelda()->isReadOnly());
    CheckControl(*shell.F_Pop2, "ScrollBox1", "QScrollArea", kAny, kShown);
    CheckControl(*shell.F_Pop2, "Label1", "QLabel", kAny, kShown);
    EXPECT_EQ(shell.F_Pop2->minimumSize(), QSize(120, 60));
    EXPECT_EQ(shell.F_Pop->windowTitle(), " Advanced options ");
    for (int i = 1; i <= 8; ++i) {
        EXPECT_TRUE(shell.F_Skin->Colour(i).isValid()) << i;
    }
    EXPECT_FALSE(shell.F_Skin->Picture("PNGStopG").isNull());
    EXPECT_EQ(shell.F_Skin->Picture("PNGCompresser").size(), QSize(200, 74));
    EXPECT_EQ(shell.F_Langue->windowTitle(), " Choose language ");
    EXPECT_EQ(shell.F_Langue->CB_Langue()->count(), 16);
    EXPECT_TRUE(shell.F_Langue->CB_AskMe()->isChecked());
    EXPECT_FALSE(shell.F_Langue->CB_RightLeft()->isChecked());
    for (QWidget* window : std::initializer_list<QWidget*>{
             shell.F_Results.get(), shell.F_Wait.get(), shell.F_Detach.get(), shell.F_Pop.get(),
             shell.F_Pop2.get(), shell.F_Fichiers.get(), shell.F_VUMeter.get(), shell.F_Drive.get(),
             shell.F_Skelda.get(), shell.F_Skin.get(), shell.F_Langue.get()}) {
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
}

TEST_F(ControlsTest, APictureButtonAnswersClicksOnAllItsPartsAndEnablesThemTogether) {
    Main().PC_Principal()->setCurrentIndex(2);
    QApplication::processEvents();
    auto* go = Control<PictureButton>("BB_Lots_Go_Panel");
    int clicks = 0;
    QObject::connect(go, &PictureButton::clicked, [&clicks] { ++clicks; });
    for (QWidget* part : {static_cast<QWidget*>(go), static_cast<QWidget*>(go->Image()),
                          static_cast<QWidget*>(go->CaptionLabel())}) {
        QTest::mouseClick(part, Qt::LeftButton);
        QTest::mouseClick(part, Qt::RightButton);
    }
    EXPECT_EQ(clicks, 3);
    QTest::keyClick(go, Qt::Key_Space);
    EXPECT_EQ(clicks, 4);
    go->setEnabled(false);
    EXPECT_FALSE(go->Image()->isEnabled());
    EXPECT_FALSE(go->CaptionLabel()->isEnabled());
    QTest::mouseClick(go->Image(), Qt::LeftButton);
    QTest::keyClick(go, Qt::Key_Return);
    EXPECT_EQ(clicks, 4);
}

// Every language, and the Debug one, must leave the window on a small screen.
TEST_F(ControlsTest, TheMainWindowFitsASmallScreenInEveryLanguage) {
    const QString shots = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
    for (int language = 0; language < kCatalogueLanguages; ++language) {
        CurrentLanguage = language;
        ApplyTexts();
        const QSize needed = Main().minimumSizeHint();
        EXPECT_LE(needed.width(), 1366) << "language " << language;
        std::string pages;
        for (int page = 0; page < Main().PC_Principal()->count(); ++page) {
            const QWidget* sheet = Main().PC_Principal()->widget(page);
            pages += " " + sheet->objectName().toStdString() + "=" +
                     std::to_string(sheet->minimumSizeHint().height());
        }
        EXPECT_LE(needed.height(), 768 - 48) << "language " << language << pages;
        // The size it opens at leaves room for a title bar and a panel.
        EXPECT_LE(Main().sizeHint().height(), 700) << "language " << language << pages;
        if (!shots.isEmpty() && (language == 0 || language == 5 || language == kDebugLanguage)) {
            Main().resize(Main().size().expandedTo(needed));
            for (int page = 0; page < Main().PC_Principal()->count(); ++page) {
                Main().PC_Principal()->setCurrentIndex(page);
                QApplication::processEvents();
                Main().grab().save(
                    QDir(shots).filePath(QString("main_%1_%2.png").arg(language).arg(page)));
            }
            Shell& shell = *shell_;
            // Under a real (virtual) display the whole screen shows the decorations too.
            if (QScreen* screen = QGuiApplication::primaryScreen();
                QGuiApplication::platformName() == "xcb") {
                shell.F_Langue->show();
                QTest::qWait(300);
                screen->grabWindow(0).save(
                    QDir(shots).filePath(QString("screen_%1.png").arg(language)));
                shell.F_Langue->hide();
            }
            for (QWidget* window : std::initializer_list<QWidget*>{
                     shell.F_Results.get(), shell.F_Wait.get(), shell.F_Detach.get(),
                     shell.F_Pop2.get(), shell.F_Fichiers.get(), shell.F_VUMeter.get(),
                     shell.F_Drive.get(), shell.F_Skelda.get(), shell.F_Langue.get()}) {
                window->show();
                QApplication::processEvents();
                window->grab().save(QDir(shots).filePath(
                    QString("%1_%2.png").arg(window->objectName()).arg(language)));
                window->hide();
            }
            TF_Langue chooser;
            chooser.show();
            chooser.CB_Langue()->showPopup();
            QApplication::processEvents();
            chooser.CB_Langue()->view()->window()->grab().save(
                QDir(shots).filePath(QString("languages_%1.png").arg(language)));
            chooser.CB_Langue()->hidePopup();
            chooser.grab().save(QDir(shots).filePath(QString("chooser_%1.png").arg(language)));
            SetRightToLeft(true);
            for (int page : {0, 2, 3}) {
                Main().PC_Principal()->setCurrentIndex(page);
                QApplication::processEvents();
                Main().grab().save(
                    QDir(shots).filePath(QString("rtl_%1_%2.png").arg(language).arg(page)));
            }
            SetRightToLeft(false);
            auto* options = Control<QTabWidget>("PC_OptionsAvancees");
            Main().PC_Principal()->setCurrentIndex(3);
            for (int tab = 0; tab < options->count(); ++tab) {
                options->setCurrentIndex(tab);
                QApplication::processEvents();
                Main().grab().save(
                    QDir(shots).filePath(QString("options_%1_%2.png").arg(language).arg(tab)));
            }
        }
    }
}

// Translations run longer than English: a third more on every text must
// still leave the window on the screen.
TEST_F(ControlsTest, TheMainWindowFitsWithTextsAThirdLongerThanEnglish) {
    const auto saved = Catalogue;
    for (int slot = 0; slot < kCatalogueSlots; ++slot) {
        std::string text = Catalogue.At(slot, 0);
        std::string longer;
        // Each line (and each list field) grows by a third.
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find_first_of("\n|", start);
            if (end == std::string::npos) {
                end = text.size();
            }
            const std::string piece = text.substr(start, end - start);
            longer += piece + std::string(piece.size() / 3, 'w');
            if (end < text.size()) {
                longer += text[end];
            }
            start = end + 1;
        }
        Catalogue.Cell(slot, kDebugLanguage) = longer;
    }
    CurrentLanguage = kDebugLanguage;
    ApplyTexts();
    const QSize needed = Main().minimumSizeHint();
    Catalogue = saved;
    EXPECT_LE(needed.width(), 1366);
    EXPECT_LE(needed.height(), 768 - 48);
}

}  // namespace
}  // namespace ostrel::test
