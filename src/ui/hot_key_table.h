// The main window's keyboard shortcuts as a table. A key press runs every row
// whose key it is and whose modifiers are all held (further modifiers do not
// matter), in table order, so Ctrl+Alt+Shift+L also runs the Ctrl+Alt+L and
// Ctrl+Shift+L rows. Rows tied to job pages run only on those pages; the
// Go, Pause and Stop rows additionally need their button enabled, which the
// caller checks when it runs them.
#pragma once

#include <array>
#include <vector>

namespace ostrel {

enum class HotKeyAction {
    kHelp,                 // open the help page
    kOpen,                 // the page's open dialog (Comp, Dec) or Add files (batch)
    kSave,                 // the page's save dialog (Comp, Dec) or output folder (batch)
    kGo,                   // the page's Go button, while enabled
    kPause,                // the page's Pause button, while enabled
    kStop,                 // the page's Stop button, while enabled
    kAddFolder,            // the batch page's Add folder
    kExportLanguage,       // the current language's texts to langue.txt
    kExportWithEnglish,    // English beside the current language to langue_english.txt
    kExportBrazilianDiff,  // slots Portuguese and Brazilian share, to diff.txt
    kExportEnglishDiff,    // slots English and the current language share, to diff.txt
};

// Keys of the table; letters are their upper-case character.
inline constexpr int kKeyF1 = 0x1F1;

struct KeyChord {
    int key = 0;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

// Which pages a row acts on (PC_Principal indexes).
enum class HotKeyPages { kAll, kJobPages, kBatchPage };

struct HotKeyRow {
    KeyChord chord;
    HotKeyAction action;
    HotKeyPages pages;
};

inline constexpr int kHotKeyRows = 11;
const std::array<HotKeyRow, kHotKeyRows>& HotKeyTable();

// The actions a key press runs on page `page`, in table order.
std::vector<HotKeyAction> HotKeyActions(const KeyChord& pressed, int page);

}  // namespace ostrel
