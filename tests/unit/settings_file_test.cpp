#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/program_paths.h"
#include "settings/settings_lines.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

using test::ReadFile;
using test::TempDir;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t feed = text.find('\n', start);
        if (feed == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, const std::string& ending = "\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line + ending;
    }
    return text;
}

// A snapshot where every field differs from its default and from every other
// field, so a field written or read in the wrong place shows.
SettingsSnapshot DistinctSnapshot() {
    SettingsSnapshot s;
    s.askFlag = 0;
    s.language = 12;
    s.rightToLeft = 1;
    s.skinEntry = " tovesk3";
    int n = 0;
    for (const SettingsField& field : SettingsFields()) {
        ++n;
        if (field.kind == FieldKind::Text) {
            s.*field.text = "text  with spaces " + std::to_string(n) + " ";
        } else if (field.number != nullptr) {
            s.*field.number = 1000 + n;
        }
    }
    s.CB_Comp_Apres = -7;
    s.LE_Dec_Output.clear();  // an empty text is an empty line
    s.CLB_Lots_Fichiers = {"/isos/b game.iso", "/isos/a game.cso", "/isos/c.dax"};
    return s;
}

void ExpectSameFields(const SettingsSnapshot& actual, const SettingsSnapshot& expected) {
    for (const SettingsField& field : SettingsFields()) {
        if (field.kind == FieldKind::Text) {
            EXPECT_EQ(actual.*field.text, expected.*field.text) << field.control;
        } else if (field.number != nullptr) {
            EXPECT_EQ(actual.*field.number, expected.*field.number) << field.control;
        }
    }
    EXPECT_EQ(actual.CLB_Lots_Fichiers, expected.CLB_Lots_Fichiers);
}

class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override { SetProgramFolderForTesting(dir_.path()); }
    void TearDown() override { SetProgramFolderForTesting(""); }
    std::string Path() const { return dir_.File("vorn.ini"); }
    std::vector<std::string> FileLines() const { return SplitLines(ReadFile(Path())); }
    // Line 1, the version, then `fields` as the lines from line 3 on.
    void WriteFile(const std::vector<std::string>& fields,
                   const std::string& version = "0.4.0.3") const {
        std::vector<std::string> lines = {"0 5 0  tovesk3  ", version};
        lines.insert(lines.end(), fields.begin(), fields.end());
        dir_.Write("vorn.ini", JoinLines(lines));
    }

    TempDir dir_;
    // The snapshot the tests load into and save from, as the shell's.
    SettingsSnapshot sauvervorn;
};

TEST_F(SettingsFileTest, PathIsInTheDataFolder) {
    EXPECT_EQ(SettingsPath(), dir_.path() + "/vorn.ini");
}

TEST_F(SettingsFileTest, FirstSaveWrites94LinesOfDefaults) {
    ASSERT_TRUE(SaveSettings(sauvervorn));
    const std::string text = ReadFile(Path());
    EXPECT_EQ(text.find('\r'), std::string::npos);
    ASSERT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 94u);
    struct Case {
        int line;
        const char* text;
    };
    const Case cases[] = {
        {1, "1 0 0   "}, {2, "0.4.0.3"}, {3, ""},   {4, ""},   {5, "0"},    {6, "9"},    {7, "1"},
        {8, "-1"},       {21, "1"},      {25, "1"}, {26, ""},  {27, "0"},   {28, "0"},   {29, "9"},
        {30, "-1"},      {42, "1"},      {46, "1"}, {47, "8"}, {48, "99"},  {51, "1"},   {69, "3"},
        {75, "10"},      {77, "1"},      {89, "1"}, {90, "0"}, {91, "255"}, {94, "255"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines[c.line - 1], c.text) << "line " << c.line;
    }
}

TEST_F(SettingsFileTest, EveryFieldSurvivesSaveAndLoad) {
    const SettingsSnapshot saved = DistinctSnapshot();
    sauvervorn = saved;
    ASSERT_TRUE(SaveSettings(sauvervorn));

    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 97u);  // three names
    EXPECT_EQ(lines[0], "0 12 1  tovesk3  ");
    EXPECT_EQ(lines[13], "");  // LE_Dec_Output
    EXPECT_EQ(lines[26], "3");
    EXPECT_EQ(lines[27], "/isos/b game.iso");
    EXPECT_EQ(lines[29], "/isos/c.dax");

    sauvervorn = SettingsSnapshot{};
    ASSERT_TRUE(LoadSettings(sauvervorn));
    ExpectSameFields(sauvervorn, saved);
    EXPECT_EQ(sauvervorn.fieldsRead, static_cast<int>(SettingsFields().size()));
}

