// The Compression and Decompression pages.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/form_parts.h"
#include "app/pages.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/path_edit.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/ratio_pie.h"
#include "ui/widgets/skin_window.h"

namespace ostrel {

namespace {

const QStringList kPriorityForm = {QString(), QString(), QString()};
const QStringList kAfterForm = {QString(), QString(), QString(), QString(), QString(), QString()};

// One input/output path pair with its open or save button and CRC label.
void AddPathRow(QGridLayout* grid, int row, QWidget* group, const QString& edit,
                const QString& button, const QString& picture, const QString& crc) {
    PathEdit path = MakePathEdit(group, edit, {MakePictureToolButton(group, button, picture)});
    QLabel* crcLabel = MakeLabel(group, crc);
    crcLabel->setCursor(Qt::PointingHandCursor);
    crcLabel->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    crcLabel->setMinimumWidth(90);
    grid->addWidget(path.box, row, 0);
    grid->addWidget(crcLabel, row, 1, Qt::AlignBottom);
}

QGroupBox* IoGroup(QWidget* page, const QString& prefix) {
    QGroupBox* io = MakeGroup(page, "GB_" + prefix + "_IO");
    auto* grid = new QGridLayout(io);
    grid->setColumnStretch(0, 1);
    AddPathRow(grid, 0, io, "LE_" + prefix + "_Input", "BB_" + prefix + "_Open", "PNGChargerF",
               "L_" + prefix + "_InputCRC32");
    AddPathRow(grid, 1, io, "LE_" + prefix + "_Output", "BB_" + prefix + "_Save", "PNGSauverF",
               "L_" + prefix + "_OutputCRC32");
    return io;
}

void AddLabelled(QGridLayout* grid, int row, QWidget* parent, const QString& label,
                 QWidget* field) {
    grid->addWidget(MakeLabel(parent, label), row, 0);
    grid->addWidget(field, row, 1);
}

// The four check boxes of a job page, two by two.
void AddJobChecks(QGridLayout* grid, int row, QWidget* parent, const QString& prefix) {
    grid->addWidget(MakeCheck(parent, "CB_" + prefix + "_Veille", false), row, 0);
    grid->addWidget(MakeCheck(parent, "CB_" + prefix + "_Suppr", false), row, 1);
    grid->addWidget(MakeCheck(parent, "CB_" + prefix + "_EnvoyerPSP", false), row + 1, 0);
    grid->addWidget(MakeCheck(parent, "CB_" + prefix + "_Log", false), row + 1, 1);
}

// "Input filename:" and the path it shows, and the same for the output.
void AddShownPaths(QGridLayout* grid, QWidget* parent, const QString& inputCaption,
                   const QString& prefix, const QString& outputCaption) {
    grid->addWidget(MakeLabel(parent, inputCaption), 0, 0);
    grid->addWidget(MakePathLabel(parent, "L_" + prefix + "_Input"), 0, 1);
    grid->addWidget(MakeLabel(parent, outputCaption), 1, 0);
    grid->addWidget(MakePathLabel(parent, "L_" + prefix + "_Output"), 1, 1);
    grid->setColumnStretch(1, 1);
}

QHBoxLayout* ButtonRow(QWidget* page, const QString& meter, const JobButtons& buttons) {
    auto* row = new QHBoxLayout;
    row->addWidget(MakePictureToolButton(page, meter, "PNGCPU"), 0, Qt::AlignBottom);
    row->addStretch();
    row->addWidget(buttons.go);
    row->addWidget(buttons.pause);
    row->addWidget(buttons.stop);
    return row;
}

}  // namespace

void BuildCompressionPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(IoGroup(page, "Comp"));

    QGroupBox* options = MakeGroup(page, "GB_Comp_Options");
    auto* grid = new QGridLayout(options);
    AddLabelled(grid, 0, options, "L_Comp_Format",
                MakeCombo(options, "CB_Comp_Format", {"CSO", "DAX", "JSO"}, 0));
    auto* level = new QHBoxLayout;
    level->addWidget(MakeSpin(options, "CS_Comp_Niveau", 1, 9, 9));
    auto* scale = new QVBoxLayout;
    scale->setSpacing(0);
    for (const char* name : {"L_Comp_PlusRapide", "L_Comp_Meilleur"}) {
        QLabel* label = MakeLabel(options, name);
        QFont small = label->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        label->setFont(small);
        scale->addWidget(label);
    }
    level->addLayout(scale);
    level->addStretch();
    grid->addWidget(MakeLabel(options, "L_Comp_Niveau"), 1, 0);
    grid->addLayout(level, 1, 1);
    auto* advanced = new QHBoxLayout;
    auto* more = new QToolButton(options);
    more->setObjectName("B_Comp_Avance");
    more->setText("···");
    advanced->addWidget(more);
    advanced->addStretch();
    grid->addWidget(MakeLabel(options, "L_Comp_Avance"), 2, 0);
    grid->addLayout(advanced, 2, 1);
    AddLabelled(grid, 3, options, "L_Comp_Priorite",
                MakeCombo(options, "CB_Comp_Priorite", kPriorityForm, 1));
    AddLabelled(grid, 4, options, "L_Comp_Apres",
                MakeCombo(options, "CB_Comp_Apres", kAfterForm, -1));
    auto* checks = new QGridLayout;
    AddJobChecks(checks, 0, options, "Comp");
    grid->addLayout(checks, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);

