// Typed handles to the main window's controls, one struct per part of the
// window. The builders of pages.h fill them; the main window owns them and
// lends them (by reference) to whatever drives a page. Every pointer is set
// by its builder and lives as long as the main window; the controls keep the
// object names shown beside them, which tests, the settings table and the
// interface-text table use.
//
//   const MainFormControls& c = mainForm.Controls();
//   c.compression.job.go->setEnabled(false);
//   c.options.killBeforeQuit->isChecked();
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <array>
#include <vector>

#include "devices/widgets/system_page.h"
#include "ui/widgets/path_edit.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QWidget;

namespace ostrel {

class DriveCombo;
class PictureButton;
class RatioPie;
class TCGauge;

// The banner above the pages.
struct BannerControls {
    QWidget* panel = nullptr;     // P_Banniere
    QLabel* logoLeft = nullptr;   // I_Logo_Gauche
    QLabel* banner = nullptr;     // I_Banniere
    QLabel* logoRight = nullptr;  // I_Logo_Droite
    QLabel* title = nullptr;      // L_Titre
    QLabel* version = nullptr;    // L_Version
    QLabel* mail = nullptr;       // L_Mail

    // Where the banner stands on the screen: pop-ups that watch running
    // work may cover it, since it holds nothing to press.
    QRect Area() const {
        return panel != nullptr ? QRect(panel->mapToGlobal(QPoint()), panel->size()) : QRect();
    }
};

// What the Compression and Decompression pages both have; "x" is Comp or Dec.
struct JobPageControls {
    QWidget* page = nullptr;           // TS_Compression, TS_Decompression
    PathEdit input;                    // LE_x_Input (+ _EditLabel, CBE_)
    PathEdit output;                   // LE_x_Output
    QToolButton* open = nullptr;       // BB_x_Open
    QToolButton* save = nullptr;       // BB_x_Save
    QLabel* inputCrc = nullptr;        // L_x_InputCRC32
    QLabel* outputCrc = nullptr;       // L_x_OutputCRC32
    QComboBox* priority = nullptr;     // CB_x_Priorite
    QComboBox* after = nullptr;        // CB_x_Apres
    QCheckBox* screenSaver = nullptr;  // CB_x_Veille
    QCheckBox* deleteInput = nullptr;  // CB_x_Suppr
    QCheckBox* sendToPsp = nullptr;    // CB_x_EnvoyerPSP
    QCheckBox* log = nullptr;          // CB_x_Log
    QLabel* shownInput = nullptr;      // L_x_Input
    QLabel* shownOutput = nullptr;     // L_x_Output
    TCGauge* gauge = nullptr;          // CG_x
    QLabel* remaining = nullptr;       // L_x_Estimation_Temps
    QToolButton* meter = nullptr;      // BB_x_VU
    PictureButton* go = nullptr;       // BB_Comp_Compress / BB_Dec_Decompress
    PictureButton* pause = nullptr;    // BB_x_Pause
    PictureButton* stop = nullptr;     // BB_x_Stop
};

struct CompressionPageControls {
    JobPageControls job;
    QComboBox* format = nullptr;      // CB_Comp_Format
    QSpinBox* level = nullptr;        // CS_Comp_Niveau
    QToolButton* advanced = nullptr;  // B_Comp_Avance
    RatioPie* pie = nullptr;          // Pie_Comp
    RatioPie* pieBack = nullptr;      // PieBack_Comp
    QLabel* ratioCaption = nullptr;   // L_Comp_TauxC
    QLabel* ratio = nullptr;          // L_Comp_Taux
    QLabel* size = nullptr;           // L_Comp_Taille
    QLabel* phase = nullptr;          // L_Comp_DAX_Log
    QLabel* status = nullptr;         // L_Comp_Etat
    QCheckBox* verify = nullptr;      // CB_Comp_Verifier: read the output back at the end
};

struct DecompressionPageControls {
    JobPageControls job;
    QLabel* inputDetails = nullptr;  // L_Dec_InputDetails: the input's details window
};

struct BatchPageControls {
    QWidget* page = nullptr;              // TS_Lots
    QToolButton* addFiles = nullptr;      // BB_Lots_Open
    QToolButton* addFolder = nullptr;     // BB_Lots_Rep
    QCheckBox* subfolders = nullptr;      // CB_Lots_SousDossiers
    QCheckBox* iso = nullptr;             // CB_Lots_Iso
    QCheckBox* cso = nullptr;             // CB_Lots_Cso
    QCheckBox* dax = nullptr;             // CB_Lots_Dax
    QCheckBox* jso = nullptr;             // CB_Lots_Jiso
    PathEdit outputFolder;                // LE_Lots_DirSave
    QToolButton* chooseFolder = nullptr;  // BB_Lots_Sauve
    QScrollArea* scroll = nullptr;        // SB_Lots
    QListView* files = nullptr;           // CLB_Lots_Fichiers
    QComboBox* format = nullptr;          // CB_Lots_Format
    QSpinBox* level = nullptr;            // CS_Lots_Niveau
    QToolButton* advanced = nullptr;      // B_Lots_Avance
    QComboBox* tasks = nullptr;           // CB_Lots_NBProc
    QComboBox* priority = nullptr;        // CB_Lots_Priorite
    QComboBox* after = nullptr;           // CB_Lots_Apres
    QCheckBox* screenSaver = nullptr;     // CB_Lots_Veille
    QCheckBox* deleteInputs = nullptr;    // CB_Lots_Suppr
    QCheckBox* sendToPsp = nullptr;       // CB_Lots_EnvoyerPSP (kept only as a setting)
    QCheckBox* log = nullptr;             // CB_Lots_Log (kept only as a setting)
    QTableWidget* results = nullptr;      // SG_Lots_Resultats
    TCGauge* total = nullptr;             // CG_Lots_Total
    // L_Lots_Progression, L_Lots_Estimation, L_Lots_A_4_1..4, L_Lots_A_2_1..2:
    // no batch-wide estimate exists, they stay hidden.
    std::array<QLabel*, 8> idleLabels{};
    QToolButton* meter = nullptr;    // BB_Lots_VU
    PictureButton* go = nullptr;     // BB_Lots_Go
    PictureButton* pause = nullptr;  // BB_Lots_Pause
    PictureButton* stop = nullptr;   // BB_Lots_Stop
    // The list's pop-up menu (PopupMenu1) and its entries.
    QMenu* menu = nullptr;
    QAction* checkAll = nullptr;    // PM_CheckAll
    QAction* checkNone = nullptr;   // PM_CheckNone
    QAction* deleteAll = nullptr;   // PM_DeleteAll
    QAction* sortByName = nullptr;  // PM_TrierParNom
    QAction* sortBySize = nullptr;  // PM_TrierTaille
    QAction* saveList = nullptr;    // PM_SauverListe
    // PM_Details: the entry under the mouse in the details window; the menu
    // gives it that entry's row as its data (none: disabled).
    QAction* details = nullptr;
};

// Skelda's choice for one kind of file: compress, NC area, not written.
struct SkeldaMediaRow {
    QRadioButton* compress = nullptr;
    QRadioButton* ncArea = nullptr;
    QRadioButton* notWritten = nullptr;
};

struct OptionsPageControls {
    QWidget* page = nullptr;     // TS_Options
    QTabWidget* tabs = nullptr;  // PC_OptionsAvancees
    // TS_Options_CISO, _DAXJSO, _Page1, _Page2, _Langue, _Skins
    std::array<QWidget*, 6> sheets{};

