#include "ui/hot_key_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrel {
namespace {

using A = HotKeyAction;
using Actions = std::vector<HotKeyAction>;

KeyChord Key(int key, bool ctrl = false, bool alt = false, bool shift = false) {
    return {key, ctrl, alt, shift};
}

TEST(HotKeyTableTest, TheRowsInTheirOrder) {
    const A order[] = {A::kHelp,
                       A::kOpen,
                       A::kSave,
                       A::kGo,
                       A::kPause,
                       A::kStop,
                       A::kAddFolder,
                       A::kExportLanguage,
                       A::kExportWithEnglish,
                       A::kExportBrazilianDiff,
                       A::kExportEnglishDiff};
    ASSERT_EQ(HotKeyTable().size(), std::size(order));
    for (std::size_t row = 0; row < std::size(order); ++row) {
        EXPECT_EQ(HotKeyTable()[row].action, order[row]) << "row " << row;
    }
}

TEST(HotKeyTableTest, EachKeyOnEachPage) {
    const struct {
        KeyChord chord;
        Actions onJobPages;  // pages 0 and 1
        Actions onBatch;     // page 2
        Actions elsewhere;   // pages 3, 4, 5
    } cases[] = {
        {Key(kKeyF1), {A::kHelp}, {A::kHelp}, {A::kHelp}},
        {Key('O', true), {A::kOpen}, {A::kOpen}, {}},
        {Key('S', true), {A::kSave}, {A::kSave}, {}},
        {Key('G', false, true), {A::kGo}, {A::kGo}, {}},
        {Key('P', false, true), {A::kPause}, {A::kPause}, {}},
        {Key('S', false, true), {A::kStop}, {A::kStop}, {}},
        {Key('D', true), {}, {A::kAddFolder}, {}},
        {Key('L', true, true), {A::kExportLanguage}, {A::kExportLanguage}, {A::kExportLanguage}},
        {Key('L', true, false, true),
         {A::kExportWithEnglish},
         {A::kExportWithEnglish},
         {A::kExportWithEnglish}},
        // Every row whose modifiers are held runs, in table order.
        {Key('L', true, true, true),
         {A::kExportLanguage, A::kExportWithEnglish, A::kExportEnglishDiff},
         {A::kExportLanguage, A::kExportWithEnglish, A::kExportEnglishDiff},
         {A::kExportLanguage, A::kExportWithEnglish, A::kExportEnglishDiff}},
        {Key('B', true, true, true),
         {A::kExportBrazilianDiff},
         {A::kExportBrazilianDiff},
         {A::kExportBrazilianDiff}},
        {Key('S', true, true), {A::kSave, A::kStop}, {A::kSave, A::kStop}, {}},
        {Key('G', true, false, true), {}, {}, {}},  // Alt is missing
        {Key('G'), {}, {}, {}},
        {Key('B', true, true), {}, {}, {}},  // Shift is missing
        {Key('L', true), {}, {}, {}},
        {Key(kKeyF1, true, false, true), {A::kHelp}, {A::kHelp}, {A::kHelp}},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(1, static_cast<char>(c.chord.key & 0xFF)) +
                                 (c.chord.ctrl ? " ctrl" : "") + (c.chord.alt ? " alt" : "") +
                                 (c.chord.shift ? " shift" : "");
        EXPECT_EQ(HotKeyActions(c.chord, 0), c.onJobPages) << name;
        EXPECT_EQ(HotKeyActions(c.chord, 1), c.onJobPages) << name;
        EXPECT_EQ(HotKeyActions(c.chord, 2), c.onBatch) << name;
        for (const int page : {3, 4, 5}) {
            EXPECT_EQ(HotKeyActions(c.chord, page), c.elsewhere) << name << " page " << page;
        }
    }
}

}  // namespace
}  // namespace ostrel
