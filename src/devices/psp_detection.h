// Finding the PSP among the removable volumes: a PSP in USB mode shows up as
// a removable volume whose root holds the marker file MEMSTICK.IND and, by
// convention, a folder ISO the console loads game images from.
//
//   DriveTable table = BuildDriveTable(live, /*collect=*/true, /*details=*/false);
//   PspDetection found = DetectPsp(table.removable);
//   switch (found.outcome) { ... }   // the caller tells the user
//
// Names on a Memory Stick are matched without regard to case (its FAT file
// system does not keep case apart); the ISO folder is given as it is spelled
// on the stick.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/drive_table.h"

namespace ostrel {

struct PspDetection {
    enum class Outcome {
        kNoUsbDrive,  // no removable volume, or only one floppy drive
        kNoPsp,       // removable volumes, none with the marker
        kFound,       // `root` holds the marker
    };
    Outcome outcome = Outcome::kNoUsbDrive;
    std::string root;                      // the PSP's mount point
    std::optional<std::string> isoFolder;  // root + "/ISO", when that folder exists
};

// Looks at the volumes in order, floppies skipped; only the first that holds
// the marker is taken.
PspDetection DetectPsp(const std::vector<RemovableVolume>& removable);

// The entry of `folder` called `name` without regard to ASCII case, with the
// folder joined in front ("/media/PSP/iso"), if it exists and is a folder
// (wantFolder) or not a folder (!wantFolder).
std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, std::string_view name,
                                                 bool wantFolder);

// The drive chooser's PSP folder for a drive's root: "<root>/ISO/".
std::string PspIsoFolderOfRoot(std::string_view root);

// The folder with `name` appended after one "/".
std::string JoinPath(std::string_view folder, std::string_view name);

// Catalogue texts of the outcome, in the order they are shown (182 with the
// root for its "%c:", 183 when the ISO folder is missing; 181 or 184).
std::vector<std::string> DetectionMessages(const PspDetection& detection);

}  // namespace ostrel
