// The Batch page: the file list, the batch options and the task progress.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/form_parts.h"
#include "app/pages.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/path_edit.h"
#include "ui/widgets/picture_button.h"

namespace ostrel {

namespace {

void FillPopupMenu(QMenu* menu) {
    struct Item {
        const char* name;
        QKeySequence shortcut;
    };
    const Item top[] = {{"PM_CheckAll", QKeySequence(Qt::CTRL | Qt::Key_A)},
                        {"PM_CheckNone", QKeySequence(Qt::CTRL | Qt::Key_N)},
                        {"PM_DeleteAll", QKeySequence(Qt::CTRL | Qt::Key_Delete)}};
    for (const Item& item : top) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(item.name);
        action->setShortcut(item.shortcut);
    }
    menu->addSeparator();
    for (const char* name : {"PM_TrierParNom", "PM_TrierTaille"}) {
        menu->addAction(QString())->setObjectName(name);
    }
    menu->addSeparator();
    menu->addAction(QString())->setObjectName("PM_SauverListe");
}

QGroupBox* FilesGroup(QWidget* page, QMenu* popupMenu) {
    QGroupBox* files = MakeGroup(page, "GB_Lots_Fichiers");
    auto* row = new QHBoxLayout(files);

    auto* left = new QGridLayout;
    left->addWidget(MakePictureToolButton(files, "BB_Lots_Open", "PNGChargerF"), 0, 0);
    left->addWidget(MakeLabel(files, "L_Lots_Ajout_Fichiers"), 0, 1);
    left->addWidget(MakePictureToolButton(files, "BB_Lots_Rep", "PNGChargerD"), 1, 0);
    left->addWidget(MakeLabel(files, "L_Lots_Ajout_Rep"), 1, 1);
    left->addWidget(MakeCheck(files, "CB_Lots_SousDossiers", true), 2, 0, 1, 2);
    auto* types = new QHBoxLayout;
    types->addWidget(MakeCheck(files, "CB_Lots_Iso", true));
    for (const char* name : {"CB_Lots_Cso", "CB_Lots_Dax", "CB_Lots_Jiso"}) {
        types->addWidget(MakeCheck(files, name, false));
    }
    types->addStretch();
    left->addLayout(types, 3, 0, 1, 2);
    left->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout;
    column->addLayout(left);
    PathEdit save = MakePathEdit(files, "LE_Lots_DirSave",
                                 {MakePictureToolButton(files, "BB_Lots_Sauve", "PNGSauverF")});
    column->addWidget(save.box);
    column->addStretch();
    row->addLayout(column, 1);

    // The list grows with its entries; the scroll box scrolls over it.
    auto* scroll = new QScrollArea(files);
    scroll->setObjectName("SB_Lots");
    scroll->setWidgetResizable(false);
    scroll->setMinimumSize(270, 98);
    scroll->setToolTip("Use drag&drop!");
    scroll->setContextMenuPolicy(Qt::CustomContextMenu);
    // One white surface, however wide the list has grown.
    scroll->setBackgroundRole(QPalette::Base);
    auto* list = new QListWidget;
    list->setObjectName("CLB_Lots_Fichiers");
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->resize(257, 89);
    scroll->setWidget(list);
    const auto showMenu = [popupMenu](QWidget* from) {
        return [popupMenu, from](const QPoint& at) { popupMenu->popup(from->mapToGlobal(at)); };
    };
    QObject::connect(list, &QWidget::customContextMenuRequested, list, showMenu(list));
    QObject::connect(scroll, &QWidget::customContextMenuRequested, scroll, showMenu(scroll));
    // The menu's shortcuts work while the list has the focus.
    list->addActions(popupMenu->actions());
    for (QAction* action : popupMenu->actions()) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    row->addWidget(scroll, 1);
    return files;
}

QGroupBox* OptionsGroup(QWidget* page) {
    QGroupBox* options = MakeGroup(page, "GB_Lots_Options");
    auto* grid = new QGridLayout(options);
    grid->addWidget(MakeLabel(options, "L_Lots_Format"), 0, 0);
    grid->addWidget(MakeCombo(options, "CB_Lots_Format", {"CSO", "DAX", "JSO"}, 0), 0, 1);
    grid->addWidget(MakeLabel(options, "L_Lots_Niveau"), 1, 0);
    grid->addWidget(MakeSpin(options, "CS_Lots_Niveau", 1, 9, 9), 1, 1, Qt::AlignLeft);
    grid->addWidget(MakeLabel(options, "L_Lots_Avance"), 2, 0);
    auto* more = new QToolButton(options);
    more->setObjectName("B_Lots_Avance");
    more->setText("···");
    grid->addWidget(more, 2, 1, Qt::AlignLeft);
    grid->addWidget(MakeLabel(options, "L_Lots_Taches"), 0, 2);
    grid->addWidget(MakeCombo(options, "CB_Lots_NBProc", {QString(), QString()}, -1), 0, 3);
    grid->addWidget(MakeLabel(options, "L_Lots_Priorite"), 1, 2);
    grid->addWidget(MakeCombo(options, "CB_Lots_Priorite", {QString(), QString(), QString()}, 1), 1,
                    3);
    grid->addWidget(MakeLabel(options, "L_Lots_Apres"), 2, 2);
    grid->addWidget(MakeCombo(options, "CB_Lots_Apres", QStringList(6, QString()), -1), 2, 3);
    auto* checks = new QGridLayout;
    checks->addWidget(MakeCheck(options, "CB_Lots_Veille", false), 0, 0);
    checks->addWidget(MakeCheck(options, "CB_Lots_Suppr", false), 0, 1);
    // The batch neither copies to the PSP nor keeps logs: kept only as settings.
    checks->addWidget(MakeCheck(options, "CB_Lots_EnvoyerPSP", false, false), 1, 0);
    checks->addWidget(MakeCheck(options, "CB_Lots_Log", false, false), 1, 1);
    grid->addLayout(checks, 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return options;
}

QGroupBox* ProgressGroup(QWidget* page) {
    QGroupBox* progress = MakeGroup(page, "GB_Lots_Avancement");
    auto* row = new QHBoxLayout(progress);
    auto* grid = new QTableWidget(3, 7, progress);
    grid->setObjectName("SG_Lots_Resultats");
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setDefaultSectionSize(70);
    grid->verticalHeader()->setDefaultSectionSize(19);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->setShowGrid(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFixedSize(508, 102);
    grid->setToolTip("DoubleClic on me!");
    QFont italic("Arial");
    italic.setPixelSize(16);
    italic.setItalic(true);
    grid->setProperty("drawFont", italic);
    grid->setColumnWidth(1, 106);
    grid->setRowHeight(0, 17);
    for (int column = 0; column < 7; ++column) {
        auto* header = new QTableWidgetItem;
        header->setTextAlignment(Qt::AlignCenter);
        grid->setItem(0, column, header);
    }
    row->addWidget(grid);
    auto* total = new TCGauge(TCGauge::Kind::kVerticalBar, progress);
    total->setObjectName("CG_Lots_Total");
    total->setFixedSize(32, 102);
    row->addWidget(total);
    // No batch-wide estimate exists: these labels stay hidden.
    for (const char* name :
         {"L_Lots_Progression", "L_Lots_Estimation", "L_Lots_A_4_1", "L_Lots_A_4_2", "L_Lots_A_4_3",
          "L_Lots_A_4_4", "L_Lots_A_2_1", "L_Lots_A_2_2"}) {
        MakeLabel(progress, name)->hide();
    }
    return progress;
}

}  // namespace

void BuildBatchPage(QWidget* page, QMenu* popupMenu) {
    FillPopupMenu(popupMenu);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(FilesGroup(page, popupMenu));
    layout->addWidget(OptionsGroup(page));
    // The buttons sit beside the progress, under the options.
    const JobButtons buttons =
        MakeJobButtons(page, "BB_Lots_Go", "PNGBatcher", "BB_Lots_Pause", "BB_Lots_Stop");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ProgressGroup(page));
    bottom->addStretch();
    auto* column = new QVBoxLayout;
    column->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(MakePictureToolButton(page, "BB_Lots_VU", "PNGCPU"), 0, Qt::AlignBottom);
    row->addWidget(buttons.go);
    row->addWidget(buttons.pause);
    row->addWidget(buttons.stop);
    column->addLayout(row);
    bottom->addLayout(column);
    layout->addLayout(bottom);
    layout->addStretch();
}

}  // namespace ostrel