TEST_F(SettingsFileTest, CarriageReturnLineFeedFilesReadTheSame) {
    const SettingsSnapshot saved = DistinctSnapshot();
    sauvervorn = saved;
    ASSERT_TRUE(SaveSettings(sauvervorn));
    dir_.Write("vorn.ini", JoinLines(FileLines(), "\r\n"));

    sauvervorn = SettingsSnapshot{};
    ASSERT_TRUE(LoadSettings(sauvervorn));
    ExpectSameFields(sauvervorn, saved);
    const std::optional<LanguageLine> first = ReadLanguageLine();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->language, 12);
    EXPECT_EQ(first->skinName, "tovesk3");
}

TEST_F(SettingsFileTest, ReservedLineIsWrittenBackAsRead) {
    std::vector<std::string> fields(92, "0");
    fields[87] = "42";  // the reserved line, line 90 with no names
    WriteFile(fields);
    ASSERT_TRUE(LoadSettings(sauvervorn));
    EXPECT_EQ(sauvervorn.reserved, 42);
    ASSERT_TRUE(SaveSettings(sauvervorn));
    EXPECT_EQ(FileLines()[89], "42");
}

TEST_F(SettingsFileTest, AnotherVersionChangesNoField) {
    WriteFile({"/in.iso", "/out.cso", "2", "3"}, "0.4.0.2");
    EXPECT_FALSE(LoadSettings(sauvervorn));
    ExpectSameFields(sauvervorn, SettingsSnapshot{});
    EXPECT_EQ(sauvervorn.fieldsRead, 0);
    // Line 1 still tells the start-up its language and skin.
    const std::optional<LanguageLine> first = ReadLanguageLine();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->language, 5);
    EXPECT_EQ(first->skinName, "tovesk3");
}

TEST_F(SettingsFileTest, MissingOrEmptyFileLoadsNothing) {
    EXPECT_FALSE(LoadSettings(sauvervorn));
    EXPECT_FALSE(ReadLanguageLine());
    dir_.Write("vorn.ini", "");
    EXPECT_FALSE(LoadSettings(sauvervorn));
    EXPECT_FALSE(ReadLanguageLine());
}

