// The layout of the Batch page: the file list, the batch options and the
// task progress.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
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
#include "ui/widgets/shown_path_items.h"

namespace ostrel {

namespace {

void FillPopupMenu(QMenu* menu, BatchPageControls& c) {
    struct Item {
        const char* name;
        QKeySequence shortcut;
        QAction** handle;
    };
    const Item top[] = {{"PM_CheckAll", QKeySequence(Qt::CTRL | Qt::Key_A), &c.checkAll},
                        {"PM_CheckNone", QKeySequence(Qt::CTRL | Qt::Key_N), &c.checkNone},
                        {"PM_DeleteAll", QKeySequence(Qt::CTRL | Qt::Key_Delete), &c.deleteAll}};
    for (const Item& item : top) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(item.name);
        action->setShortcut(item.shortcut);
        *item.handle = action;
    }
    menu->addSeparator();
    c.sortByName = menu->addAction(QString());
    c.sortByName->setObjectName("PM_TrierParNom");
    c.sortBySize = menu->addAction(QString());
    c.sortBySize->setObjectName("PM_TrierTaille");
    menu->addSeparator();
    c.saveList = menu->addAction(QString());
    c.saveList->setObjectName("PM_SauverListe");
    menu->addSeparator();
    c.details = menu->addAction(QString());
    c.details->setObjectName("PM_Details");
    c.menu = menu;
}

QGroupBox* FilesGroup(QWidget* page, QMenu* popupMenu, BatchPageControls& c) {
    QGroupBox* files = MakeGroup(page, "GB_Lots_Fichiers");
    auto* row = new QHBoxLayout(files);

    // Add files and Add folder share a row, to keep the page low.
    auto* left = new QGridLayout;
    c.addFiles = MakePictureToolButton(files, "BB_Lots_Open", "PNGChargerF");
    left->addWidget(c.addFiles, 0, 0);
    left->addWidget(MakeLabel(files, "L_Lots_Ajout_Fichiers"), 0, 1);
    c.addFolder = MakePictureToolButton(files, "BB_Lots_Rep", "PNGChargerD");
    left->addItem(new QSpacerItem(12, 0), 0, 2);
    left->addWidget(c.addFolder, 0, 3);
    left->addWidget(MakeLabel(files, "L_Lots_Ajout_Rep"), 0, 4);
    c.subfolders = MakeCheck(files, "CB_Lots_SousDossiers", true);
    left->addWidget(c.subfolders, 1, 0, 1, 5);
    auto* types = new QHBoxLayout;
    c.iso = MakeCheck(files, "CB_Lots_Iso", true);
    c.cso = MakeCheck(files, "CB_Lots_Cso", false);
    c.dax = MakeCheck(files, "CB_Lots_Dax", false);
    c.jso = MakeCheck(files, "CB_Lots_Jiso", false);
    for (QCheckBox* box : {c.iso, c.cso, c.dax, c.jso}) {
        types->addWidget(box);
    }
    types->addStretch();
    left->addLayout(types, 2, 0, 1, 5);
    left->setColumnStretch(4, 1);
    auto* column = new QVBoxLayout;
    column->addLayout(left);
    c.chooseFolder = MakePictureToolButton(files, "BB_Lots_Sauve", "PNGSauverF");
    c.outputFolder = MakePathEdit(files, "LE_Lots_DirSave", {c.chooseFolder});
    column->addWidget(c.outputFolder.box);
    column->addStretch();
    row->addLayout(column, 1);

    // The scroll box holds the list, which scrolls over its entries itself:
    // a long path is never cut, and a list of any length costs only the rows
    // in view.
    auto* scroll = new QScrollArea(files);
    scroll->setObjectName("SB_Lots");
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(270, 98);
    // As high as the controls beside it: the list scrolls.
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setToolTip("Use drag&drop!");
    scroll->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* list = new QListView;
    list->setObjectName("CLB_Lots_Fichiers");
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setItemDelegate(new ShownPathItems(list));
    scroll->setWidget(list);
    // Details names the entry the menu was opened on; off the entries it is off.
    const auto showMenu = [popupMenu, list, &c](QWidget* from) {
        return [popupMenu, from, list, details = c.details](const QPoint& at) {
            const QModelIndex entry =
                from == list ? list->indexAt(at) : list->indexAt(list->mapFrom(from, at));
            details->setData(entry.isValid() ? QVariant(entry.row()) : QVariant());
            details->setEnabled(entry.isValid());
            popupMenu->popup(from->mapToGlobal(at));
        };
    };
    QObject::connect(list, &QWidget::customContextMenuRequested, list, showMenu(list));
    QObject::connect(scroll, &QWidget::customContextMenuRequested, scroll, showMenu(scroll));
    // The menu's shortcuts work while the list has the focus.
    list->addActions(popupMenu->actions());
    for (QAction* action : popupMenu->actions()) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    row->addWidget(scroll, 1);
    c.scroll = scroll;
    c.files = list;
    return files;
}

QGroupBox* OptionsGroup(QWidget* page, BatchPageControls& c) {
    QGroupBox* options = MakeGroup(page, "GB_Lots_Options");
    auto* grid = new QGridLayout(options);
    grid->addWidget(MakeLabel(options, "L_Lots_Format"), 0, 0);
    c.format = MakeCombo(options, "CB_Lots_Format", {"CSO", "DAX", "JSO"}, 0);
    grid->addWidget(c.format, 0, 1);
    grid->addWidget(MakeLabel(options, "L_Lots_Niveau"), 1, 0);
    c.level = MakeSpin(options, "CS_Lots_Niveau", 1, 9, 9);
    grid->addWidget(c.level, 1, 1, Qt::AlignLeft);
    grid->addWidget(MakeLabel(options, "L_Lots_Avance"), 2, 0);
    c.advanced = new QToolButton(options);
    c.advanced->setObjectName("B_Lots_Avance");
    c.advanced->setText("···");
    grid->addWidget(c.advanced, 2, 1, Qt::AlignLeft);
    grid->addWidget(MakeLabel(options, "L_Lots_Taches"), 0, 2);
    c.tasks = MakeCombo(options, "CB_Lots_NBProc", {QString(), QString()}, -1);
    grid->addWidget(c.tasks, 0, 3);
    grid->addWidget(MakeLabel(options, "L_Lots_Priorite"), 1, 2);
    c.priority = MakeCombo(options, "CB_Lots_Priorite", {QString(), QString(), QString()}, 1);
    grid->addWidget(c.priority, 1, 3);
    grid->addWidget(MakeLabel(options, "L_Lots_Apres"), 2, 2);
    c.after = MakeCombo(options, "CB_Lots_Apres", QStringList(6, QString()), -1);
    grid->addWidget(c.after, 2, 3);
    // The four boxes on one row, to keep the page low.
    auto* checks = new QHBoxLayout;
    c.screenSaver = MakeCheck(options, "CB_Lots_Veille", false);
    c.deleteInputs = MakeCheck(options, "CB_Lots_Suppr", false);
    // The batch neither copies to the PSP nor keeps logs: kept only as settings.
    c.sendToPsp = MakeCheck(options, "CB_Lots_EnvoyerPSP", false, false);
    c.log = MakeCheck(options, "CB_Lots_Log", false, false);
    for (QCheckBox* box : {c.screenSaver, c.sendToPsp, c.deleteInputs, c.log}) {
        checks->addWidget(box);
    }
    checks->addStretch();
    grid->addLayout(checks, 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return options;
}

QGroupBox* ProgressGroup(QWidget* page, BatchPageControls& c) {
    QGroupBox* progress = MakeGroup(page, "GB_Lots_Avancement");
    auto* row = new QHBoxLayout(progress);
    // The grid takes the page's width; row 0 holds the column headers.
    auto* grid = new QTableWidget(3, 7, progress);
    grid->setObjectName("SG_Lots_Resultats");
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setDefaultSectionSize(70);
    grid->horizontalHeader()->setMinimumSectionSize(8);
    grid->verticalHeader()->setDefaultSectionSize(19);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->setShowGrid(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setWordWrap(false);
    grid->setMinimumSize(300, 102);
    // As high as the buttons beside it; the rows scroll when they need more.
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setToolTip("DoubleClic on me!");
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
    c.results = grid;
    c.total = total;
    // No batch-wide estimate exists: these labels stay hidden.
    const char* idle[] = {"L_Lots_Progression", "L_Lots_Estimation", "L_Lots_A_4_1",
                          "L_Lots_A_4_2",       "L_Lots_A_4_3",      "L_Lots_A_4_4",
                          "L_Lots_A_2_1",       "L_Lots_A_2_2"};
    for (size_t i = 0; i < c.idleLabels.size(); ++i) {
        c.idleLabels[i] = MakeLabel(progress, idle[i]);
        c.idleLabels[i]->hide();
    }
    return progress;
}

}  // namespace

BatchPageControls BuildBatchPage(QWidget* page, QMenu* popupMenu) {
    BatchPageControls c;
    c.page = page;
    FillPopupMenu(popupMenu, c);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(FilesGroup(page, popupMenu, c));
    layout->addWidget(OptionsGroup(page, c));
    // The progress takes the page's width but for the buttons at its right:
    // Go above, the meter, Pause and Stop under it.
    const JobButtons buttons =
        MakeJobButtons(page, "BB_Lots_Go", "PNGBatcher", "BB_Lots_Pause", "BB_Lots_Stop");
    c.meter = MakePictureToolButton(page, "BB_Lots_VU", "PNGCPU");
    c.go = buttons.go;
    c.pause = buttons.pause;
    c.stop = buttons.stop;
    auto* column = new QVBoxLayout;
    column->addStretch();
    column->addWidget(buttons.go);
    auto* under = new QHBoxLayout;
    under->addWidget(c.meter, 0, Qt::AlignBottom);
    under->addStretch();
    under->addWidget(buttons.pause);
    under->addWidget(buttons.stop);
    column->addLayout(under);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ProgressGroup(page, c), 1);
    bottom->addLayout(column);
    layout->addLayout(bottom, 1);
    return c;
}

}  // namespace ostrel
