#include "app/options/psp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "devices/psp_detection.h"
#include "devices/widgets/drive_chooser.h"
#include "devices/widgets/drive_combo.h"
#include "platform/file_info.h"
#include "platform/locale_names.h"
#include "ui/dialogs.h"
#include "ui/widgets/skin_palette.h"
#include "ui/widgets/skin_window.h"

namespace ostrel {

namespace {

constexpr int kEditColour = 6;
constexpr int kHeaderColour = 5;
constexpr int kTextColour = 7;

QColor SkinColourOr(const TF_Skin* skin, int index, QColor fallback) {
    if (skin == nullptr) {
        return fallback;
    }
    const QColor colour = skin->Colour(index);
    return colour.isValid() ? colour : fallback;
}

}  // namespace

PspOptions::PspOptions(OptionsPageControls& options, TF_Drive& chooser, const TF_Skin* skin,
                       QObject* parent)
    : QObject(parent), options_(options), chooser_(chooser), skin_(skin) {
    connect(options_.pspDrive, &DriveCombo::chooserWanted, this, &PspOptions::OpenChooser);
    connect(options_.pspDrive, &QComboBox::activated, this, &PspOptions::DriveChanged);
    connect(options_.detectPsp, &QPushButton::clicked, this, &PspOptions::Detect);
    connect(&chooser_, &TF_Drive::driveChosen, this, [this](int row) {
        options_.pspDrive->setCurrentIndex(row);
        DriveChanged();
    });
    QLineEdit* folder = options_.pspIsoFolder.edit;
    connect(folder, &QLineEdit::textChanged, this, &PspOptions::ColourFolder);
    // A new skin recolours every edit: the missing folder's colour stays.
    folder->installEventFilter(this);
}

void PspOptions::RebuildDriveList(const DriveTable& table) {
    DriveCombo* combo = options_.pspDrive;
    const QString remembered = combo->currentText();
    combo->clear();
    int kept = -1;
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const QString root = LocalText(table.rows[i].volume.root);
        combo->addItem(root);
        if (root == remembered) {
            kept = static_cast<int>(i);
        }
    }
    combo->setCurrentIndex(kept);
    if (kept >= 0) {
        DriveChanged();
    }
}

void PspOptions::OpenChooser() {
    const DriveTable table = BuildDriveTable(sources_, true, true);
    RebuildDriveList(table);
    chooser_.SetColours(SkinColourOr(skin_, kEditColour, Qt::white),
                        SkinColourOr(skin_, kHeaderColour, QColor(0xF0, 0xF0, 0xF0)));
    chooser_.ShowTable(table);
    chooser_.PopUpUnder(*options_.pspDrive);
}

void PspOptions::DriveChanged() {
    const QString root = options_.pspDrive->currentText();
    if (root.isEmpty()) {
        return;
    }
    options_.pspIsoFolder.edit->setText(LocalText(PspIsoFolderOfRoot(LocalBytes(root))));
}

void PspOptions::Detect() {
    const DriveTable table = BuildDriveTable(sources_, true, false);
    const PspDetection found = DetectPsp(table.removable);
    const std::vector<std::string> messages = DetectionMessages(found);
    if (found.outcome == PspDetection::Outcome::kFound) {
        // Only among the entries the drop-down has; no change is run.
        const int item = options_.pspDrive->findText(LocalText(found.root));
        if (item >= 0) {
            const QSignalBlocker quiet(options_.pspDrive);
            options_.pspDrive->setCurrentIndex(item);
        }
    }
    ShowNotice(messages.front());
    if (found.isoFolder) {
        options_.pspIsoFolder.edit->setText(LocalText(*found.isoFolder));
    } else if (messages.size() > 1) {
        ShowNotice(messages[1]);
    }
}

void PspOptions::ColourFolder() {
    QLineEdit* edit = options_.pspIsoFolder.edit;
    coloured_ = true;
    const bool exists = DirectoryExistsW(LocalBytes(edit->text()));
    const QColor wanted = exists ? SkinColourOr(skin_, kEditColour, Qt::white)
                                 : QColor::fromRgb(kMissingFolderColour);
    // The skin's text where it reads on that colour (a dark skin's light
    // text does not read on the missing folder's red).
    const QColor text = ReadableOn(
        wanted, SkinColourOr(skin_, kTextColour, QApplication::palette().color(QPalette::Text)));
    if (edit->palette().color(QPalette::Base) == wanted &&
        edit->palette().color(QPalette::Text) == text) {
        return;
    }
    colouring_ = true;
    QPalette palette = edit->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, wanted);
        palette.setColor(group, QPalette::Text, text);
    }
    edit->setPalette(palette);
    colouring_ = false;
}

bool PspOptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == options_.pspIsoFolder.edit && event->type() == QEvent::PaletteChange &&
        coloured_ && !colouring_) {
        ColourFolder();
    }
    return false;
}

}  // namespace ostrel
