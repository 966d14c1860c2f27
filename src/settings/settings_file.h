// The settings file "vorn.ini": line 1 holds the language state and the skin,
// line 2 the version that guards the rest, then one line per control of the
// main window in a fixed order. Values travel through a snapshot the shell
// owns and lends: controls -> snapshot -> file at close, file -> snapshot ->
// controls at start-up.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/version.h"

namespace ostrel {

inline constexpr std::string_view kSettingsFileName = "vorn.ini";

// One value per line of the file from line 3 on, named after its control and
// starting at the form's initial value, so that a file that ends early leaves
// the remaining controls as they were designed.
struct SettingsSnapshot {
    // Line 1, captured from the language chooser and the skin list.
    int askFlag = 1;  // 1: the chooser is shown at the next start
    int language = 0;
    int rightToLeft = 0;
    std::string skinEntry;  // the selected CB_SKINS entry, leading space included

    std::string LE_Comp_Input;
    std::string LE_Comp_Output;
    int CB_Comp_Format = 0;
    int CS_Comp_Niveau = 9;
    int CB_Comp_Priorite = 1;
    int CB_Comp_Apres = -1;
    int CB_Comp_Veille = 0;
    int CB_Comp_Suppr = 0;
    int CB_Comp_EnvoyerPSP = 0;
    int CB_Comp_Log = 0;
    std::string LE_Dec_Input;
    std::string LE_Dec_Output;
    int CB_Dec_Priorite = 1;
    int CB_Dec_Apres = -1;
    int CB_Dec_Veille = 0;
    int CB_Dec_EnvoyerPSP = 0;
    int CB_Dec_Suppr = 0;
    int CB_Dec_Log = 0;
    int CB_Lots_Iso = 1;
    int CB_Lots_Cso = 0;
    int CB_Lots_Dax = 0;
    int CB_Lots_Jiso = 0;
    int CB_Lots_SousDossiers = 1;
    std::string LE_Lots_DirSave;
    std::vector<std::string> CLB_Lots_Fichiers;  // the count, then one name per line
    int CB_Lots_Format = 0;
    int CS_Lots_Niveau = 9;
    int CB_Lots_NBProc = -1;
    int CB_Lots_Priorite = 1;
    int CB_Lots_Apres = -1;
    int CB_Lots_Veille = 0;
    int CB_Lots_EnvoyerPSP = 0;
    int CB_Lots_Suppr = 0;
    int CB_Lots_Log = 0;
    std::string LE_Options_RepIso;
    std::string LE_Options_RepCso;
    std::string LE_Options_RepTemp;
    std::string CB_Options_LettrePSP;
    std::string LE_Options_RepIsoPsp;
    int RB_Options_Ciso = 1;
    int RB_Options_Skelda = 0;
    int CB_Options_Ciso_MT = 0;
    int CB_Options_Ciso_Estimation = 0;
    int CB_Options_Ciso_Opt = 1;
    int CB_Options_Ciso_Level = 8;
    int CB_Options_Ciso_Seuil = 99;
    int CB_Options_Ciso_Qualite = 0;
    std::string E_Options_Ciso_Ext;
    int RB_Options_1 = 1;
    int RB_Options_2 = 0;
    int RB_Options_3 = 0;
    int RB_Options_4 = 1;
    int RB_Options_5 = 0;
    int RB_Options_6 = 0;
    int RB_Options_7 = 1;
    int RB_Options_8 = 0;
    int RB_Options_9 = 0;
    int RB_Options_10 = 1;
    int RB_Options_11 = 0;
    int RB_Options_12 = 0;
    int RB_Options_13 = 1;
    int RB_Options_14 = 0;
    int RB_Options_15 = 0;
    int CB_Options_DAX_Vid = 0;
    int CB_Options_DAX_Aud = 0;
    int CB_Options_DAX_Level = 8;
    int CB_Options_DAX_NC = 3;
    int CB_Options_JISO_Simul = 0;
    int CB_Options_JISO_Header = 0;
    int CB_Options_JISO_Algo = 0;
    int CB_Options_JISO_Level = 8;
    int CB_Options_JISO_Blocs = 0;
    int CB_Options_JISO_Seuil = 10;
    int CB_Options_RemplissageAutomatique = 0;
    int CB_Options_RetourDossier = 1;
    int CB_Options_PermettreHP = 0;
    int CB_Options_KillBeforeQuit = 1;
    int CB_Options_ForcerKillHalt = 1;
    int CB_Options_Collision = 1;
    int CB_Options_Redirection = 0;
    int CB_Options_ConfirmeStopOperation = 1;
    int CB_Options_ConfirmeSuppr = 1;
    int CB_Options_SupprDefinitive = 0;
    int CB_Options_SupprimerIncomplet = 1;
    int CB_Options_ConfirmeMiseEnVeille = 0;
    int CB_Options_DelaiAvantEteindre = 0;
    int CB_Options_Temps = 1;
    int reserved = 0;  // no control: written back as it was read
    int TB_Options_Main = 255;
    int TB_Options_Batch = 255;
    int TB_Options_VU = 255;
    int TB_Options_Compresseur = 255;

    // How many fields of the table the last LoadSettings read (a short file
    // reads a prefix); ApplySettings touches only those controls.
    int fieldsRead = 0;
};

// What a field's line holds and how its control carries it.
enum class FieldKind {
    Text,        // the control's text
    Tick,        // check box: ticked 1, else 0
    Selected,    // radio button: selected 1, else 0
    EntryIndex,  // drop-down: selected entry, -1 for none
    Value,       // spinner value
    Position,    // slider position
    FileList,    // the batch list: a count, then one name per line
    Reserved,    // no control
};

// One line (the batch list: one group of lines) of the table, in file order.
struct SettingsField {
    std::string_view control;  // objectName of the main window's control
    FieldKind kind;
    std::string SettingsSnapshot::*text = nullptr;  // Text fields
    int SettingsSnapshot::*number = nullptr;        // the integer fields
};

std::span<const SettingsField> SettingsFields();

// DataFolder() + "/vorn.ini".
std::string SettingsPath();

// Fills `settings` from the file. False when the file cannot be read or its
// version line differs; then no field changes.
bool LoadSettings(SettingsSnapshot& settings);

// Writes line 1, line 2 and `settings` through a temporary file renamed over
// the old one, then empties its batch list. False, silently, when it cannot
// be written.
bool SaveSettings(SettingsSnapshot& settings);

// The first line as the start-up reads it.
struct LanguageLine {
    int askFlag = 0;
    int language = 0;  // 0..15; anything else reads as 0
    int rightToLeft = 0;
    std::string skinName;  // the skin's name, without its list entry's leading space
};

// Nothing when the file is missing, cannot be read or has no first line.
// Numbers that cannot be read stay 0.
std::optional<LanguageLine> ReadLanguageLine();

// The language chooser's rewrites of line 1: replace the first line as a
// whole and keep every other byte. Nothing happens (false) when the file does
// not exist. The confirming one (OK with "Don't ask me again" ticked) stores
// ask flag 0.
bool RewriteLanguageLine(int askFlag, int language, int rightToLeft, std::string_view skinEntry);
bool RewriteLanguageLineOnConfirm(int language, int rightToLeft, std::string_view skinEntry);

}  // namespace ostrel
