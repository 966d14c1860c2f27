#include "app/options/skin_tab.h"

#include <QComboBox>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <string>
#include <string_view>

#include "ui/dialogs.h"
#include "ui/shown_path.h"
#include "ui/skin_files.h"
#include "ui/skin_folders.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/ratio_pie.h"
#include "ui/widgets/skin_window.h"

namespace ostrel {

namespace {

// How many times its place, each way, a skin picture may be.
constexpr int kMostTimesItsPlace = 4;

void SelectEntry(QComboBox& combo, const QString& entry) {
    const int index = combo.findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        combo.setCurrentIndex(index);
    }
}

void SetIcon(QToolButton* button, const QPixmap& picture) {
    if (button != nullptr) {
        button->setIcon(QIcon(picture));
    }
}

// A job page's three picture buttons and the pictures of its Go button.
struct JobButtonSet {
    PictureButton* go;
    PictureButton* pause;
    PictureButton* stop;
    std::string_view goPicture;
    std::string_view goGreyed;
};

std::array<JobButtonSet, 3> JobButtonSets(const MainFormControls& c) {
    return {{
        {c.compression.job.go, c.compression.job.pause, c.compression.job.stop, "PNGCompresser",
         "PNGCompG"},
        {c.decompression.job.go, c.decompression.job.pause, c.decompression.job.stop,
         "PNGDecompresser", "PNGDecompG"},
        {c.batch.go, c.batch.pause, c.batch.stop, "PNGBatcher", "PNGBatchG"},
    }};
}

// Enabled as far as the button itself goes: a window disabled while the
// language chooser is up does not grey its buttons' pictures.
bool Enabled(const PictureButton* button) {
    return button->isEnabledTo(button->window());
}

QPixmap ShownPicture(const PictureButton* button) {
    return button != nullptr ? button->Image()->pixmap() : QPixmap();
}

}  // namespace

SkinTab::SkinTab(MainFormControls& controls, TF_Skin& store, std::vector<QWidget*> windows,
                 std::function<void()> rebuildCredits)
    : controls_(controls),
      store_(store),
      windows_(std::move(windows)),
      rebuildCredits_(std::move(rebuildCredits)) {
    QComboBox* skins = controls_.options.skins;
    connect(skins, &QComboBox::activated, this, [this] { CB_SKINSChange(); });
    connect(controls_.options.preview, &PictureButton::clicked, this,
            [this] { Options_Panel_PreviewClick(); });
}

void SkinTab::ListSkins() {
    QComboBox* skins = controls_.options.skins;
    skins->clear();
    for (const std::string& entry : ListSkinEntries()) {
        skins->addItem(QString::fromStdString(entry));
    }
    skins->setCurrentIndex(skins->count() > 0 ? 0 : -1);
}

void SkinTab::Start(const std::string& savedSkinName) {
    ListSkins();
    QComboBox* skins = controls_.options.skins;
    if (skins->count() == 0) {
        return;
    }
    SelectEntry(*skins, kDefaultSkinEntry);
    if (!savedSkinName.empty()) {
        SelectEntry(*skins, " " + QString::fromStdString(savedSkinName));
    }
    CB_SKINSChange();
    Options_Panel_PreviewClick();
}

std::string SkinTab::SelectedName() const {
    return SkinNameOfEntry(controls_.options.skins->currentText().toStdString());
}

bool SkinTab::ReadPicture(const std::string& folder, const SkinPictureFile& file,
                          QPixmap& picture) const {
    const QString path = QString::fromStdString(folder + "/" + file.fileName);
    const auto refuse = [&path](const std::string& reason) {
        ShowMessageBox(
            "Cannot open file \"" + ShownPath(path.toStdString()) + "\". " + reason + ".",
            kMsgError, kBtnOk);
        return false;
    };
    QImageReader reader(path);
    // A few kilobytes of one-colour PNG can claim gigabytes once decoded:
    // the size in its header decides before any pixel is read.
    const QSize size = reader.size();
    if (size.width() > kMostTimesItsPlace * file.width ||
        size.height() > kMostTimesItsPlace * file.height) {
        return refuse("The picture is " + std::to_string(size.width()) + " x " +
                      std::to_string(size.height()) + " pixels, more than " +
                      std::to_string(kMostTimesItsPlace) + " times its place of " +
                      std::to_string(file.width) + " x " + std::to_string(file.height));
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return refuse(reader.errorString().toStdString());
    }
    picture = QPixmap::fromImage(image);
    return true;
}