TEST_F(SettingsFileTest, OnlyARegularFileOfASaneSizeIsReadAndNoSpecialFileIsReplaced) {
    // A FIFO would block the start, a device fill the memory.
    const std::string fifo = dir_.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge =
        dir_.Write("huge", "0 5 0  tovesk3  \n0.4.0.3\n" +
                               std::string(settings_lines::kLargestSettingsFile, 'x'));
    struct Case {
        const char* what;
        std::string target;  // vorn.ini is a symlink to it; empty: vorn.ini is the FIFO
        bool save;           // the save is tried and must leave it alone
    };
    const Case cases[] = {
        {"a FIFO", "", true},
        {"a symlink to a FIFO", fifo, true},
        {"a symlink to a device", "/dev/zero", false},
        {"a file over the size", huge, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(Path());
        if (c.target.empty()) {
            ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
        } else {
            std::filesystem::create_symlink(c.target, Path());
        }
        EXPECT_FALSE(LoadSettings(sauvervorn));
        EXPECT_FALSE(ReadLanguageLine());
        EXPECT_FALSE(RewriteLanguageLine(0, 5, 0, " tovesk3"));
        if (c.save) {
            EXPECT_FALSE(SaveSettings(sauvervorn));
            EXPECT_TRUE(std::filesystem::is_fifo(Path())) << "replaced by a regular file";
            EXPECT_EQ(std::filesystem::is_symlink(Path()), !c.target.empty());
        }
    }
}

TEST_F(SettingsFileTest, ShortFileKeepsTheRemainingDefaults) {
    WriteFile({"/in.iso", "", "2", "5"});
    ASSERT_TRUE(LoadSettings(sauvervorn));
    EXPECT_EQ(sauvervorn.fieldsRead, 4);
    EXPECT_EQ(sauvervorn.LE_Comp_Input, "/in.iso");
    EXPECT_EQ(sauvervorn.CB_Comp_Format, 2);
    EXPECT_EQ(sauvervorn.CS_Comp_Niveau, 5);
    EXPECT_EQ(sauvervorn.CB_Comp_Priorite, 1);
    EXPECT_EQ(sauvervorn.CB_Lots_Iso, 1);
    EXPECT_EQ(sauvervorn.CB_Options_KillBeforeQuit, 1);
    EXPECT_EQ(sauvervorn.TB_Options_Compresseur, 255);
}

TEST_F(SettingsFileTest, BatchListEndingEarlyKeepsTheNamesFound) {
    std::vector<std::string> fields(24, "0");
    fields.push_back("5");
    fields.push_back("/isos/one.iso");
    fields.push_back("/isos/two.iso");
    WriteFile(fields);
    ASSERT_TRUE(LoadSettings(sauvervorn));
    EXPECT_EQ(sauvervorn.CLB_Lots_Fichiers,
              (std::vector<std::string>{"/isos/one.iso", "/isos/two.iso"}));
    EXPECT_EQ(sauvervorn.CB_Lots_Format, 0);
    EXPECT_EQ(sauvervorn.CS_Lots_Niveau, 9);
}

TEST_F(SettingsFileTest, NegativeBatchCountMeansNoNames) {
    std::vector<std::string> fields(24, "0");
    fields.push_back("-4");
    fields.push_back("2");  // CB_Lots_Format
    WriteFile(fields);
    ASSERT_TRUE(LoadSettings(sauvervorn));
    EXPECT_TRUE(sauvervorn.CLB_Lots_Fichiers.empty());
    EXPECT_EQ(sauvervorn.CB_Lots_Format, 2);
}

TEST_F(SettingsFileTest, LongLineShiftsNoLaterField) {
    const std::string longPath = "/" + std::string(6000, 'p') + ".iso";
    WriteFile({longPath, "/out.cso", "2"});
    ASSERT_TRUE(LoadSettings(sauvervorn));
    EXPECT_EQ(sauvervorn.LE_Comp_Input, longPath);
    EXPECT_EQ(sauvervorn.LE_Comp_Output, "/out.cso");
    EXPECT_EQ(sauvervorn.CB_Comp_Format, 2);
}

TEST_F(SettingsFileTest, UnreadableIntegerKeepsItsValue) {
    WriteFile({"", "", "two", " 7 levels"});
    ASSERT_TRUE(LoadSettings(sauvervorn));
    EXPECT_EQ(sauvervorn.CB_Comp_Format, 0);
    EXPECT_EQ(sauvervorn.CS_Comp_Niveau, 7);
}

TEST_F(SettingsFileTest, ValuesWithLineBreaksCannotShiftTheFile) {
    sauvervorn.LE_Comp_Input = "/a.iso\nsecond";
    sauvervorn.CLB_Lots_Fichiers = {"/x.iso", "/bad\nname.iso", "/y.iso"};
    ASSERT_TRUE(SaveSettings(sauvervorn));
    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 96u);
    EXPECT_EQ(lines[2], "/a.iso");
    EXPECT_EQ(lines[26], "2");
    EXPECT_EQ(lines[28], "/y.iso");
}

TEST_F(SettingsFileTest, ALoneCarriageReturnEndsAValueAsTheWriterEndsIt) {
    // Found by fuzzing: loaded whole, such a value was cut by the next save,
    // so a save and a load changed it.
    std::vector<std::string> fields = {"/a.iso\r tail", "/b.cso"};
    fields.resize(24, "0");
    fields.push_back("2");
    fields.push_back("/x.iso\rjunk");
    fields.push_back("/y.iso");
    WriteFile(fields);
    ASSERT_TRUE(LoadSettings(sauvervorn));
    EXPECT_EQ(sauvervorn.LE_Comp_Input, "/a.iso");
    EXPECT_EQ(sauvervorn.LE_Comp_Output, "/b.cso");
    EXPECT_EQ(sauvervorn.CLB_Lots_Fichiers, (std::vector<std::string>{"/x.iso", "/y.iso"}));
    const SettingsSnapshot loaded = sauvervorn;
    ASSERT_TRUE(SaveSettings(sauvervorn));
    ASSERT_TRUE(LoadSettings(sauvervorn));
    ExpectSameFields(sauvervorn, loaded);
}

