// The program's windows and its start-up: every window is made at start,
// hidden, in a fixed order; the first line of the settings file decides the
// language and whether the chooser is shown.
#pragma once

#include <memory>

#include "app/job_control.h"
#include "app/reminder.h"
#include "settings/settings_file.h"

namespace ostrel {

class BatchPage;
class DesktopPresence;
class JobPages;
class OptionsPage;
class PathFields;
class PspOptions;
class Periphery;
class SkinTab;
class StopSignals;
class TF_Detach;
class TF_Details;
class TF_Drive;
class TF_Fichiers;
class TF_Langue;
class TF_MainForm;
class TF_Pop;
class TF_Pop2;
class TF_Results;
class TF_Skelda;
class TF_Skin;
class TF_VUMeter;
class TF_Wait;

// Every window lives from start-up to exit. The chooser goes first at exit.
struct Shell {
    Shell();
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // The close's request to end the program once running work has ended.
    QuitRequest quit;
    // The snapshot of vorn.ini: loaded and applied at start-up, lent to the
    // main window, which captures and saves it at close. Declared before the
    // windows, so that it outlives them.
    SettingsSnapshot settings;

    std::unique_ptr<TF_Langue> F_Langue;
    std::unique_ptr<TF_MainForm> F_MainForm;
    std::unique_ptr<TF_Results> F_Results;
    std::unique_ptr<TF_Wait> F_Wait;
    std::unique_ptr<TF_Detach> F_Detach;
    std::unique_ptr<TF_Pop> F_Pop;
    std::unique_ptr<TF_Pop2> F_Pop2;
    std::unique_ptr<TF_Fichiers> F_Fichiers;
    std::unique_ptr<TF_VUMeter> F_VUMeter;
    std::unique_ptr<TF_Drive> F_Drive;
    std::unique_ptr<TF_Skelda> F_Skelda;
    std::unique_ptr<TF_Skin> F_Skin;
    std::unique_ptr<TF_Details> F_Details;
    // The Compression and Decompression pages' jobs.
    std::unique_ptr<JobPages> jobs;
    // The path edits, the Options page and its PSP controls; owned by the
    // main window (the PSP controls by F_Drive), kept here for use.
    PathFields* paths = nullptr;
    OptionsPage* options = nullptr;
    PspOptions* psp = nullptr;
    // The skin list and the application of a skin to every window.
    std::unique_ptr<SkinTab> skins;
    // The Batch page at work (goes before the windows it uses).
    std::unique_ptr<BatchPage> batch;
    // The work's title, launcher progress, notifications and sleep
    // inhibitor (goes before the pages it follows).
    std::unique_ptr<DesktopPresence> desktop;
    // Hot keys, pop-ups, transparency and the other small parts of the window.
    std::unique_ptr<Periphery> periphery;
    // A tool is missing: the run loop ends at once and nothing is saved.
    bool terminating = false;
    // SIGTERM and SIGHUP close the main window as a user's close does.
    std::unique_ptr<StopSignals> stopSignals;
};

// Creates the windows, reads the language line, loads and applies the
// settings and the texts, and shows the main window (unless ending).
std::unique_ptr<Shell> StartShell(const ReminderSources& reminder);

// The run loop; returns its exit code. Returns at once when ending.
int RunShell(Shell& shell);

}  // namespace ostrel
