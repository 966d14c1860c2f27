// The batch's type boxes: the search's extension list and the dialog's filter.
#include "batch/extension_filter.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(ExtensionFilter, TheTypeBoxesGiveTheListAndTheDialogTexts) {
    struct Case {
        TypeFilter filter;
        const char* extensions;
        const char* description;
        const char* patterns;
    };
    const Case cases[] = {
        {{true, false, false, false}, ".iso", "ISO", "*.iso"},
        {{true, true, false, true}, ".iso.cso.jso", "ISO, CSO, JSO", "*.iso;*.cso;*.jso"},
        {{false, false, true, false}, ".dax", "DAX", "*.dax"},
        {{false, false, false, false},
         ".iso.cso.dax.jso",
         "ISO, CSO, DAX, JSO",
         "*.iso;*.cso;*.dax;*.jso"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SearchExtensions(c.filter), c.extensions);
        const DialogFilterTexts texts = DialogFilter(c.filter);
        EXPECT_EQ(texts.description, c.description);
        EXPECT_EQ(texts.patterns, c.patterns);
    }
}

TEST(ExtensionFilter, OnlyTheLastExtensionOfTheFileNameCounts) {
    struct Case {
        const char* path;
        bool listed;
    };
    const Case cases[] = {
        {"/a/game.iso", true},  {"/a/GAME.Iso", true},  {"/a/game.iso.bak", false},
        {"/a.iso/game", false}, {"/a/game.cso", true},  {"/a/game.isoo", false},
        {"/a/game.is", false},  {"/a/game", false},     {"/a/.iso", true},
        {"/a/x.so.c", false},   {"/a/game.dax", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasListedExtension(c.path, ".iso.cso"), c.listed) << c.path;
    }
    EXPECT_EQ(LowerExtension("/Dir.X/Name.CsO"), ".cso");
    EXPECT_EQ(LowerExtension("/dir.x/name"), "");
}

}  // namespace
}  // namespace ostrel