    // The three compressors' groups, which the options pop-up borrows.
    QGroupBox* cisoGroup = nullptr;  // GB_Options_CISO
    QGroupBox* daxGroup = nullptr;   // GB_Options_DAX
    QGroupBox* jisoGroup = nullptr;  // GB_Options_JISO

    // CSO: the tool, Skelda's options and its area matrix.
    QRadioButton* ciso = nullptr;              // RB_Options_Ciso
    QRadioButton* skelda = nullptr;            // RB_Options_Skelda
    QToolButton* cisoMore = nullptr;           // B_Options_CISO_More
    QLabel* skeldaLogo = nullptr;              // PNG_Options_Ciso_Logo
    QLabel* skeldaLink = nullptr;              // skelda_http
    QComboBox* cisoLevel = nullptr;            // CB_Options_Ciso_Level
    QComboBox* skeldaThreshold = nullptr;      // CB_Options_Ciso_Seuil
    QCheckBox* skeldaMultithreaded = nullptr;  // CB_Options_Ciso_MT
    QCheckBox* skeldaOptimized = nullptr;      // CB_Options_Ciso_Opt
    QCheckBox* cisoEstimation = nullptr;       // CB_Options_Ciso_Estimation (never offered)
    QComboBox* cisoQuality = nullptr;          // CB_Options_Ciso_Qualite (never offered)
    QLabel* cisoQualityLabel = nullptr;        // L_Options_Ciso_Qualite
    QLineEdit* skeldaExtensions = nullptr;     // E_Options_Ciso_Ext
    // RB_Options_1..3, 4..6, 7..9, 10..12, 13..15
    SkeldaMediaRow skeldaVideo;
    SkeldaMediaRow skeldaAudio;
    SkeldaMediaRow skeldaExtensionFiles;
    SkeldaMediaRow skeldaUpdate;
    SkeldaMediaRow skeldaBootBin;
    // Everything that only Skelda uses (disabled while Ciso is chosen).
    std::vector<QWidget*> skeldaOnly;

    // DAX
    QComboBox* daxLevel = nullptr;   // CB_Options_DAX_Level
    QComboBox* daxNc = nullptr;      // CB_Options_DAX_NC
    QCheckBox* daxVideos = nullptr;  // CB_Options_DAX_Vid
    QCheckBox* daxAudios = nullptr;  // CB_Options_DAX_Aud
    QToolButton* daxMore = nullptr;  // B_Options_DAX_More

