#include "ui/hot_key_table.h"

namespace ostrel {

namespace {

constexpr KeyChord Plain(int key) {
    return {key, false, false, false};
}
constexpr KeyChord Ctrl(int key, bool alt = false, bool shift = false) {
    return {key, true, alt, shift};
}
constexpr KeyChord Alt(int key) {
    return {key, false, true, false};
}

constexpr std::array<HotKeyRow, kHotKeyRows> kTable = {{
    {Plain(kKeyF1), HotKeyAction::kHelp, HotKeyPages::kAll},
    {Ctrl('O'), HotKeyAction::kOpen, HotKeyPages::kJobPages},
    {Ctrl('S'), HotKeyAction::kSave, HotKeyPages::kJobPages},
    {Alt('G'), HotKeyAction::kGo, HotKeyPages::kJobPages},
    {Alt('P'), HotKeyAction::kPause, HotKeyPages::kJobPages},
    {Alt('S'), HotKeyAction::kStop, HotKeyPages::kJobPages},
    {Ctrl('D'), HotKeyAction::kAddFolder, HotKeyPages::kBatchPage},
    {Ctrl('L', true), HotKeyAction::kExportLanguage, HotKeyPages::kAll},
    {Ctrl('L', false, true), HotKeyAction::kExportWithEnglish, HotKeyPages::kAll},
    {Ctrl('B', true, true), HotKeyAction::kExportBrazilianDiff, HotKeyPages::kAll},
    {Ctrl('L', true, true), HotKeyAction::kExportEnglishDiff, HotKeyPages::kAll},
}};

// Compression, Decompression and Batch are pages 0, 1 and 2.
constexpr int kBatchPage = 2;

bool OnPage(HotKeyPages pages, int page) {
    switch (pages) {
        case HotKeyPages::kAll:
            return true;
        case HotKeyPages::kJobPages:
            return page >= 0 && page <= kBatchPage;
        case HotKeyPages::kBatchPage:
            return page == kBatchPage;
    }
    return false;
}

// Every modifier the row names is held.
bool Matches(const KeyChord& row, const KeyChord& pressed) {
    return row.key == pressed.key && (!row.ctrl || pressed.ctrl) && (!row.alt || pressed.alt) &&
           (!row.shift || pressed.shift);
}

}  // namespace

const std::array<HotKeyRow, kHotKeyRows>& HotKeyTable() {
    return kTable;
}

std::vector<HotKeyAction> HotKeyActions(const KeyChord& pressed, int page) {
    std::vector<HotKeyAction> actions;
    for (const HotKeyRow& row : kTable) {
        if (Matches(row.chord, pressed) && OnPage(row.pages, page)) {
            actions.push_back(row.action);
        }
    }
    return actions;
}

}  // namespace ostrel
