// The layout of the Compression and Decompression pages: their named
// controls at rest.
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
struct PathRow {
    PathEdit path;
    QToolButton* button;
    QLabel* crc;
};

// A link: underlined, in the skin's link colour, reachable with Tab.
QLabel* MakeLink(QWidget* group, const QString& name) {
    QLabel* label = MakeLabel(group, name);
    label->setProperty("tag", 1);
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::StrongFocus);
    QFont underlined = label->font();
    underlined.setUnderline(true);
    label->setFont(underlined);
    QPalette link = label->palette();
    link.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(link);
    label->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    return label;
}

PathRow AddPathRow(QGridLayout* grid, int row, QWidget* group, const QString& edit,
                   const QString& button, const QString& picture, const QString& crc) {
    QToolButton* browse = MakePictureToolButton(group, button, picture);
    PathEdit path = MakePathEdit(group, edit, {browse});
    QLabel* crcLabel = MakeLink(group, crc);
    crcLabel->setMinimumWidth(90);
    grid->addWidget(path.box, row, 0);
    grid->addWidget(crcLabel, row, 1, Qt::AlignBottom);
    return {path, browse, crcLabel};
}

// `details`, when given, receives a Details link beside the input's CRC link.
QGroupBox* IoGroup(QWidget* page, const QString& prefix, JobPageControls& c,
                   QLabel** details = nullptr) {
    QGroupBox* io = MakeGroup(page, "GB_" + prefix + "_IO");
    auto* grid = new QGridLayout(io);
    grid->setColumnStretch(0, 1);
    const PathRow input =
        AddPathRow(grid, 0, io, "LE_" + prefix + "_Input", "BB_" + prefix + "_Open", "PNGChargerF",
                   "L_" + prefix + "_InputCRC32");
    const PathRow output =
        AddPathRow(grid, 1, io, "LE_" + prefix + "_Output", "BB_" + prefix + "_Save", "PNGSauverF",
                   "L_" + prefix + "_OutputCRC32");
    c.input = input.path;
    c.open = input.button;
    c.inputCrc = input.crc;
    c.output = output.path;
    c.save = output.button;
    c.outputCrc = output.crc;
    if (details != nullptr) {
        *details = MakeLink(io, "L_" + prefix + "_InputDetails");
        grid->addWidget(*details, 0, 2, Qt::AlignBottom);
    }
    return io;
}

void AddLabelled(QGridLayout* grid, int row, QWidget* parent, const QString& label,
                 QWidget* field) {
    grid->addWidget(MakeLabel(parent, label), row, 0);
    grid->addWidget(field, row, 1);
}

// The priority and after-completion choices of a job page.
void AddJobChoices(QGridLayout* grid, int row, QWidget* parent, const QString& prefix,
                   JobPageControls& c) {
    c.priority = MakeCombo(parent, "CB_" + prefix + "_Priorite", kPriorityForm, 1);
    c.after = MakeCombo(parent, "CB_" + prefix + "_Apres", kAfterForm, -1);
    AddLabelled(grid, row, parent, "L_" + prefix + "_Priorite", c.priority);
    AddLabelled(grid, row + 1, parent, "L_" + prefix + "_Apres", c.after);
}

// The four check boxes of a job page, two by two.
void AddJobChecks(QGridLayout* grid, int row, QWidget* parent, const QString& prefix,
                  JobPageControls& c) {
    c.screenSaver = MakeCheck(parent, "CB_" + prefix + "_Veille", false);
    c.deleteInput = MakeCheck(parent, "CB_" + prefix + "_Suppr", false);
    c.sendToPsp = MakeCheck(parent, "CB_" + prefix + "_EnvoyerPSP", false);
    c.log = MakeCheck(parent, "CB_" + prefix + "_Log", false);
    grid->addWidget(c.screenSaver, row, 0);
    grid->addWidget(c.deleteInput, row, 1);
    grid->addWidget(c.sendToPsp, row + 1, 0);
    grid->addWidget(c.log, row + 1, 1);
}

// "Input filename:" and the path it shows, and the same for the output.
void AddShownPaths(QGridLayout* grid, QWidget* parent, const QString& inputCaption,
                   const QString& prefix, const QString& outputCaption, JobPageControls& c) {
    c.shownInput = MakePathLabel(parent, "L_" + prefix + "_Input");
    c.shownOutput = MakePathLabel(parent, "L_" + prefix + "_Output");
    grid->addWidget(MakeLabel(parent, inputCaption), 0, 0);
    grid->addWidget(c.shownInput, 0, 1);
    grid->addWidget(MakeLabel(parent, outputCaption), 1, 0);
    grid->addWidget(c.shownOutput, 1, 1);
    grid->setColumnStretch(1, 1);
}

// The gauge and the remaining-time label under it.
void AddProgress(QVBoxLayout* layout, QWidget* parent, const QString& prefix, JobPageControls& c) {
    c.gauge = new TCGauge(TCGauge::Kind::kHorizontalBar, parent);
    c.gauge->setObjectName("CG_" + prefix);
    c.gauge->setFixedHeight(20);
    layout->addWidget(c.gauge);
    c.remaining = MakeLabel(parent, "L_" + prefix + "_Estimation_Temps");
    layout->addWidget(c.remaining);
}