    // JSO
    QComboBox* jisoAlgorithm = nullptr;   // CB_Options_JISO_Algo
    QComboBox* jisoLevel = nullptr;       // CB_Options_JISO_Level
    QComboBox* jisoBlocks = nullptr;      // CB_Options_JISO_Blocs
    QComboBox* jisoThreshold = nullptr;   // CB_Options_JISO_Seuil
    QCheckBox* jisoHeader = nullptr;      // CB_Options_JISO_Header
    QCheckBox* jisoSimulation = nullptr;  // CB_Options_JISO_Simul
    QToolButton* jisoMore = nullptr;      // B_Options_JISO_More

    // General options, first tab.
    QCheckBox* autoFill = nullptr;            // CB_Options_RemplissageAutomatique
    QCheckBox* backToFolder = nullptr;        // CB_Options_RetourDossier
    QCheckBox* forceShutdown = nullptr;       // CB_Options_ForcerKillHalt
    QCheckBox* allowHighPriority = nullptr;   // CB_Options_PermettreHP
    QCheckBox* killBeforeQuit = nullptr;      // CB_Options_KillBeforeQuit
    QCheckBox* askBeforeOverwrite = nullptr;  // CB_Options_Collision
    QCheckBox* directMode = nullptr;          // CB_Options_Redirection
    // Second tab.
    QCheckBox* confirmStop = nullptr;         // CB_Options_ConfirmeStopOperation
    QCheckBox* confirmDelete = nullptr;       // CB_Options_ConfirmeSuppr
    QCheckBox* deleteForGood = nullptr;       // CB_Options_SupprDefinitive
    QCheckBox* deleteIncomplete = nullptr;    // CB_Options_SupprimerIncomplet
    QCheckBox* notifyInBackground = nullptr;  // CB_Options_Notifier (kept in ostrel.ini)
    QCheckBox* confirmStandby = nullptr;      // CB_Options_ConfirmeMiseEnVeille (disabled)
    QCheckBox* delayShutdown = nullptr;       // CB_Options_DelaiAvantEteindre (disabled)
    QComboBox* delay = nullptr;               // CB_Options_Temps (kept only as a setting)

    // Visual aspect: where the language group moves in, and the transparencies.
    QWidget* languageSlot = nullptr;         // TS_Options_Langue_GroupSlot
    QSlider* mainTransparency = nullptr;     // TB_Options_Main
    QSlider* batchTransparency = nullptr;    // TB_Options_Batch
    QSlider* meterTransparency = nullptr;    // TB_Options_VU
    QSlider* optionsTransparency = nullptr;  // TB_Options_Compresseur

    // Skins
    QComboBox* skins = nullptr;         // CB_SKINS
    QLabel* skinDescription = nullptr;  // Label10
    PictureButton* preview = nullptr;   // Options_Panel_Preview

    // Default folders and the PSP.
    PathEdit isoFolder;                      // LE_Options_RepIso
    QToolButton* chooseIsoFolder = nullptr;  // BB_Options_Isos
    PathEdit csoFolder;                      // LE_Options_RepCso
    QToolButton* chooseCsoFolder = nullptr;  // BB_Options_Cso
    PathEdit tempFolder;                     // LE_Options_RepTemp (kept only as a setting)
    QToolButton* chooseTemp = nullptr;       // BB_Options_Temp (hidden with it)
    DriveCombo* pspDrive = nullptr;          // CB_Options_LettrePSP
    QPushButton* detectPsp = nullptr;        // B_Options_Detecter
    PathEdit pspIsoFolder;                   // LE_Options_RepIsoPsp
    QToolButton* choosePspFolder = nullptr;  // BB_Options_RepIsoPsp
};

struct AboutPageControls {
    QWidget* page = nullptr;           // TS_Apropos
    QLabel* background = nullptr;      // I_Propos
    QLabel* version = nullptr;         // L_Propos_Version
    QLabel* web = nullptr;             // L_Propos_Web
    QLabel* mail = nullptr;            // L_Propos_Mail
    QLabel* tools = nullptr;           // L_Propos_Credits1
    QLabel* creditsCaption = nullptr;  // L_Propos_Credits_
    QPushButton* update = nullptr;     // B_Options_Update
    QToolButton* donate = nullptr;     // BB_Paypal
};

using InfoSysPageControls = SystemPageControls;

// The whole main window.
struct MainFormControls {
    BannerControls banner;
    QTabWidget* pages = nullptr;  // PC_Principal, in the order of the members below
    CompressionPageControls compression;
    DecompressionPageControls decompression;
    BatchPageControls batch;
    OptionsPageControls options;
    AboutPageControls about;
    InfoSysPageControls infoSys;
    QTextEdit* debugView = nullptr;  // RE_Debug: single jobs' whole output, out of sight
    QTimer* dotsTimer = nullptr;     // Timer_PetitsPoints
    QTimer* gridTimer = nullptr;     // Timer_RefreshStringGrid
};

// Page indexes of PC_Principal.
enum class MainPage : int {
    kCompression = 0,
    kDecompression = 1,
    kBatch = 2,
    kOptions = 3,
    kAbout = 4,
    kInfoSys = 5,
};

}  // namespace ostrel
