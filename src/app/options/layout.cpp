// The layout of the Options page: the six tabs of advanced options and the
// default folders.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/form_parts.h"
#include "app/pages.h"
#include "devices/widgets/drive_combo.h"
#include "i18n/site_address.h"
#include "ui/widgets/path_edit.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/skin_window.h"

namespace ostrel {

namespace {

QToolButton* MoreButton(QWidget* parent, const QString& name) {
    auto* more = new QToolButton(parent);
    more->setObjectName(name);
    more->setText("···");
    return more;
}

QStringList TenthItems() {
    QStringList items;
    for (int tenth = 0; tenth <= 10; ++tenth) {
        items << QString::number(tenth / 10.0, 'f', 1);
    }
    return items;
}

// The compressor choice, Skelda's options and its area matrix.
QGroupBox* CisoGroup(QWidget* tab, OptionsPageControls& c) {
    QGroupBox* group = MakeGroup(tab, "GB_Options_CISO");
    c.cisoGroup = group;
    auto* layout = new QVBoxLayout(group);
    // Everything Skelda-only starts disabled: Ciso is the default tool.
    QList<QWidget*> skeldaOnly;

    auto* tools = new QHBoxLayout;
    auto* toolGroup = new QButtonGroup(group);
    QRadioButton* ciso = MakeRadio(group, "RB_Options_Ciso", "Ciso", true);
    QRadioButton* skelda = MakeRadio(group, "RB_Options_Skelda", "Skelda!", false);
    toolGroup->addButton(ciso);
    toolGroup->addButton(skelda);
    tools->addWidget(ciso);
    tools->addWidget(skelda);
    c.ciso = ciso;
    c.skelda = skelda;
    c.cisoMore = MoreButton(group, "B_Options_CISO_More");
    tools->addWidget(c.cisoMore);
    tools->addStretch();
    QLabel* logo = MakeLabel(group, "PNG_Options_Ciso_Logo");
    logo->setPixmap(group->style()->standardIcon(QStyle::SP_DriveCDIcon).pixmap(24, 24));
    QLabel* web =
        MakeLabel(group, "skelda_http", QString::fromStdString(SiteAddress()) + "/skelda");
    web->setProperty("tag", 1);
    web->setCursor(Qt::PointingHandCursor);
    QFont underlined = web->font();
    underlined.setUnderline(true);
    web->setFont(underlined);
    tools->addWidget(logo);
    tools->addWidget(web);
    skeldaOnly << logo << web;
    c.skeldaLogo = logo;
    c.skeldaLink = web;
    layout->addLayout(tools);

    auto* settings = new QGridLayout;
    settings->addWidget(MakeLabel(group, "L_Options_Ciso_Comp"), 0, 0);
    c.cisoLevel = MakeCombo(group, "CB_Options_Ciso_Level", NumberItems(1, 9), 8);
    settings->addWidget(c.cisoLevel, 0, 1);
    QLabel* thresholdLabel = MakeLabel(group, "L_Options_Ciso_Seuil");
    QComboBox* threshold = MakeCombo(group, "CB_Options_Ciso_Seuil", NumberItems(0, 99), 99);
    settings->addWidget(thresholdLabel, 0, 2);
    settings->addWidget(threshold, 0, 3);
    QCheckBox* multiThread = MakeCheck(group, "CB_Options_Ciso_MT", false);
    QCheckBox* optimized = MakeCheck(group, "CB_Options_Ciso_Opt", true);
    settings->addWidget(multiThread, 0, 4);
    settings->addWidget(optimized, 0, 5);
    skeldaOnly << thresholdLabel << threshold << multiThread << optimized;
    c.skeldaThreshold = threshold;
    c.skeldaMultithreaded = multiThread;
    c.skeldaOptimized = optimized;
    // Simulation and quality are never offered, only kept with the settings.
    QCheckBox* estimation = MakeCheck(group, "CB_Options_Ciso_Estimation", false, false);
    estimation->hide();
    QLabel* qualityLabel = MakeLabel(group, "L_Options_Ciso_Qualite");
    qualityLabel->hide();
    qualityLabel->setEnabled(false);
    QComboBox* quality =
        MakeCombo(group, "CB_Options_Ciso_Qualite", NumberItems(1, 9) << QString(), 0);
    quality->hide();
    quality->setEnabled(false);
    c.cisoEstimation = estimation;
    c.cisoQuality = quality;
    c.cisoQualityLabel = qualityLabel;
    settings->setColumnStretch(6, 1);
    layout->addLayout(settings);

    auto* matrix = new QGridLayout;
    matrix->setHorizontalSpacing(12);
    const char* columns[] = {"L_Options_Ciso_Compress", "L_Options_Ciso_DoNotCompress",
                             "L_Options_Ciso_DoNotWrite"};
    for (int column = 0; column < 3; ++column) {
        QLabel* header = MakeLabel(group, columns[column]);
        header->setAlignment(Qt::AlignCenter);
        matrix->addWidget(header, 0, column + 1);
        skeldaOnly << header;
    }
    const char* rows[] = {"L_Options_Ciso_VideoFiles", "L_Options_Ciso_AudioFiles",
                          "L_Options_Ciso_Ext", "L_Options_Ciso_Update", "L_Options_Ciso_Boot"};
    for (int r = 0; r < 5; ++r) {
        QLabel* label = MakeLabel(group, rows[r], r == 4 ? "Boot.bin" : QString());
        skeldaOnly << label;
        if (r == 2) {
            auto* cell = new QHBoxLayout;
            cell->setSpacing(6);  // its own: the grid's spacings differ, so none is handed down
            cell->addWidget(label);
            auto* extensions = new QLineEdit(group);
            extensions->setObjectName("E_Options_Ciso_Ext");
            extensions->setMaximumWidth(120);
            skeldaOnly << extensions;
            c.skeldaExtensions = extensions;
            cell->addWidget(extensions);
            matrix->addLayout(cell, r + 1, 0);
        } else {
            matrix->addWidget(label, r + 1, 0);
        }
        SkeldaMediaRow* const rowHandles[] = {&c.skeldaVideo, &c.skeldaAudio,
                                              &c.skeldaExtensionFiles, &c.skeldaUpdate,
                                              &c.skeldaBootBin};
        QRadioButton** const cells[] = {&rowHandles[r]->compress, &rowHandles[r]->ncArea,
                                        &rowHandles[r]->notWritten};
        auto* exclusive = new QButtonGroup(group);
        for (int column = 0; column < 3; ++column) {
            const int number = r * 3 + column + 1;
            QRadioButton* button =
                MakeRadio(group, "RB_Options_" + QString::number(number), QString(), column == 0);
            exclusive->addButton(button);
            // These three choices make no sense for their row and are kept out of sight.
            button->setVisible(number != 7 && number != 11 && number != 14);
            matrix->addWidget(button, r + 1, column + 1, Qt::AlignCenter);
            skeldaOnly << button;
            *cells[column] = button;
        }
    }
    matrix->setColumnStretch(4, 1);
    layout->addLayout(matrix);
    layout->addStretch();
    for (QWidget* widget : skeldaOnly) {
        widget->setEnabled(false);
    }
    c.skeldaOnly.assign(skeldaOnly.begin(), skeldaOnly.end());
    return group;
}

QGroupBox* DaxGroup(QWidget* tab, OptionsPageControls& c) {
    QGroupBox* group = MakeGroup(tab, "GB_Options_DAX");
    c.daxGroup = group;
    auto* grid = new QGridLayout(group);
    grid->addWidget(MakeLabel(group, "L_Options_Dax_C"), 0, 0);
    c.daxLevel = MakeCombo(group, "CB_Options_DAX_Level", NumberItems(1, 9), 8);
    grid->addWidget(c.daxLevel, 0, 1);
    grid->addWidget(MakeLabel(group, "L_Options_Dax_NC"), 1, 0);
    c.daxNc = MakeCombo(group, "CB_Options_DAX_NC",
                        {QString(), "512", "1024", "2048", "4096", "8192"}, 3);
    grid->addWidget(c.daxNc, 1, 1);
    c.daxVideos = MakeCheck(group, "CB_Options_DAX_Vid", false);
    grid->addWidget(c.daxVideos, 2, 0, 1, 2);
    c.daxAudios = MakeCheck(group, "CB_Options_DAX_Aud", false);
    grid->addWidget(c.daxAudios, 3, 0, 1, 2);
    c.daxMore = MoreButton(group, "B_Options_DAX_More");
    grid->addWidget(c.daxMore, 4, 0, Qt::AlignLeft);
    grid->setRowStretch(5, 1);
    return group;
}

QGroupBox* JisoGroup(QWidget* tab, OptionsPageControls& c) {
    QGroupBox* group = MakeGroup(tab, "GB_Options_JISO");
    c.jisoGroup = group;
    auto* grid = new QGridLayout(group);
    grid->addWidget(MakeLabel(group, "L_Options_Algo"), 0, 0);
    c.jisoAlgorithm = MakeCombo(group, "CB_Options_JISO_Algo", {"LZO", "ZLIB"}, 0);
    grid->addWidget(c.jisoAlgorithm, 0, 1);
    grid->addWidget(MakeLabel(group, "L_Options_Jiso_Niv"), 1, 0);
    c.jisoLevel = MakeCombo(group, "CB_Options_JISO_Level", NumberItems(1, 9), 8);
    grid->addWidget(c.jisoLevel, 1, 1);
    grid->addWidget(MakeLabel(group, "L_Options_Jiso_Bloc"), 2, 0);
    c.jisoBlocks = MakeCombo(group, "CB_Options_JISO_Blocs", {"2048", "4096", "8192", "16384"}, 0);
    grid->addWidget(c.jisoBlocks, 2, 1);
    grid->addWidget(MakeLabel(group, "L_Options_Jiso_Seuil"), 3, 0);
    c.jisoThreshold = MakeCombo(group, "CB_Options_JISO_Seuil", TenthItems(), 10);
    grid->addWidget(c.jisoThreshold, 3, 1);
    c.jisoHeader = MakeCheck(group, "CB_Options_JISO_Header", false);
    grid->addWidget(c.jisoHeader, 4, 0, 1, 2);
    c.jisoSimulation = MakeCheck(group, "CB_Options_JISO_Simul", false, false);
    grid->addWidget(c.jisoSimulation, 5, 0, 1, 2);
    c.jisoMore = MoreButton(group, "B_Options_JISO_More");
    grid->addWidget(c.jisoMore, 6, 0, Qt::AlignLeft);
    grid->setRowStretch(7, 1);
    return group;
}

struct Check {
    const char* name;
    bool checked;
    bool enabled;
    QCheckBox** handle;
};

void AddChecks(QWidget* tab, std::initializer_list<Check> checks) {
    auto* layout = new QVBoxLayout(tab);
    for (const Check& check : checks) {
        *check.handle = MakeCheck(tab, check.name, check.checked, check.enabled);
        layout->addWidget(*check.handle);
    }
    layout->addStretch();
}

void BuildLanguageTab(QWidget* tab, OptionsPageControls& c) {
    auto* layout = new QHBoxLayout(tab);
    // The language chooser's group moves in here once the language is known.
    auto* slot = new QWidget(tab);
    slot->setObjectName("TS_Options_Langue_GroupSlot");
    auto* slotLayout = new QVBoxLayout(slot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    slotLayout->addStretch();
    layout->addWidget(slot, 0, Qt::AlignTop);
    c.languageSlot = slot;

    QGroupBox* transparency = MakeGroup(tab, "GB_Transparence");
    auto* grid = new QGridLayout(transparency);
    const struct {
        const char* label;
        const char* slider;
        QSlider** handle;
    } sliders[] = {{"L_Options_TR_Princ", "TB_Options_Main", &c.mainTransparency},
                   {"L_Options_TR_Batch", "TB_Options_Batch", &c.batchTransparency},
                   {"L_Options_TR_CPU", "TB_Options_VU", &c.meterTransparency},
                   {"L_Options_TR_Options", "TB_Options_Compresseur", &c.optionsTransparency}};
    int row = 0;
    for (const auto& slider : sliders) {
        grid->addWidget(MakeLabel(transparency, slider.label), row++, 0);
        *slider.handle = MakeTransparencySlider(transparency, slider.slider);
        grid->addWidget(*slider.handle, row++, 0);
    }
    grid->setRowStretch(row, 1);
    layout->addWidget(transparency, 1);
}

void BuildSkinsTab(QWidget* tab, OptionsPageControls& c) {
    auto* layout = new QVBoxLayout(tab);
    QGroupBox* group = MakeGroup(tab, "GB_Options_Skin");
    auto* grid = new QGridLayout(group);
    QComboBox* skins = MakeCombo(group, "CB_SKINS", {}, -1);
    skins->setMinimumWidth(200);
    grid->addWidget(skins, 0, 0, Qt::AlignTop);
    QLabel* description = MakeLabel(group, "Label10", "Description");
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(description, 1, 0);
    auto* preview = new PictureButton("Options_Panel_Preview", "Preview", "L_SelectSkin",
                                      QSize(200, 74), group);
    preview->SetPicture(BuiltInPicture("PNGCompresser"));
    grid->addWidget(preview, 0, 1, 2, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    layout->addWidget(group);
    c.skins = skins;
    c.skinDescription = description;
    c.preview = preview;
}

QGroupBox* FoldersGroup(QWidget* page, OptionsPageControls& c) {
    QGroupBox* folders = MakeGroup(page, "GB_RepDef");
    auto* grid = new QGridLayout(folders);
    const auto folderEdit = [folders](const QString& edit, const QString& button,
                                      QToolButton*& browse) {
        browse = MakePictureToolButton(folders, button, "PNGChargerF");
        return MakePathEdit(folders, edit, {browse});
    };
    c.isoFolder = folderEdit("LE_Options_RepIso", "BB_Options_Isos", c.chooseIsoFolder);
    grid->addWidget(c.isoFolder.box, 0, 0);
    c.csoFolder = folderEdit("LE_Options_RepCso", "BB_Options_Cso", c.chooseCsoFolder);
    grid->addWidget(c.csoFolder.box, 1, 0);
    // Kept only as a setting: no job uses a temporary folder.
    c.tempFolder = folderEdit("LE_Options_RepTemp", "BB_Options_Temp", c.chooseTemp);
    c.tempFolder.edit->hide();
    c.chooseTemp->hide();
    c.tempFolder.box->hide();

    auto* psp = new QHBoxLayout;
    psp->addWidget(MakeLabel(folders, "L_Options_LettrePsp"));
    auto* drive = new DriveCombo(folders);
    drive->setObjectName("CB_Options_LettrePSP");
    drive->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    drive->setMinimumWidth(90);
    psp->addWidget(drive);
    auto* detect = new QPushButton(folders);
    detect->setObjectName("B_Options_Detecter");
    psp->addWidget(detect);
    psp->addStretch();
    grid->addLayout(psp, 0, 1, Qt::AlignBottom);
    c.pspDrive = drive;
    c.detectPsp = detect;
    c.pspIsoFolder = folderEdit("LE_Options_RepIsoPsp", "BB_Options_RepIsoPsp", c.choosePspFolder);
    const PathEdit& pspFolder = c.pspIsoFolder;
    QPalette white = pspFolder.edit->palette();
    white.setColor(QPalette::Base, Qt::white);
    pspFolder.edit->setPalette(white);
    grid->addWidget(pspFolder.box, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return folders;
}

}  // namespace

OptionsPageControls BuildOptionsPage(QWidget* page) {
    OptionsPageControls c;
    c.page = page;
    auto* layout = new QVBoxLayout(page);
    QGroupBox* advanced = MakeGroup(page, "GB_Options_Avancees");
    auto* advancedLayout = new QVBoxLayout(advanced);
    auto* tabs = new QTabWidget(advanced);
    tabs->setObjectName("PC_OptionsAvancees");
    advancedLayout->addWidget(tabs);
    c.tabs = tabs;
    const char* names[] = {"TS_Options_CISO",  "TS_Options_DAXJSO", "TS_Options_Page1",
                           "TS_Options_Page2", "TS_Options_Langue", "TS_Options_Skins"};
    QWidget* sheets[6];
    for (int i = 0; i < 6; ++i) {
        sheets[i] = new QWidget(tabs);
        sheets[i]->setObjectName(names[i]);
        tabs->addTab(sheets[i], QString());
        c.sheets[i] = sheets[i];
    }

    auto* ciso = new QVBoxLayout(sheets[0]);
    ciso->addWidget(CisoGroup(sheets[0], c));
    auto* daxJso = new QHBoxLayout(sheets[1]);
    daxJso->addWidget(DaxGroup(sheets[1], c), 0, Qt::AlignTop);
    daxJso->addWidget(JisoGroup(sheets[1], c), 0, Qt::AlignTop);
    daxJso->addStretch();
    AddChecks(sheets[2], {{"CB_Options_RemplissageAutomatique", false, true, &c.autoFill},
                          {"CB_Options_RetourDossier", true, true, &c.backToFolder},
                          {"CB_Options_ForcerKillHalt", true, true, &c.forceShutdown},
                          {"CB_Options_PermettreHP", false, true, &c.allowHighPriority},
                          {"CB_Options_KillBeforeQuit", true, true, &c.killBeforeQuit},
                          {"CB_Options_Collision", true, true, &c.askBeforeOverwrite},
                          {"CB_Options_Redirection", false, true, &c.directMode}});
    AddChecks(sheets[3], {{"CB_Options_ConfirmeStopOperation", true, true, &c.confirmStop},
                          {"CB_Options_ConfirmeSuppr", true, true, &c.confirmDelete},
                          {"CB_Options_SupprDefinitive", false, true, &c.deleteForGood},
                          {"CB_Options_SupprimerIncomplet", true, true, &c.deleteIncomplete},
                          {"CB_Options_Notifier", true, true, &c.notifyInBackground},
                          {"CB_Options_ConfirmeMiseEnVeille", false, false, &c.confirmStandby},
                          {"CB_Options_DelaiAvantEteindre", false, false, &c.delayShutdown}});
    // A delay that nothing uses: kept only as a setting.
    c.delay = MakeCombo(sheets[3], "CB_Options_Temps", QStringList(5, QString()), 1);
    c.delay->setEnabled(false);
    c.delay->hide();
    BuildLanguageTab(sheets[4], c);
    BuildSkinsTab(sheets[5], c);

    layout->addWidget(advanced, 1);
    layout->addWidget(FoldersGroup(page, c));
    return c;
}

}  // namespace ostrel