QHBoxLayout* ButtonRow(QWidget* page, const QString& prefix, const QString& goName,
                       const QString& goPicture, JobPageControls& c) {
    const JobButtons buttons = MakeJobButtons(page, goName, goPicture, "BB_" + prefix + "_Pause",
                                              "BB_" + prefix + "_Stop");
    c.go = buttons.go;
    c.pause = buttons.pause;
    c.stop = buttons.stop;
    c.meter = MakePictureToolButton(page, "BB_" + prefix + "_VU", "PNGCPU");
    auto* row = new QHBoxLayout;
    row->addWidget(c.meter, 0, Qt::AlignBottom);
    row->addStretch();
    row->addWidget(buttons.go);
    row->addWidget(buttons.pause);
    row->addWidget(buttons.stop);
    return row;
}

}  // namespace

CompressionPageControls BuildCompressionPage(QWidget* page) {
    CompressionPageControls c;
    JobPageControls& job = c.job;
    job.page = page;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(IoGroup(page, "Comp", job));

    QGroupBox* options = MakeGroup(page, "GB_Comp_Options");
    auto* grid = new QGridLayout(options);
    c.format = MakeCombo(options, "CB_Comp_Format", {"CSO", "DAX", "JSO"}, 0);
    AddLabelled(grid, 0, options, "L_Comp_Format", c.format);
    auto* level = new QHBoxLayout;
    c.level = MakeSpin(options, "CS_Comp_Niveau", 1, 9, 9);
    level->addWidget(c.level);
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
    c.advanced = new QToolButton(options);
    c.advanced->setObjectName("B_Comp_Avance");
    c.advanced->setText("···");
    advanced->addWidget(c.advanced);
    advanced->addStretch();
    grid->addWidget(MakeLabel(options, "L_Comp_Avance"), 2, 0);
    grid->addLayout(advanced, 2, 1);
    AddJobChoices(grid, 3, options, "Comp", job);
    auto* checks = new QGridLayout;
    AddJobChecks(checks, 0, options, "Comp", job);
    c.verify = MakeCheck(options, "CB_Comp_Verifier", false);
    checks->addWidget(c.verify, 2, 0, 1, 2);
    grid->addLayout(checks, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);

    QGroupBox* status = MakeGroup(page, "GB_Comp_Etat");
    auto* statusLayout = new QVBoxLayout(status);
    auto* paths = new QGridLayout;
    AddShownPaths(paths, status, "L_Comp_FAC", "Comp", "L_Comp_FDS", job);
    statusLayout->addLayout(paths);
    statusLayout->addWidget(MakeLabel(status, "L_Comp_PDLC"));
    AddProgress(statusLayout, status, "Comp", job);
    auto* ratio = new QHBoxLayout;
    // The ratio slice is drawn over its full background disc.
    auto* pies = new QWidget(status);
    pies->setObjectName("Pies_Comp");
    pies->setFixedSize(64, 64);
    c.pieBack = new RatioPie(QColor(0xFF, 0xFF, 0x00), pies);
    c.pieBack->setObjectName("PieBack_Comp");
    c.pie = new RatioPie(QColor(0xA6, 0xCA, 0xF0), pies);
    c.pie->setObjectName("Pie_Comp");
    ratio->addWidget(pies);
    auto* ratioTexts = new QVBoxLayout;
    c.ratioCaption = MakeLabel(status, "L_Comp_TauxC");
    c.ratio = MakeLabel(status, "L_Comp_Taux");
    c.size = MakeLabel(status, "L_Comp_Taille");
    c.phase = MakeLabel(status, "L_Comp_DAX_Log");
    c.phase->hide();
    c.status = MakeLabel(status, "L_Comp_Etat");
    for (QLabel* label : {c.ratioCaption, c.ratio, c.size, c.phase, c.status}) {
        ratioTexts->addWidget(label);
    }
    ratioTexts->addStretch();
    ratio->addLayout(ratioTexts, 1);
    statusLayout->addLayout(ratio);
    statusLayout->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(options, 1);
    middle->addWidget(status, 1);
    layout->addLayout(middle, 1);
    layout->addLayout(ButtonRow(page, "Comp", "BB_Comp_Compress", "PNGCompresser", job));
    return c;
}

DecompressionPageControls BuildDecompressionPage(QWidget* page) {
    DecompressionPageControls c;
    JobPageControls& job = c.job;
    job.page = page;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(IoGroup(page, "Dec", job, &c.inputDetails));

    QGroupBox* options = MakeGroup(page, "GB_Dec_Options");
    auto* grid = new QGridLayout(options);
    AddJobChoices(grid, 0, options, "Dec", job);
    auto* checks = new QGridLayout;
    AddJobChecks(checks, 0, options, "Dec", job);
    grid->addLayout(checks, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    QGroupBox* status = MakeGroup(page, "GB_Dec_Etat");
    auto* statusLayout = new QVBoxLayout(status);
    auto* paths = new QGridLayout;
    AddShownPaths(paths, status, "L_Dec_FAD", "Dec", "L_Dec_FDS", job);
    statusLayout->addLayout(paths);
    statusLayout->addWidget(MakeLabel(status, "L_Dec_PDLD"));
    AddProgress(statusLayout, status, "Dec", job);
    statusLayout->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(options, 1);
    middle->addWidget(status, 1);
    layout->addLayout(middle, 1);
    layout->addLayout(ButtonRow(page, "Dec", "BB_Dec_Decompress", "PNGDecompresser", job));
    return c;
}

}  // namespace ostrel
