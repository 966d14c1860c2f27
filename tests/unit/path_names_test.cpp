#include "ui/path_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/size_format.h"
#include "i18n/catalogue.h"
#include "support/qstring_print.h"
#include "support/temp_dir.h"
#include "ui/completion_list.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

TEST(PathNamesTest, ReplaceExtensionKeepsFolderAndBaseName) {
    const struct {
        const char* path;
        const char* extension;
        const char* expected;
    } cases[] = {{"/out/Foo.cso", ".jso", "/out/Foo.jso"},
                 {"/out/Foo", ".dax", "/out/Foo.dax"},
                 {"/out.d/Foo", ".cso", "/out.d/Foo.cso"},  // a dot in a folder is no extension
                 {"/out/Foo.tar.iso", ".cso", "/out/Foo.tar.cso"},
                 {"/out/.iso", ".cso", "/out/.iso.cso"},
                 {"Foo.iso", ".cso", "Foo.cso"},
                 {"", ".cso", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceExtension(c.path, c.extension), c.expected) << c.path;
    }
}

TEST(PathNamesTest, TheOutputIsNamedFromTheInputForEachFormat) {
    TempDir dir;
    fs::create_directories(dir.File("games"));
    fs::create_directories(dir.File("out/cso"));
    const QString input = Q(dir.Write("games/Foo.iso", "iso"));
    const QString games = Q(dir.File("games/"));
    for (const char* extension : {".cso", ".dax", ".jso"}) {
        // No output yet, no default folder: beside the input.
        EXPECT_EQ(OutputNameFor(input, "", extension, std::nullopt), games + "Foo" + extension);
    }
    // The forced default folder wins, with or without its trailing "/".
    EXPECT_EQ(OutputNameFor(input, "", ".dax", Q(dir.File("out/cso"))),
              Q(dir.File("out/cso/Foo.dax")));
    EXPECT_EQ(OutputNameFor(input, Q(dir.File("games/x.cso")), ".dax", Q(dir.File("out/cso/"))),
              Q(dir.File("out/cso/Foo.dax")));
    // An output in an existing folder keeps its folder; a missing one does not.
    EXPECT_EQ(OutputNameFor(input, Q(dir.File("out/old.cso")), ".cso", std::nullopt),
              Q(dir.File("out/Foo.cso")));
    EXPECT_EQ(OutputNameFor(input, Q(dir.File("gone/old.cso")), ".cso", std::nullopt),
              games + "Foo.cso");
    EXPECT_EQ(OutputNameFor(input, "old.cso", ".cso", std::nullopt), games + "Foo.cso");
    // A folder as input names nothing.
    EXPECT_FALSE(OutputNameFor(Q(dir.File("games")), "", ".cso", std::nullopt));
}

TEST(PathNamesTest, TheHintTellsWhatThePathNames) {
    BuildCatalogue();
    TempDir dir;
    const QString file = Q(dir.Write("game.iso", std::string(2048, 'x')));
    EXPECT_EQ(PathHint(file, FormatSize), "game.iso (" + Q(FormatSize(2048)) + ")");
    EXPECT_EQ(PathHint(Q(dir.path()), FormatSize), Q(dir.path()));
    EXPECT_EQ(PathHint(Q(dir.File("none.iso")), FormatSize), " Use drag&drop ;-) ");
    EXPECT_EQ(PathHint("", FormatSize), " Use drag&drop ;-) ");
}

TEST(PathNamesTest, ADoubleClickOpensTheFolderUpToTheLastSlash) {
    EXPECT_EQ(ContainingFolder("/iso/Games"), "/iso/");
    EXPECT_EQ(ContainingFolder("/iso/Games/"), "/iso/Games/");
    EXPECT_EQ(ContainingFolder("game.iso"), "");
}

TEST(PathNamesTest, TheExtensionListKeepsToDotsLettersAndDigits) {
    const struct {
        const char* typed;
        int cursor;
        const char* expected;
        int expectedCursor;
    } cases[] = {{"prx.bin", 7, ".PRX.BIN", 8},
                 {".pmf", 4, ".PMF", 4},
                 {"", 0, "", 0},
                 {".prx;rm -rf /", 4, ".PRXRMRF", 4},
                 {"a b\"c", 5, ".ABC", 4},
                 {".é.at3", 6, "..AT3", 5},
                 {"x", 0, ".X", 1}};
    for (const auto& c : cases) {
        int cursor = c.cursor;
        EXPECT_EQ(CleanExtensionList(QString::fromUtf8(c.typed), &cursor), c.expected) << c.typed;
        EXPECT_EQ(cursor, c.expectedCursor) << c.typed;
    }
}

TEST(PathNamesTest, CatalogueFiltersBecomeQtFilters) {
    EXPECT_EQ(QtDialogFilter("ISO files (*.iso)~*.iso~All files (*.*)~*.*~"),
              "ISO files (*.iso);;All files (*)");
    EXPECT_EQ(QtDialogFilter("CSO, DAX, JSO files (*.cso;*.dax;*.jso)~*.cso;*.dax;*.jso~"),
              "CSO, DAX, JSO files (*.cso *.dax *.jso)");
    // A translation without brackets still filters by its patterns.
    EXPECT_EQ(QtDialogFilter("Fichiers ISO~*.iso~"), "Fichiers ISO (*.iso)");
    BuildCatalogue();
    EXPECT_EQ(QtDialogFilter(FilterOfKind("ISO", "*.iso")), "ISO files (*.iso);;All files (*)");
}