void SkinTab::CB_SKINSChange() {
    const std::string folder = FindSkinFolder(SelectedName());
    controls_.options.skinDescription->setText(
        QString::fromStdString(ReadDescription(folder + "/" + kSkinInfoFile)));

    if (const std::optional<SkinColourFile> file = ReadColourFile(folder + "/" + kSkinColourFile)) {
        // Each number missing from the file leaves its value as it was.
        const auto place = [](QLabel* label, const std::optional<int>& left,
                              const std::optional<int>& top) {
            label->move(left.value_or(label->x()), top.value_or(label->y()));
        };
        place(controls_.banner.version, file->positions[0], file->positions[1]);
        place(controls_.banner.mail, file->positions[2], file->positions[3]);
        for (int i = 0; i < 8; ++i) {
            if (const auto& colour = file->colours[static_cast<size_t>(i)]) {
                store_.SetFileColour(i + 1, *colour);
            }
        }
    } else {
        const auto& fixed = ColoursWithoutColourFile();
        for (int i = 0; i < 8; ++i) {
            store_.SetFileColour(i + 1, fixed[static_cast<size_t>(i)]);
        }
    }

    const SkinPictureFile* preview = FindSkinPicture(kSkinPreviewFile);
    QPixmap picture;
    if (preview != nullptr && ReadPicture(folder, *preview, picture)) {
        controls_.options.preview->SetPicture(picture);
    }
}

bool SkinTab::Options_Panel_PreviewClick() {
    if (!LoadSkinPictures(SelectedName())) {
        return false;
    }
    ApplyColours();
    return true;
}

bool SkinTab::LoadSkinPictures(const std::string& name) {
    const std::string folder = FindSkinFolder(name);
    // A paused job's button shows Play: it keeps showing it in the new skin.
    const qint64 play = store_.Picture("PNGPlay").cacheKey();
    const std::array<JobButtonSet, 3> sets = JobButtonSets(controls_);
    for (size_t i = 0; i < sets.size(); ++i) {
        showsPlay_[i] = sets[i].pause != nullptr && ShownPicture(sets[i].pause).cacheKey() == play;
    }
    for (const SkinPictureFile& file : kSkinPictures) {
        QPixmap picture;
        if (!ReadPicture(folder, file, picture)) {
            return false;
        }
        store_.SetPicture(file.holder, picture);
        PlacePicture(file, picture);
    }
    controls_.banner.panel->window()->update();
    return true;
}

void SkinTab::PlacePicture(const SkinPictureFile& file, const QPixmap& picture) {
    const std::string_view holder = file.holder;
    const BannerControls& banner = controls_.banner;
    if (holder == "Image1") {
        banner.logoLeft->setPixmap(picture);
    } else if (holder == "Image2") {
        banner.logoRight->setPixmap(picture);
    } else if (holder == "Image3") {
        banner.banner->setPixmap(picture);
        // The skin's banner carries the program's name itself.
        banner.title->hide();
        banner.panel->repaint();
    } else if (holder == "PNGChargerF") {
        for (QToolButton* button :
             {controls_.compression.job.open, controls_.decompression.job.open,
              controls_.batch.addFiles, controls_.options.chooseIsoFolder,
              controls_.options.chooseCsoFolder, controls_.options.chooseTemp,
              controls_.options.choosePspFolder}) {
            SetIcon(button, picture);
        }
        banner.panel->window()->update();
    } else if (holder == "PNGSauverF") {
        for (QToolButton* button :
             {controls_.compression.job.save, controls_.decompression.job.save,
              controls_.batch.chooseFolder}) {
            SetIcon(button, picture);
        }
    } else if (holder == "PNGChargerD") {
        SetIcon(controls_.batch.addFolder, picture);
    } else if (holder == "PNGCPU") {
        for (QToolButton* button : {controls_.compression.job.meter,
                                    controls_.decompression.job.meter, controls_.batch.meter}) {
            SetIcon(button, picture);
        }
    } else if (holder == "Image19") {
        controls_.about.background->setPixmap(picture);
    } else {
        if (holder == "PNGCompresser") {
            controls_.options.preview->SetPicture(picture);
        }
        PlaceJobButtonPictures(file);
    }
}

void SkinTab::PlaceJobButtonPictures(const SkinPictureFile& file) {
    // Each button shows the picture of the state it is in: Go greyed while
    // its job runs, Pause and Stop in colour while there is one to pause or stop.
    const std::string_view holder = file.holder;
    const QPixmap picture = store_.Picture(file.holder);
    const std::array<JobButtonSet, 3> sets = JobButtonSets(controls_);
    for (size_t i = 0; i < sets.size(); ++i) {
        const JobButtonSet& set = sets[i];
        if (set.go != nullptr && holder == (Enabled(set.go) ? set.goPicture : set.goGreyed)) {
            set.go->SetPicture(picture);
        }
        if (set.stop != nullptr && holder == (Enabled(set.stop) ? "PNGStop" : "PNGStopG")) {
            set.stop->SetPicture(picture);
        }
        if (set.pause != nullptr) {
            const std::string_view shown = !Enabled(set.pause) ? "PNGPauseG"
                                           : showsPlay_[i]     ? "PNGPlay"
                                                               : "PNGPause";
            if (holder == shown) {
                set.pause->SetPicture(picture);
            }
        }
    }
}

void SkinTab::ApplyColours() {
    const SkinColours colours = store_.Colours();
    controls_.compression.pie->SetColour(colours.gaugeFull);
    controls_.compression.pieBack->SetColour(colours.gaugeEmpty);
    for (QWidget* window : windows_) {
        if (window != nullptr) {
            RecolourWindow(*window, colours);
        }
    }
    if (rebuildCredits_) {
        rebuildCredits_();
    }
}

}  // namespace ostrel
