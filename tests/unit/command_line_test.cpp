#include "engine/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/formats.h"
#include "i18n/catalogue.h"
#include "support/temp_dir.h"
#include "ui/dialogs.h"

namespace ostrel {
namespace {

JobRequest Request(int format, int direction, std::string input = "/in/game.iso",
                   std::string output = "/out/game.cso") {
    JobRequest r;
    r.formatCode = format;
    r.direction = direction;
    r.inputPath = std::move(input);
    r.outputPath = std::move(output);
    r.jobNumber = 1234;
    return r;
}

TEST(CommandLineTest, PriorityClassesAndTheHighPriorityGate) {
    EXPECT_EQ(PriorityClassOf(0), 64);
    EXPECT_EQ(PriorityClassOf(1), 32);
    EXPECT_EQ(PriorityClassOf(2), 128);
    EXPECT_EQ(PriorityClassOf(7), 128);
    EXPECT_EQ(PriorityClassOf(-1), 128);
    EXPECT_EQ(GatedPriorityPosition(2, false), 1);
    EXPECT_EQ(GatedPriorityPosition(2, true), 2);
    EXPECT_EQ(GatedPriorityPosition(0, false), 0);
    EXPECT_EQ(GatedPriorityPosition(1, false), 1);
}

TEST(CommandLineTest, EveryToolAndDirection) {
    struct Case {
        const char* name;
        JobRequest request;
        const char* line;
    };
    std::vector<Case> cases;
    cases.push_back({"ciso compress", Request(kFormatCso, kDirectionCompress),
                     R"(sluv 32 "third party/ciso" 9 "?/in/game.iso?" "?/out/game.cso?")"});
    {
        JobRequest r = Request(kFormatCso, kDirectionDecompress, "/a/g.cso", "/b/g.iso");
        r.level = 7;  // ciso always decompresses with 0
        r.priorityPosition = 0;
        cases.push_back(
            {"ciso decompress", r, R"(sluv 64 "third party/ciso" 0 "?/a/g.cso?" "?/b/g.iso?")"});
    }
    {
        JobRequest r = Request(kFormatCso, kDirectionCompress);
        r.options.useSkelda = true;
        cases.push_back(
            {"skelda defaults", r,
             R"(sluv 32 "third party/skelda" -com -logoutput1234.out -opt -l9 -t99  "?/in/game.iso?" "?/out/game.cso?")"});
    }
    {
        // Decompression keeps the level and threshold; direct mode has no scan report.
        JobRequest r = Request(kFormatCso, kDirectionDecompress, "/a/g.cso", "/b/g.iso");
        r.level = 5;
        r.priorityPosition = 2;
        ToolOptions& o = r.options;
        o.useSkelda = true;
        o.directMode = true;
        o.skeldaMultithreaded = true;
        o.skeldaThreshold = "40";
        o.skeldaVideo = SkeldaMedia::kNcArea;
        o.skeldaAudio = SkeldaMedia::kNotWritten;
        o.skeldaUpdate = SkeldaMedia::kNotWritten;
        o.skeldaBootBin = SkeldaMedia::kNotWritten;
        o.skeldaExtensions = SkeldaMedia::kNotWritten;
        o.skeldaExtensionList = ".PMF.AT3";
        cases.push_back(
            {"skelda every switch", r,
             R"(sluv 128 "third party/skelda" -dec -opt -MT -l5 -t40 -vid -rm_aud -rm_update -rm_bootbin -rm_ext -ext.PMF.AT3  "?/a/g.cso?" "?/b/g.iso?")"});
    }
    {
        JobRequest r = Request(kFormatCso, kDirectionCompress);
        ToolOptions& o = r.options;
        o.useSkelda = true;
        o.skeldaOptimized = false;
        o.skeldaThreshold = "";  // goes in as it is
        o.skeldaVideo = SkeldaMedia::kNotWritten;
        o.skeldaAudio = SkeldaMedia::kNcArea;
        o.skeldaUpdate = SkeldaMedia::kNcArea;  // no switch of its own
        o.skeldaExtensions = SkeldaMedia::kNcArea;
        o.skeldaExtensionList = ".AT3";
        cases.push_back(
            {"skelda other choices", r,
             R"(sluv 32 "third party/skelda" -com -logoutput1234.out -l9 -t -aud -rm_vid -ext.AT3  "?/in/game.iso?" "?/out/game.cso?")"});
    }
    {
        JobRequest r = Request(kFormatCso, kDirectionCompress);
        r.options.useSkelda = true;
        r.options.skeldaExtensions = SkeldaMedia::kNotWritten;  // an empty list adds nothing
        cases.push_back(
            {"skelda empty extension list", r,
             R"(sluv 32 "third party/skelda" -com -logoutput1234.out -opt -l9 -t99  "?/in/game.iso?" "?/out/game.cso?")"});
    }
    {
        JobRequest r = Request(kFormatDax, kDirectionCompress, "/in/game.iso", "/out/game.dax");
        r.options.daxNcPosition = 4;
        r.options.daxNcText = "4096";
        r.options.daxVideosInNc = true;
        r.options.daxAudiosInNc = true;
        cases.push_back(
            {"daxcr every option", r,
             R"(sluv 32 "third party/daxcr" -l9 -a4096  -v  -s  "?/in/game.iso?" "?/out/game.dax?")"});
    }
    {
        JobRequest r = Request(kFormatDax, kDirectionCompress, "/in/game.iso", "/out/game.dax");
        r.level = 3;
        r.options.daxNcText = "2048";  // ignored at the first position
        cases.push_back({"daxcr no option", r,
                         R"(sluv 32 "third party/daxcr" -l3 "?/in/game.iso?" "?/out/game.dax?")"});
    }
    {
        JobRequest r = Request(kFormatDax, kDirectionCompress, "/in/game.iso", "/out/game.dax");
        r.options.daxAudiosInNc = true;
        cases.push_back(
            {"daxcr audio only", r,
             R"(sluv 32 "third party/daxcr" -l9 -s  "?/in/game.iso?" "?/out/game.dax?")"});
    }
    cases.push_back({"daxcr decompress",
                     Request(kFormatDax, kDirectionDecompress, "/a/g.dax", "/b/g.iso"),
                     R"(sluv 32 "third party/daxcr" -d  "?/a/g.dax?" "?/b/g.iso?")"});
    cases.push_back(
        {"jiso defaults", Request(kFormatJso, kDirectionCompress, "/in/game.iso", "/out/game.jso"),
         R"(sluv 32 "third party/jiso" -c -l 9 -a lzo -b 2048 -t 1.0 -i "?/in/game.iso?" -o "?/out/game.jso?")"});
    {
        JobRequest r = Request(kFormatJso, kDirectionCompress, "/in/game.iso", "/out/game.jso");
        r.level = 1;
        r.options.jisoAlgorithmPosition = 1;
        r.options.jisoBlockSize = "16384";
        r.options.jisoHeaderBlock = true;
        r.options.jisoThreshold = "0.5";
        cases.push_back(
            {"jiso every option", r,
             R"(sluv 32 "third party/jiso" -c -l 1 -a zlib -b 16384 -B  -t 0.5 -i "?/in/game.iso?" -o "?/out/game.jso?")"});
    }
    cases.push_back({"jiso decompress",
                     Request(kFormatJso, kDirectionDecompress, "/a/g.jso", "/b/g.iso"),
                     R"(sluv 32 "third party/jiso" -d -i  "?/a/g.jso?" -o "?/b/g.iso?")"});
    {
        JobRequest r = Request(kFormatRar, kDirectionDecompress, "/d/a b.rar", "fakename");
        r.archiveMode = kArchiveList;
        cases.push_back({"unrar list", r, R"(sluv 32 unrar lb -dh -c- -y -p- "?/d/a b.rar?")"});
    }
    {
        JobRequest r =
            Request(kFormatRar, kDirectionDecompress, "/d/a.rar", "/nowhere/at all/game.iso");
        r.archiveMode = kArchiveExtract;
        cases.push_back(
            {"unrar extract", r,
             R"(sluv 32 unrar e -c- -y -p- -o+ -n"?game.iso?" "?/d/a.rar?" "?/nowhere/at all/?")"});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(BuildCommandLine(c.request), c.line) << c.name;
    }
}

TEST(CommandLineTest, ExtractionIntoAnExistingFolder) {
    test::TempDir dir;
    EXPECT_EQ(ExtractionFolder(dir.path()), dir.path() + "/");
    EXPECT_EQ(ExtractionFolder(dir.path() + "/"), dir.path() + "/");
    EXPECT_EQ(ExtractionFolder(dir.File("game.iso")), dir.path() + "/");
    EXPECT_EQ(ExtractionFolder("game.iso"), "");

    JobRequest r = Request(kFormatRar, kDirectionDecompress, "/d/a.rar", dir.path());
    r.archiveMode = kArchiveExtract;
    const std::string folderName = dir.path().substr(dir.path().rfind('/') + 1);
    EXPECT_EQ(BuildCommandLine(r), "sluv 32 unrar e -c- -y -p- -o+ -n\"?" + folderName +
                                       "?\" \"?/d/a.rar?\" \"?" + dir.path() + "/?\"");
}

TEST(CommandLineTest, RelaySplitAndArgumentsAsTheRelayReadsThem) {
    JobRequest r =
        Request(kFormatCso, kDirectionCompress, R"(/in/we"ird "?name.iso)", "/out/a b.cso");
    const std::string line = BuildCommandLine(r);
    const RelaySplit split = SplitRelayLine(line);
    EXPECT_EQ(split.priorityClass, 32);
    EXPECT_EQ(split.toolPart, R"("third party/ciso" 9 "?/in/we"ird "?name.iso?" "?/out/a b.cso?")");
    EXPECT_EQ(SplitToolArguments(split.toolPart),
              (std::vector<std::string>{"third party/ciso", "9", R"(/in/we"ird "?name.iso)",
                                        "/out/a b.cso"}));

    r = Request(kFormatRar, kDirectionDecompress, "/d/a.rar", "/x/folder/game one.iso");
    r.archiveMode = kArchiveExtract;
    r.priorityPosition = 0;
    const RelaySplit archive = SplitRelayLine(BuildCommandLine(r));
    EXPECT_EQ(archive.priorityClass, 64);
    EXPECT_EQ(SplitToolArguments(archive.toolPart),
              (std::vector<std::string>{"unrar", "e", "-c-", "-y", "-p-", "-o+", "-ngame one.iso",
                                        "/d/a.rar", "/x/folder/"}));

    // Double spaces of the Skelda line give no empty argument.
    r = Request(kFormatCso, kDirectionDecompress, "/a.cso", "/a.iso");
    r.options.useSkelda = true;
    EXPECT_EQ(SplitToolArguments(SplitRelayLine(BuildCommandLine(r)).toolPart),
              (std::vector<std::string>{"third party/skelda", "-dec", "-logoutput1234.out", "-opt",
                                        "-l9", "-t99", "/a.cso", "/a.iso"}));

    EXPECT_TRUE(SplitToolArguments(R"(x "?open)").empty());
    EXPECT_EQ(SplitRelayLine("sluv").toolPart, "");
    EXPECT_EQ(SplitRelayLine("sluv 128").priorityClass, 128);
}

TEST(CommandLineTest, DirectModeResolvesTheMarkers) {
    const RelaySplit resolved = ResolveMarkers(
        BuildCommandLine(Request(kFormatCso, kDirectionCompress, "/i/a b.iso", "/o/a.cso")));
    EXPECT_EQ(resolved.priorityClass, 32);
    EXPECT_EQ(resolved.toolPart, R"("third party/ciso" 9  "/i/a b.iso"   "/o/a.cso" )");
    // A path that begins with a question mark keeps it.
    EXPECT_EQ(ResolveMarkers(R"(sluv 64 x "??q.iso?")").toolPart, R"(x  "?q.iso" )");
    EXPECT_EQ(ResolveMarkers(R"(sluv 64 x "??q.iso?")").priorityClass, 64);
}

class RecordingDialogs : public Dialogs {
  public:
    int Message(const std::string& text, int kind, unsigned buttons) override {
        texts.push_back(text);
        kinds.push_back(kind);
        lastButtons = buttons;
        return kResultOk;
    }
    std::vector<std::string> texts;
    std::vector<int> kinds;
    unsigned lastButtons = 0;
};

class CommandLineRefusalTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildCatalogue(); }
    void SetUp() override { previous_ = SetDialogs(&dialogs_); }
    void TearDown() override { SetDialogs(previous_); }