TEST(SettingsLinesTest, IntegersParseLikePercentD) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"12", 12},
        {" \t-3", -3},
        {"+4", 4},
        {"7 junk", 7},
        {"x", std::nullopt},
        {"", std::nullopt},
        {"- 5", std::nullopt},
        {"2147483647", 2147483647},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settings_lines::ParseLeadingInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST_F(SettingsFileTest, LanguageLineReadings) {
    struct Case {
        const char* line;
        int askFlag;
        int language;
        int rightToLeft;
        const char* skinName;
    };
    const Case cases[] = {
        {"0 5 0  tovesk3  ", 0, 5, 0, "tovesk3"},
        {"1 15 1  my skin  ", 1, 15, 1, "my skin"},
        {"0 16 0  tovesk3  ", 0, 0, 0, "tovesk3"},  // no such language
        {"0 -2 1   ", 0, 0, 1, ""},
        {"1 7", 1, 7, 0, ""},
        {"garbage", 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        dir_.Write("vorn.ini", std::string(c.line) + "\n0.4.0.3\n");
        const std::optional<LanguageLine> first = ReadLanguageLine();
        ASSERT_TRUE(first) << c.line;
        EXPECT_EQ(first->askFlag, c.askFlag) << c.line;
        EXPECT_EQ(first->language, c.language) << c.line;
        EXPECT_EQ(first->rightToLeft, c.rightToLeft) << c.line;
        EXPECT_EQ(first->skinName, c.skinName) << c.line;
    }
}

TEST_F(SettingsFileTest, ChooserRewritesReplaceOnlyTheFirstLine) {
    sauvervorn = DistinctSnapshot();
    sauvervorn.language = 3;
    ASSERT_TRUE(SaveSettings(sauvervorn));
    for (const std::string ending : {"\n", "\r\n"}) {
        std::vector<std::string> lines = FileLines();
        dir_.Write("vorn.ini", JoinLines(lines, ending));
        const std::string before = ReadFile(Path());
        const std::string rest = before.substr(before.find(ending));

        // Wider values, then narrower ones, then the confirming form.
        ASSERT_TRUE(RewriteLanguageLine(1, 12, 1, " a much longer skin"));
        EXPECT_EQ(ReadFile(Path()), "1 12 1  a much longer skin  " + rest);
        ASSERT_TRUE(RewriteLanguageLine(0, 2, 0, ""));
        EXPECT_EQ(ReadFile(Path()), "0 2 0   " + rest);
        ASSERT_TRUE(RewriteLanguageLineOnConfirm(10, 0, " tovesk3"));
        EXPECT_EQ(ReadFile(Path()), "0 10 0  tovesk3  " + rest);

        sauvervorn = SettingsSnapshot{};
        EXPECT_TRUE(LoadSettings(sauvervorn)) << "the next start keeps every setting";
        EXPECT_EQ(sauvervorn.LE_Comp_Input, DistinctSnapshot().LE_Comp_Input);
    }
}

TEST_F(SettingsFileTest, ChooserRewritesNothingWithoutAFile) {
    EXPECT_FALSE(RewriteLanguageLine(0, 5, 0, " tovesk3"));
    EXPECT_FALSE(RewriteLanguageLineOnConfirm(5, 0, " tovesk3"));
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

// A program folder nobody can write to and no configuration folder either:
// nothing is saved, nothing is left behind, and no message is shown.
TEST_F(SettingsFileTest, UnwritableFolderSavesNothing) {
    const std::string blocker = dir_.Write("not-a-folder", "x");
    SetProgramFolderForTesting(blocker + "/bin");
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> saved =
        previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
    setenv("XDG_CONFIG_HOME", blocker.c_str(), 1);

    sauvervorn = DistinctSnapshot();
    EXPECT_FALSE(SaveSettings(sauvervorn));
    EXPECT_FALSE(RewriteLanguageLine(0, 5, 0, " tovesk3"));
    EXPECT_EQ(sauvervorn.CLB_Lots_Fichiers.size(), 3u) << "an unsaved list is kept";

    if (saved) {
        setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    EXPECT_EQ(ReadFile(blocker), "x");
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
        entries.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(entries, std::vector<std::string>{"not-a-folder"});
}

// The disk fills up halfway through the save (a file size limit stands in
// for it): the old file stays as it was and no temporary file is left.
TEST_F(SettingsFileTest, FailedSaveLeavesTheOldFileWhole) {
    sauvervorn = DistinctSnapshot();
    ASSERT_TRUE(SaveSettings(sauvervorn));
    const std::string before = ReadFile(Path());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        sauvervorn = DistinctSnapshot();
        sauvervorn.LE_Comp_Input = std::string(4096, 'n');
        _exit(SaveSettings(sauvervorn) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
    EXPECT_EQ(ReadFile(Path()), before);
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
        entries.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(entries, std::vector<std::string>{"vorn.ini"});
}

}  // namespace
}  // namespace ostrel
