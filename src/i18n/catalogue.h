// The table of every text the program shows: 400 slots in 16 languages.
#pragma once

#include <array>
#include <atomic>
#include <span>
#include <string>
#include <string_view>

namespace ostrel {

inline constexpr int kCatalogueSlots = 400;
inline constexpr int kCatalogueLanguages = 16;
inline constexpr int kDebugLanguage = 15;
// Slots from here on hold the program's own texts, not the translated set.
inline constexpr int kFirstOwnSlot = 300;

// One text of a language's column.
struct CatalogueEntry {
    int slot;
    const char* text;
};

// A language's column as compiled into the program: its index and its texts.
struct LanguageColumn {
    int language;
    std::span<const CatalogueEntry> entries;
};

class CatalogueTable {
  public:
    const std::string& At(int slot, int language) const { return cells_[slot][language]; }
    std::string& Cell(int slot, int language) { return cells_[slot][language]; }

  private:
    std::array<std::array<std::string, kCatalogueLanguages>, kCatalogueSlots> cells_;
};

// Built once on the UI thread before any worker exists, read-only afterwards.
extern CatalogueTable Catalogue;
extern std::atomic<int> CurrentLanguage;

// Fills the whole table: placeholders, tool usage texts, the Debug lists, then
// every language's column.
void BuildCatalogue();

// The text of a slot in the current language as labels, message boxes,
// lists and hints show it: the catalogue doubles an "&" that must not be
// taken as a keyboard mnemonic, and such a "&&" is one "&" here. Out-of-range
// slots give "".
std::string CatalogueText(int slot);

// The text as the catalogue holds it, for the captions of controls that take
// "&" as a mnemonic mark and show "&&" as one "&" (buttons, check boxes,
// group boxes, tabs, menu items).
std::string CaptionText(int slot);

// Field k of a "|"-terminated list; empty beyond the last field.
std::string ListField(std::string_view text, int k);

// Line k of a line-feed separated list; beyond the last line, the last line.
std::string LineField(std::string_view text, int k);

// The text with its first `mark` (e.g. "%s") replaced by `value`.
std::string ReplaceMark(std::string text, std::string_view mark, std::string_view value);

// The placeholder of a slot: "[" + slot + "]".
std::string Placeholder(int slot);

}  // namespace ostrel