TEST(PathNamesTest, OpenDialogsStartInTheInputsFolderOrTheDefaultOne) {
    EXPECT_EQ(InputDialogStart("/games/Foo.iso", "/iso", false).folder, "/games/");
    EXPECT_EQ(InputDialogStart("/games/Foo.iso", "/iso", true).folder, "/iso");
    EXPECT_EQ(InputDialogStart("", "/iso", false).folder, "/iso");
    // Forcing an empty default folder forces nothing.
    EXPECT_EQ(InputDialogStart("/games/Foo.iso", "", true).folder, "/games/");
    EXPECT_EQ(InputDialogStart("", "", true).Path(), "");
}

TEST(PathNamesTest, SaveDialogsProposeTheInputsNameWithTheFormatsExtension) {
    TempDir dir;
    fs::create_directories(dir.File("out"));
    DialogStart start = OutputDialogStart("/games/Foo.iso", "", ".jso", "/cso", false);
    EXPECT_EQ(start.Path(), "/games/Foo.jso");
    start = OutputDialogStart("/games/Foo.iso", Q(dir.File("out/x.cso")), ".cso", "/cso", false);
    EXPECT_EQ(start.Path(), Q(dir.File("out/Foo.cso")));
    start = OutputDialogStart("/games/Foo.iso", Q(dir.File("out/x.cso")), ".cso", "/cso", true);
    EXPECT_EQ(start.Path(), "/cso/Foo.cso");
    // An archive's output is named after the entry it holds.
    start = OutputDialogStart("/dl/Pack.RAR", "/dl/Game.iso", ".iso", "", false);
    EXPECT_EQ(start.Path(), "/dl/Game.iso");
    start = OutputDialogStart("", "", ".iso", "/iso", false);
    EXPECT_EQ(start.Path(), "/iso");
}

class CompletionListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir.File("Wii"));
        fs::create_directories(dir.File("windows"));
        fs::create_directories(dir.File("Apps"));
        fs::create_directories(dir.File(".cache"));
        dir.Write("winner.iso", "");
        dir.Write("Alpha.iso", "");
        dir.Write(".hidden.iso", "");
        dir.Write("bad\xff.iso", "");  // no text in the locale
    }
    QString Path(const std::string& name) const { return Q(dir.File(name)); }
    std::vector<QString> Listed(const CompletionList& list) const {
        std::vector<QString> paths;
        for (const CompletionEntry& entry : list.Entries()) {
            paths.push_back(entry.path);
        }
        return paths;
    }
    TempDir dir;
};

TEST_F(CompletionListTest, ListsFoldersFirstAndSelectsWithoutRegardToCase) {
    CompletionList list(false);
    EXPECT_TRUE(list.Follow(Path("wi")));
    EXPECT_EQ(Listed(list), (std::vector<QString>{Path("Apps"), Path("Wii"), Path("windows"),
                                                  Path("Alpha.iso"), Path("winner.iso")}));
    EXPECT_TRUE(list.Entries()[0].folder);
    EXPECT_FALSE(list.Entries()[3].folder);
    EXPECT_EQ(list.MatchOf(Path("wi")), 1);
    EXPECT_EQ(list.MatchOf(Path("WINN")), 4);
    EXPECT_EQ(list.MatchOf(Path("z")), -1);
    EXPECT_EQ(list.Folder(), Q(dir.path()));
}

TEST_F(CompletionListTest, KeepsItsEntriesWhileTheFolderStaysOrDoesNotExist) {
    CompletionList list(false);
    ASSERT_TRUE(list.Follow(Path("A")));
    EXPECT_FALSE(list.Follow(Path("Al")));         // same folder
    EXPECT_FALSE(list.Follow(Path("nowhere/x")));  // no such folder
    EXPECT_EQ(list.Entries().size(), 5u);
    EXPECT_EQ(list.MatchOf(Path("nowhere/x")), -1);
    // A folder typed whole (as Tab completes it) lists its content.
    dir.Write("Wii/game.iso", "");
    EXPECT_TRUE(list.Follow(Path("Wii/")));
    EXPECT_EQ(Listed(list), (std::vector<QString>{Path("Wii/game.iso")}));
    EXPECT_TRUE(list.Follow(Path("windows")));  // names a folder: its content
    EXPECT_TRUE(list.Entries().empty());
}

TEST_F(CompletionListTest, FolderEditsListFoldersOnlyAndHiddenNamesWaitForTheirDot) {
    CompletionList folders(true);
    ASSERT_TRUE(folders.Follow(Path("x")));
    EXPECT_EQ(Listed(folders), (std::vector<QString>{Path("Apps"), Path("Wii"), Path("windows")}));
    ASSERT_TRUE(folders.Follow(Path(".")));
    EXPECT_EQ(Listed(folders).front(), Path(".cache"));
}

TEST(CompletionRootTest, TheRootListsWithSingleSlashes) {
    CompletionList list(true);
    ASSERT_TRUE(list.Follow("/"));
    EXPECT_EQ(list.Folder(), "");
    ASSERT_FALSE(list.Entries().empty());
    for (const CompletionEntry& entry : list.Entries()) {
        EXPECT_TRUE(entry.path.startsWith('/') && !entry.path.startsWith("//"))
            << entry.path.toStdString();
    }
    EXPECT_FALSE(list.Follow("game"));  // no folder typed
}

}  // namespace
}  // namespace ostrel
