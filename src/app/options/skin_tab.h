// The Skins tab of the Options page and what it does to the program: the
// list of skins found, the preview of the chosen one (description, colours,
// picture) and its application, which puts its pictures on the banner, the
// About page and every picture button and its colours on every window.
//
//   SkinTab skins(mainForm.Controls(), *shell.F_Skin, {windows...}, rebuildCredits);
//   skins.Start(savedSkinName);   // when the main window is first shown
#pragma once

#include <QObject>
#include <QPixmap>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/page_controls.h"

class QWidget;

namespace ostrel {

class TF_Skin;
struct SkinPictureFile;

class SkinTab : public QObject {
    Q_OBJECT

  public:
    // `windows` are recoloured on each application; `rebuildCredits` lays the
    // About page's translator credits out again in the new link colour. All
    // must outlive the tab.
    SkinTab(MainFormControls& controls, TF_Skin& store, std::vector<QWidget*> windows,
            std::function<void()> rebuildCredits);

    // Fills CB_SKINS with the skins found and selects the first.
    void ListSkins();
    // At the first show: the list, then the default skin or else the saved
    // one selected, previewed and applied. With no skin at all the built-in
    // pictures stay and nothing is reported.
    void Start(const std::string& savedSkinName);
    // The chosen skin's description, colours and banner label places.
    void CB_SKINSChange();
    // Applies the chosen skin; false when one of its pictures was missing.
    bool Options_Panel_PreviewClick();
    // Loads the skin's pictures in order into the store and their places;
    // stops at the first that cannot be read, after saying so.
    bool LoadSkinPictures(const std::string& name);

  private:
    std::string SelectedName() const;
    bool ReadPicture(const std::string& folder, const SkinPictureFile& file,
                     QPixmap& picture) const;
    void PlacePicture(const SkinPictureFile& file, const QPixmap& picture);
    void PlaceJobButtonPictures(const SkinPictureFile& file);
    void ApplyColours();

    MainFormControls& controls_;
    TF_Skin& store_;
    std::vector<QWidget*> windows_;
    std::function<void()> rebuildCredits_;
    // Per job page, while its pictures are replaced: Pause showed Play.
    std::array<bool, 3> showsPlay_{};
};

}  // namespace ostrel
