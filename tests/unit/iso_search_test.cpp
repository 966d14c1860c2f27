// The batch's file search on real folder trees: what it keeps, how deep it
// goes, the order, its error lines, link loops, and the thread that hands
// its runs to the UI thread.
#include "batch/iso_search.h"

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <thread>

#include "batch/extension_filter.h"
#include "batch/file_search_thread.h"
#include "engine/ui_bridge.h"
#include "i18n/catalogue.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

struct Collect : SearchSink {
    void Found(std::vector<std::string>& paths) override {
        found.insert(found.end(), paths.begin(), paths.end());
        ++runs;
    }
    void Problems(std::vector<SearchProblem>& more) override {
        problems.insert(problems.end(), more.begin(), more.end());
    }
    std::vector<std::string> found;
    std::vector<SearchProblem> problems;
    int runs = 0;
};

class IsoSearch : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildCatalogue(); }

    std::string Make(const std::string& relative) {
        const fs::path path = fs::path(dir_.path()) / relative;
        fs::create_directories(path.parent_path());
        dir_.Write(relative, "data");
        return path.string();
    }
    std::string Folder(const std::string& relative) {
        const fs::path path = fs::path(dir_.path()) / relative;
        fs::create_directories(path);
        return path.string();
    }
    Collect Search(SearchMode mode, std::vector<std::string> paths,
                   const std::string& extensions = ".iso.cso.dax.jso", bool subfolders = true) {
        SearchRequest request{mode, std::move(paths), extensions,
                              [subfolders] { return subfolders; }};
        Collect sink;
        RunSearch(request, shown_, sink);
        return sink;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> paths) {
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    test::TempDir dir_;
    CurrentFolder shown_;
};

TEST_F(IsoSearch, KeepsOnlyTheListedLastExtensionInAnyCase) {
    const std::string keep1 = Make("t/game.iso");
    const std::string keep2 = Make("t/LOUD.ISO");
    const std::string keep3 = Make("t/packed.CsO");
    for (const char* skipped : {"t/game.iso.bak", "t/notes.txt", "t/noextension", "t/.iso",
                                "t/game.isox", "t/a.dax", "t/iso"}) {
        Make(skipped);
    }
    const Collect sink = Search(SearchMode::kFolder, {Folder("t")}, ".iso.cso");
    EXPECT_EQ(Sorted(sink.found), Sorted({keep1, keep2, keep3, dir_.File("t/.iso")}));
    EXPECT_TRUE(sink.problems.empty());
}

TEST_F(IsoSearch, WalksEveryLevelOrOnlyTheFolderItself) {
    const std::string top = Make("root/top.iso");
    const std::string deep = Make("root/a/b/c/deep.iso");
    const std::string side = Make("root/a/side.iso");
    EXPECT_EQ(Sorted(Search(SearchMode::kFolder, {Folder("root")}).found),
              Sorted({top, deep, side}));

    const Collect flat = Search(SearchMode::kFolder, {Folder("root")}, ".iso", false);
    EXPECT_EQ(flat.found, std::vector<std::string>{top});
    // Meeting the subfolder still shows the folder being walked.
    EXPECT_EQ(shown_.Get(), Folder("root"));
}

TEST_F(IsoSearch, AFolderNamedLikeAnImageIsWalkedNotListed) {
    const std::string inside = Make("t/x.iso/inner.iso");
    const Collect sink = Search(SearchMode::kFolder, {Folder("t")});
    EXPECT_EQ(sink.found, std::vector<std::string>{inside});
}

TEST_F(IsoSearch, ATrailingSlashOrTheRootGivesSinglySeparatedPaths) {
    const std::string file = Make("t/one.iso");
    EXPECT_EQ(Search(SearchMode::kFolder, {Folder("t") + "/"}).found,
              std::vector<std::string>{file});
    // A path that is no folder finds nothing and reports nothing.
    const Collect none = Search(SearchMode::kFolder, {file});
    EXPECT_TRUE(none.found.empty());
    EXPECT_TRUE(none.problems.empty());
}

TEST_F(IsoSearch, DroppedItemsComeInTheirOrderFoldersWalkedFilesExamined) {
    const std::string first = Make("one/first.iso");
    const std::string second = Make("two/sub/second.iso");
    const std::string file = Make("loose.iso");
    const std::string other = Make("loose.txt");
    const Collect sink = Search(SearchMode::kDropped, {Folder("two"), Folder("one"), file, other});
    EXPECT_EQ(sink.found, (std::vector<std::string>{second, first, file}));
}

TEST_F(IsoSearch, DialogFilesAreExaminedAgainstTheTypeBoxes) {
    const std::string iso = Make("d/a.iso");
    const std::string cso = Make("d/b.cso");
    const std::string other = Make("d/c.bin");
    TypeFilter filter;  // ISO only, as at start
    EXPECT_EQ(Search(SearchMode::kFiles, {iso, cso, other}, SearchExtensions(filter)).found,
              std::vector<std::string>{iso});
    filter.iso = false;  // none ticked: all four kinds
    EXPECT_EQ(Search(SearchMode::kFiles, {iso, cso, other}, SearchExtensions(filter)).found,
              (std::vector<std::string>{iso, cso}));
}