    QGroupBox* status = MakeGroup(page, "GB_Comp_Etat");
    auto* statusLayout = new QVBoxLayout(status);
    auto* paths = new QGridLayout;
    AddShownPaths(paths, status, "L_Comp_FAC", "Comp", "L_Comp_FDS");
    statusLayout->addLayout(paths);
    statusLayout->addWidget(MakeLabel(status, "L_Comp_PDLC"));
    auto* gauge = new TCGauge(TCGauge::Kind::kHorizontalBar, status);
    gauge->setObjectName("CG_Comp");
    gauge->setFixedHeight(20);
    statusLayout->addWidget(gauge);
    statusLayout->addWidget(MakeLabel(status, "L_Comp_Estimation_Temps"));
    auto* ratio = new QHBoxLayout;
    // The ratio slice is drawn over its full background disc.
    auto* pies = new QWidget(status);
    pies->setObjectName("Pies_Comp");
    pies->setFixedSize(64, 64);
    auto* back = new RatioPie(QColor(0xFF, 0xFF, 0x00), pies);
    back->setObjectName("PieBack_Comp");
    auto* pie = new RatioPie(QColor(0xA6, 0xCA, 0xF0), pies);
    pie->setObjectName("Pie_Comp");
    ratio->addWidget(pies);
    auto* ratioTexts = new QVBoxLayout;
    ratioTexts->addWidget(MakeLabel(status, "L_Comp_TauxC"));
    ratioTexts->addWidget(MakeLabel(status, "L_Comp_Taux"));
    ratioTexts->addWidget(MakeLabel(status, "L_Comp_Taille"));
    QLabel* phase = MakeLabel(status, "L_Comp_DAX_Log");
    phase->hide();
    ratioTexts->addWidget(phase);
    ratioTexts->addWidget(MakeLabel(status, "L_Comp_Etat"));
    ratioTexts->addStretch();
    ratio->addLayout(ratioTexts, 1);
    statusLayout->addLayout(ratio);
    statusLayout->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(options, 1);
    middle->addWidget(status, 1);
    layout->addLayout(middle, 1);
    layout->addLayout(ButtonRow(page, "BB_Comp_VU",
                                MakeJobButtons(page, "BB_Comp_Compress", "PNGCompresser",
                                               "BB_Comp_Pause", "BB_Comp_Stop")));
}

void BuildDecompressionPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(IoGroup(page, "Dec"));

    QGroupBox* options = MakeGroup(page, "GB_Dec_Options");
    auto* grid = new QGridLayout(options);
    AddLabelled(grid, 0, options, "L_Dec_Priorite",
                MakeCombo(options, "CB_Dec_Priorite", kPriorityForm, 1));
    AddLabelled(grid, 1, options, "L_Dec_Apres",
                MakeCombo(options, "CB_Dec_Apres", kAfterForm, -1));
    auto* checks = new QGridLayout;
    AddJobChecks(checks, 0, options, "Dec");
    grid->addLayout(checks, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    QGroupBox* status = MakeGroup(page, "GB_Dec_Etat");
    auto* statusLayout = new QVBoxLayout(status);
    auto* paths = new QGridLayout;
    AddShownPaths(paths, status, "L_Dec_FAD", "Dec", "L_Dec_FDS");
    statusLayout->addLayout(paths);
    statusLayout->addWidget(MakeLabel(status, "L_Dec_PDLD"));
    auto* gauge = new TCGauge(TCGauge::Kind::kHorizontalBar, status);
    gauge->setObjectName("CG_Dec");
    gauge->setFixedHeight(20);
    statusLayout->addWidget(gauge);
    statusLayout->addWidget(MakeLabel(status, "L_Dec_Estimation_Temps"));
    statusLayout->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(options, 1);
    middle->addWidget(status, 1);
    layout->addLayout(middle, 1);
    layout->addLayout(ButtonRow(page, "BB_Dec_VU",
                                MakeJobButtons(page, "BB_Dec_Decompress", "PNGDecompresser",
                                               "BB_Dec_Pause", "BB_Dec_Stop")));
}

}  // namespace ostrel
