// The PSP controls of the Options page at work: the drive drop-down with its
// chooser, the Detect PSP button, and the PSP ISO folder's colour.
//
// Opening the drop-down rebuilds its entries from the mounted volumes and
// shows them in the chooser F_Drive; choosing one sets the PSP ISO folder to
// "<mount point>/ISO/". Detect PSP takes the first removable volume holding
// MEMSTICK.IND and its ISO folder, and says what it found (messages 181 to
// 184). The folder edit shows light red while it names no folder.
#pragma once

#include <QObject>
#include <QPointer>

#include "app/page_controls.h"
#include "devices/drive_table.h"

namespace ostrel {

class TF_Drive;
class TF_Skin;

class PspOptions : public QObject {
    Q_OBJECT

  public:
    // `skin` (may be null) gives the chooser's and the edit's colours.
    PspOptions(OptionsPageControls& options, TF_Drive& chooser, const TF_Skin* skin,
               QObject* parent);

    // Where the volumes are read from (tests fake them).
    void SetDriveSources(DriveSources sources) { sources_ = std::move(sources); }

    // What the drop-down's opening does: rebuild its entries and show the
    // chooser under it.
    void OpenChooser();
    // B_Options_Detecter.
    void Detect();
    // A drive was chosen: the PSP ISO folder becomes its ISO folder.
    void DriveChanged();
    // Colours the PSP ISO folder edit by whether its folder exists.
    void ColourFolder();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void RebuildDriveList(const DriveTable& table);

    OptionsPageControls& options_;
    TF_Drive& chooser_;
    QPointer<const TF_Skin> skin_;
    DriveSources sources_;
    bool colouring_ = false;
    // The edit keeps its first colour until its text first changes.
    bool coloured_ = false;
};

// The edit's colour while its folder is missing.
inline constexpr unsigned kMissingFolderColour = 0xFF8888;

}  // namespace ostrel