TEST_F(IsoSearch, ANameTheToolsCannotTakeGivesAUnicodeLine) {
    const std::string good = Make("u/good.iso");
    const std::string bad = dir_.Write("u/bad\xff\xfe.iso", "x");
    const Collect sink = Search(SearchMode::kFolder, {Folder("u")});
    EXPECT_EQ(sink.found, std::vector<std::string>{good});
    ASSERT_EQ(sink.problems.size(), 1u);
    EXPECT_EQ(sink.problems[0].kind, SearchProblem::Kind::kUnicode);
    EXPECT_EQ(ProblemLine(sink.problems[0]), "Unicode : " + bad);
}

TEST_F(IsoSearch, AnUnreadableFolderGivesAnAccessLineAndTheWalkGoesOn) {
    const std::string before = Make("p/a/one.iso");
    Make("p/locked/hidden.iso");
    const std::string after = Make("p/z/two.iso");
    fs::permissions(dir_.path(),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(Folder("p/locked"), fs::perms::none);
    // Root reads every folder: the walk runs as nobody, on a thread of its own
    // (the file-system identity is per thread).
    Collect sink;
    std::thread walker([&] {
        if (geteuid() == 0) {
            setfsgid(65534);
            setfsuid(65534);
        }
        SearchRequest request{SearchMode::kFolder, {Folder("p")}, ".iso", {}};
        RunSearch(request, shown_, sink);
    });
    walker.join();
    fs::permissions(Folder("p/locked"), fs::perms::owner_all);
    EXPECT_EQ(Sorted(sink.found), Sorted({before, after}));
    ASSERT_EQ(sink.problems.size(), 1u);
    EXPECT_EQ(ProblemLine(sink.problems[0]), "Access   : " + Folder("p/locked"));
}

TEST_F(IsoSearch, ALinkLoopIsWalkedOnce) {
    const std::string inner = Make("loop/a/inner.iso");
    const std::string outer = Make("loop/outer.iso");
    fs::create_directory_symlink(Folder("loop"), Folder("loop/a") + "/back");
    fs::create_directory_symlink(Folder("loop/a"), Folder("loop") + "/again");
    const std::string linked = Make("elsewhere/linked.iso");
    fs::create_directory_symlink(Folder("elsewhere"), Folder("loop") + "/out");
    const Collect sink = Search(SearchMode::kFolder, {Folder("loop")});
    // "a" is reached as loop/a and as loop/again: whichever comes first is walked.
    ASSERT_EQ(sink.found.size(), 3u);
    EXPECT_NE(std::find(sink.found.begin(), sink.found.end(), outer), sink.found.end());
    EXPECT_NE(std::find(sink.found.begin(), sink.found.end(), dir_.File("loop/out/linked.iso")),
              sink.found.end());
    EXPECT_TRUE(sink.problems.empty());
    (void)inner;
    (void)linked;
}

TEST_F(IsoSearch, ALargeTreeArrivesInAFewRuns) {
    for (int i = 0; i < 3000; ++i) {
        Make("big/f" + std::to_string(i / 500) + "/" + std::to_string(i) + ".iso");
    }
    const Collect sink = Search(SearchMode::kFolder, {Folder("big")});
    EXPECT_EQ(sink.found.size(), 3000u);
    EXPECT_LE(sink.runs, 3000 / 256);
}

class SearchThread : public IsoSearch {
  protected:
    static void SetUpTestSuite() {
        IsoSearch::SetUpTestSuite();
        static int argc = 1;
        static char name[] = "iso_search_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
};

TEST_F(SearchThread, HandsRunsToTheUiThreadInOrderThenEndsOnce) {
    std::vector<std::string> expected;
    for (int i = 0; i < 1200; ++i) {
        expected.push_back(Make("th/" + std::to_string(i) + ".iso"));
    }
    Make("th/bad\xff.iso");
    const auto uiThread = std::this_thread::get_id();
    std::vector<std::string> found;
    std::vector<std::string> lines;
    int finished = 0;
    bool otherThread = false;
    QEventLoop loop;
    T_ChercheIso::Handlers handlers;
    handlers.found = [&](std::vector<std::string>& paths) {
        otherThread |= std::this_thread::get_id() != uiThread;
        found.insert(found.end(), paths.begin(), paths.end());
    };
    handlers.problems = [&](std::vector<SearchProblem>& problems) {
        for (const SearchProblem& problem : problems) {
            lines.push_back(ProblemLine(problem));
        }
    };
    handlers.finished = [&](const SearchCounts& counts) {
        ++finished;
        EXPECT_EQ(counts.found, 1200);
        loop.quit();
    };
    T_ChercheIso search({SearchMode::kFolder, {Folder("th")}, ".iso", {}}, shown_,
                        ApplicationBridge(), handlers);
    search.Start();
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(otherThread);
    EXPECT_EQ(Sorted(found), Sorted(expected));
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(SearchThread, DestroyedWhileWalkingItStopsCallingBack) {
    for (int i = 0; i < 2000; ++i) {
        Make("gone/" + std::to_string(i) + ".iso");
    }
    int calls = 0;
    T_ChercheIso::Handlers handlers;
    handlers.found = [&](std::vector<std::string>&) { ++calls; };
    handlers.finished = [&](const SearchCounts&) { ++calls; };
    {
        T_ChercheIso search({SearchMode::kFolder, {Folder("gone")}, ".iso", {}}, shown_,
                            ApplicationBridge(), handlers);
        search.Start();
    }
    const int before = calls;
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, before);
}

}  // namespace
}  // namespace ostrel