    RecordingDialogs dialogs_;
    Dialogs* previous_ = nullptr;
};

TEST_F(CommandLineRefusalTest, LinesUpToTheLaunchBufferRun) {
    JobRequest r = Request(kFormatJso, kDirectionCompress, "/", "/out/game.jso");
    const std::size_t base = BuildCommandLine(r).size();
    r.inputPath += std::string(kLaunchBufferSize - 1 - base, 'a');
    std::string line = BuildCommandLine(r);
    ASSERT_EQ(line.size(), 2047u);
    EXPECT_EQ(CommandLineRefusal(r, line), 0);
    EXPECT_TRUE(AcceptCommandLine(r, line));
    EXPECT_TRUE(dialogs_.texts.empty());

    r.inputPath += 'a';
    line = BuildCommandLine(r);
    EXPECT_EQ(CommandLineRefusal(r, line), kMsgCommandLineTooLong);
    EXPECT_FALSE(AcceptCommandLine(r, line));
    ASSERT_EQ(dialogs_.texts.size(), 1u);
    EXPECT_EQ(dialogs_.texts[0], CatalogueText(kMsgCommandLineTooLong));
    EXPECT_NE(dialogs_.texts[0].find("too long"), std::string::npos);
    EXPECT_EQ(dialogs_.kinds[0], kMsgCustom);
    EXPECT_EQ(dialogs_.lastButtons, unsigned{kBtnOk});
}

TEST_F(CommandLineRefusalTest, PathsHoldingAClosingMarkerAreRefused) {
    struct Case {
        const char* input;
        const char* output;
        int refusal;
    };
    const Case cases[] = {
        {"/in/wh?\"y.iso", "/out/a.cso", kMsgMarkerInPath},
        {"/in/a.iso", "/out/?\"/a.cso", kMsgMarkerInPath},
        {"/in/why?.iso", "/out/\"?a\".cso", 0},  // only the closing marker splits a path
        {"/in/a?", "/out/\"a", 0},
    };
    for (const Case& c : cases) {
        const JobRequest r = Request(kFormatCso, kDirectionCompress, c.input, c.output);
        EXPECT_EQ(CommandLineRefusal(r, BuildCommandLine(r)), c.refusal) << c.input << c.output;
    }

    // The marker is reported before the length, with the path it is in.
    JobRequest r =
        Request(kFormatCso, kDirectionCompress, "/in/a.iso", "/out/?\"" + std::string(3000, 'b'));
    EXPECT_FALSE(AcceptCommandLine(r, BuildCommandLine(r)));
    ASSERT_EQ(dialogs_.texts.size(), 1u);
    EXPECT_EQ(dialogs_.texts[0], r.outputPath + "\n" + CatalogueText(kMsgMarkerInPath));

    CurrentLanguage = 1;
    EXPECT_NE(RefusalMessage(r, kMsgMarkerInPath).find("renommer"), std::string::npos);
    EXPECT_NE(RefusalMessage(r, kMsgCommandLineTooLong).find("2047 octets"), std::string::npos);
    // Each language says it in its own words; the Debug one shows the slot.
    CurrentLanguage = 2;
    EXPECT_NE(RefusalMessage(r, kMsgCommandLineTooLong).find("2047 bytes como máximo"),
              std::string::npos);
    CurrentLanguage = kDebugLanguage;
    EXPECT_EQ(RefusalMessage(r, kMsgCommandLineTooLong), "[300]");
    CurrentLanguage = 0;
}

}  // namespace
}  // namespace ostrel
