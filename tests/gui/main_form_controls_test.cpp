// The typed handles of the main window lead to the controls of their names:
// a handle wired to the wrong control (two radio buttons swapped, a label
// for another) would act on the wrong thing without any name in the code.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "devices/widgets/drive_combo.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/ratio_pie.h"

namespace ostrel::test {
namespace {

using Handle = std::pair<const QObject*, const char*>;

void AddPath(std::vector<Handle>& handles, const PathEdit& path, const char* name) {
    static std::vector<QByteArray> names;  // keeps the derived names alive
    names.push_back(QByteArray(name) + "_Box");
    handles.emplace_back(path.box, names.back().constData());
    names.push_back(QByteArray(name) + "_EditLabel");
    handles.emplace_back(path.label, names.back().constData());
    names.push_back("CBE_" + QByteArray(name));
    handles.emplace_back(path.completion, names.back().constData());
    handles.emplace_back(path.edit, name);
}

void AddJobPage(std::vector<Handle>& h, const JobPageControls& c, const char* x, const char* go) {
    static std::vector<QByteArray> names;
    const auto name = [x](const char* pattern) {
        names.push_back(QByteArray(pattern).replace("%", x));
        return names.back().constData();
    };
    AddPath(h, c.input, name("LE_%_Input"));
    AddPath(h, c.output, name("LE_%_Output"));
    h.insert(h.end(), {{c.open, name("BB_%_Open")},
                       {c.save, name("BB_%_Save")},
                       {c.inputCrc, name("L_%_InputCRC32")},
                       {c.outputCrc, name("L_%_OutputCRC32")},
                       {c.priority, name("CB_%_Priorite")},
                       {c.after, name("CB_%_Apres")},
                       {c.screenSaver, name("CB_%_Veille")},
                       {c.deleteInput, name("CB_%_Suppr")},
                       {c.sendToPsp, name("CB_%_EnvoyerPSP")},
                       {c.log, name("CB_%_Log")},
                       {c.shownInput, name("L_%_Input")},
                       {c.shownOutput, name("L_%_Output")},
                       {c.gauge, name("CG_%")},
                       {c.remaining, name("L_%_Estimation_Temps")},
                       {c.meter, name("BB_%_VU")},
                       {c.go, name(go)},
                       {c.pause, name("BB_%_Pause_Panel")},
                       {c.stop, name("BB_%_Stop_Panel")}});
}

void AddMediaRow(std::vector<Handle>& h, const SkeldaMediaRow& row, int first) {
    static std::vector<QByteArray> names;
    for (int k = 0; k < 3; ++k) {
        names.push_back("RB_Options_" + QByteArray::number(first + k));
    }
    const size_t at = names.size() - 3;
    h.insert(h.end(), {{row.compress, names[at].constData()},
                       {row.ncArea, names[at + 1].constData()},
                       {row.notWritten, names[at + 2].constData()}});
}

std::vector<Handle> Handles(const MainFormControls& c) {
    std::vector<Handle> h = {
        {c.banner.panel, "P_Banniere"},
        {c.banner.logoLeft, "I_Logo_Gauche"},
        {c.banner.banner, "I_Banniere"},
        {c.banner.logoRight, "I_Logo_Droite"},
        {c.banner.title, "L_Titre"},
        {c.banner.version, "L_Version"},
        {c.banner.mail, "L_Mail"},
        {c.pages, "PC_Principal"},
        {c.debugView, "RE_Debug"},
        {c.dotsTimer, "Timer_PetitsPoints"},
        {c.gridTimer, "Timer_RefreshStringGrid"},
        {c.compression.job.page, "TS_Compression"},
        {c.compression.format, "CB_Comp_Format"},
        {c.compression.level, "CS_Comp_Niveau"},
        {c.compression.advanced, "B_Comp_Avance"},
        {c.compression.pie, "Pie_Comp"},
        {c.compression.pieBack, "PieBack_Comp"},
        {c.compression.ratioCaption, "L_Comp_TauxC"},
        {c.compression.ratio, "L_Comp_Taux"},
        {c.compression.size, "L_Comp_Taille"},
        {c.compression.phase, "L_Comp_DAX_Log"},
        {c.compression.status, "L_Comp_Etat"},
        {c.compression.verify, "CB_Comp_Verifier"},
        {c.decompression.job.page, "TS_Decompression"},
        // Batch page.
        {c.batch.page, "TS_Lots"},
        {c.batch.addFiles, "BB_Lots_Open"},
        {c.batch.addFolder, "BB_Lots_Rep"},
        {c.batch.subfolders, "CB_Lots_SousDossiers"},
        {c.batch.iso, "CB_Lots_Iso"},
        {c.batch.cso, "CB_Lots_Cso"},
        {c.batch.dax, "CB_Lots_Dax"},
        {c.batch.jso, "CB_Lots_Jiso"},
        {c.batch.chooseFolder, "BB_Lots_Sauve"},
        {c.batch.scroll, "SB_Lots"},
        {c.batch.files, "CLB_Lots_Fichiers"},
        {c.batch.format, "CB_Lots_Format"},
        {c.batch.level, "CS_Lots_Niveau"},
        {c.batch.advanced, "B_Lots_Avance"},
        {c.batch.tasks, "CB_Lots_NBProc"},
        {c.batch.priority, "CB_Lots_Priorite"},
        {c.batch.after, "CB_Lots_Apres"},
        {c.batch.screenSaver, "CB_Lots_Veille"},
        {c.batch.deleteInputs, "CB_Lots_Suppr"},
        {c.batch.sendToPsp, "CB_Lots_EnvoyerPSP"},
        {c.batch.log, "CB_Lots_Log"},
        {c.batch.results, "SG_Lots_Resultats"},
        {c.batch.total, "CG_Lots_Total"},
        {c.batch.idleLabels[0], "L_Lots_Progression"},
        {c.batch.idleLabels[7], "L_Lots_A_2_2"},
        {c.batch.meter, "BB_Lots_VU"},
        {c.batch.go, "BB_Lots_Go_Panel"},
        {c.batch.pause, "BB_Lots_Pause_Panel"},
        {c.batch.stop, "BB_Lots_Stop_Panel"},
        {c.batch.menu, "PopupMenu1"},
        {c.batch.checkAll, "PM_CheckAll"},
        {c.batch.checkNone, "PM_CheckNone"},
        {c.batch.deleteAll, "PM_DeleteAll"},
        {c.batch.sortByName, "PM_TrierParNom"},
        {c.batch.sortBySize, "PM_TrierTaille"},
        {c.batch.saveList, "PM_SauverListe"},
        // Options page.
        {c.options.page, "TS_Options"},
        {c.options.tabs, "PC_OptionsAvancees"},
        {c.options.sheets[0], "TS_Options_CISO"},
        {c.options.sheets[5], "TS_Options_Skins"},
        {c.options.cisoGroup, "GB_Options_CISO"},
        {c.options.daxGroup, "GB_Options_DAX"},
        {c.options.jisoGroup, "GB_Options_JISO"},
        {c.options.ciso, "RB_Options_Ciso"},
        {c.options.skelda, "RB_Options_Skelda"},
        {c.options.cisoMore, "B_Options_CISO_More"},
        {c.options.skeldaLogo, "PNG_Options_Ciso_Logo"},
        {c.options.skeldaLink, "skelda_http"},
        {c.options.cisoLevel, "CB_Options_Ciso_Level"},
        {c.options.skeldaThreshold, "CB_Options_Ciso_Seuil"},
        {c.options.skeldaMultithreaded, "CB_Options_Ciso_MT"},
        {c.options.skeldaOptimized, "CB_Options_Ciso_Opt"},
        {c.options.cisoEstimation, "CB_Options_Ciso_Estimation"},
        {c.options.cisoQuality, "CB_Options_Ciso_Qualite"},
        {c.options.cisoQualityLabel, "L_Options_Ciso_Qualite"},
        {c.options.skeldaExtensions, "E_Options_Ciso_Ext"},
        {c.options.daxLevel, "CB_Options_DAX_Level"},
        {c.options.daxNc, "CB_Options_DAX_NC"},
        {c.options.daxVideos, "CB_Options_DAX_Vid"},
        {c.options.daxAudios, "CB_Options_DAX_Aud"},
        {c.options.daxMore, "B_Options_DAX_More"},
        {c.options.jisoAlgorithm, "CB_Options_JISO_Algo"},
        {c.options.jisoLevel, "CB_Options_JISO_Level"},
        {c.options.jisoBlocks, "CB_Options_JISO_Blocs"},
        {c.options.jisoThreshold, "CB_Options_JISO_Seuil"},
        {c.options.jisoHeader, "CB_Options_JISO_Header"},
        {c.options.jisoSimulation, "CB_Options_JISO_Simul"},
        {c.options.jisoMore, "B_Options_JISO_More"},
        {c.options.autoFill, "CB_Options_RemplissageAutomatique"},
        {c.options.backToFolder, "CB_Options_RetourDossier"},
        {c.options.forceShutdown, "CB_Options_ForcerKillHalt"},
        {c.options.allowHighPriority, "CB_Options_PermettreHP"},
        {c.options.killBeforeQuit, "CB_Options_KillBeforeQuit"},
        {c.options.askBeforeOverwrite, "CB_Options_Collision"},
        {c.options.directMode, "CB_Options_Redirection"},
        {c.options.confirmStop, "CB_Options_ConfirmeStopOperation"},
        {c.options.confirmDelete, "CB_Options_ConfirmeSuppr"},
        {c.options.deleteForGood, "CB_Options_SupprDefinitive"},
        {c.options.deleteIncomplete, "CB_Options_SupprimerIncomplet"},
        {c.options.confirmStandby, "CB_Options_ConfirmeMiseEnVeille"},
        {c.options.delayShutdown, "CB_Options_DelaiAvantEteindre"},
        {c.options.delay, "CB_Options_Temps"},
        {c.options.languageSlot, "TS_Options_Langue_GroupSlot"},
        {c.options.mainTransparency, "TB_Options_Main"},
        {c.options.batchTransparency, "TB_Options_Batch"},
        {c.options.meterTransparency, "TB_Options_VU"},
        {c.options.optionsTransparency, "TB_Options_Compresseur"},
        {c.options.skins, "CB_SKINS"},
        {c.options.skinDescription, "Label10"},
        {c.options.preview, "Options_Panel_Preview"},
        {c.options.chooseIsoFolder, "BB_Options_Isos"},
        {c.options.chooseCsoFolder, "BB_Options_Cso"},
        {c.options.pspDrive, "CB_Options_LettrePSP"},
        {c.options.detectPsp, "B_Options_Detecter"},
        {c.options.choosePspFolder, "BB_Options_RepIsoPsp"},
        {c.options.chooseTemp, "BB_Options_Temp"},
        // About and system pages.
        {c.about.page, "TS_Apropos"},
        {c.about.background, "I_Propos"},
        {c.about.version, "L_Propos_Version"},
        {c.about.web, "L_Propos_Web"},
        {c.about.mail, "L_Propos_Mail"},
        {c.about.tools, "L_Propos_Credits1"},
        {c.about.creditsCaption, "L_Propos_Credits_"},
        {c.about.update, "B_Options_Update"},
        {c.about.donate, "BB_Paypal"},
        {c.infoSys.page, "TS_InfoSys"},
        {c.infoSys.report, "Memo1"},
        {c.infoSys.drives, "SG_InfoSys"},
        {c.infoSys.freeSpace, "CGauge1"},
        {c.infoSys.freeSpaceGroup, "GB_FreeSpace"},
    };
    AddJobPage(h, c.compression.job, "Comp", "BB_Comp_Compress_Panel");
    AddJobPage(h, c.decompression.job, "Dec", "BB_Dec_Decompress_Panel");
    AddPath(h, c.batch.outputFolder, "LE_Lots_DirSave");
    AddPath(h, c.options.isoFolder, "LE_Options_RepIso");
    AddPath(h, c.options.csoFolder, "LE_Options_RepCso");
    AddPath(h, c.options.tempFolder, "LE_Options_RepTemp");
    AddPath(h, c.options.pspIsoFolder, "LE_Options_RepIsoPsp");
    AddMediaRow(h, c.options.skeldaVideo, 1);
    AddMediaRow(h, c.options.skeldaAudio, 4);
    AddMediaRow(h, c.options.skeldaExtensionFiles, 7);
    AddMediaRow(h, c.options.skeldaUpdate, 10);
    AddMediaRow(h, c.options.skeldaBootBin, 13);
    return h;
}

TEST(MainFormControlsTest, EveryHandleIsTheControlOfItsName) {
    TF_MainForm form;
    const MainFormControls& controls = form.Controls();
    for (const auto& [handle, name] : Handles(controls)) {
        ASSERT_NE(handle, nullptr) << name;
        EXPECT_EQ(handle->objectName(), name);
        EXPECT_EQ(form.findChildren<QObject*>(name).size(), 1) << "one control named " << name;
    }
    // Skelda's own switches and the matrix are what the Skelda radio enables.
    EXPECT_EQ(controls.options.skeldaOnly.size(), 30u);
    EXPECT_EQ(controls.compression.job.go->CaptionLabel()->objectName(),
              "BB_Comp_Compress_Caption");
}

}  // namespace
}  // namespace ostrel::test
