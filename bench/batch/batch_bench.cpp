// The batch list's two speed goals: searching a tree of 100,000 files (goal:
// 50,000 entries a second or better) and adding 10,000 entries to the list
// while a view shows it (the cost per entry must not grow with the list).
//
//   build/bench/bench_batch [FOLDER] [FILES]
//
// The tree is made under FOLDER (default: the temporary folder) and removed
// at the end: FILES files (default 100,000) in folders of 100, one in four an
// image. The search runs as the program runs it: on its own thread, handing
// its runs to the UI thread, which appends them to the list shown by a view.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListView>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "batch/batch_list.h"
#include "batch/file_search_thread.h"
#include "batch/iso_search.h"
#include "engine/ui_bridge.h"

namespace fs = std::filesystem;

namespace {

fs::path MakeTree(const fs::path& base, int files) {
    const fs::path root = base / ("ostrel-bench-batch-" + std::to_string(::getpid()));
    fs::create_directories(root);
    const char* kinds[] = {".iso", ".txt", ".bin", ".dat"};
    for (int i = 0; i < files; ++i) {
        const fs::path folder =
            root / ("d" + std::to_string(i / 1000)) / ("s" + std::to_string(i / 100));
        if (i % 100 == 0) {
            fs::create_directories(folder);
        }
        std::ofstream(folder / ("file" + std::to_string(i) + kinds[i % 4]));
    }
    return root;
}

struct Counting : ostrel::SearchSink {
    void Found(std::vector<std::string>& paths) override { found += paths.size(); }
    void Problems(std::vector<ostrel::SearchProblem>&) override {}
    std::size_t found = 0;
};

void TimeWalkAlone(const fs::path& root) {
    ostrel::SearchRequest request{ostrel::SearchMode::kFolder, {root.string()}, ".iso", {}};
    ostrel::CurrentFolder shown;
    for (int pass = 0; pass < 3; ++pass) {
        Counting sink;
        const auto begin = std::chrono::steady_clock::now();
        const ostrel::SearchCounts counts = ostrel::RunSearch(request, shown, sink);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::printf("walk alone, pass %d: %lld entries, %zu found in %.3f s: %.0f entries/s\n",
                    pass + 1, static_cast<long long>(counts.entries), sink.found, seconds,
                    static_cast<double>(counts.entries) / seconds);
    }
}

void TimeSearchIntoTheList(const fs::path& root) {
    ostrel::BatchList list;
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&list);
    view.resize(400, 300);
    view.show();
    ostrel::CurrentFolder shown;
    QEventLoop loop;
    ostrel::SearchCounts result;
    ostrel::T_ChercheIso::Handlers handlers;
    handlers.found = [&list](std::vector<std::string>& paths) { list.Append(paths); };
    handlers.finished = [&](const ostrel::SearchCounts& counts) {
        result = counts;
        loop.quit();
    };
    QElapsedTimer timer;
    timer.start();
    ostrel::T_ChercheIso search({ostrel::SearchMode::kFolder, {root.string()}, ".iso", {}}, shown,
                                ostrel::ApplicationBridge(), handlers);
    search.Start();
    loop.exec();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    std::printf(
        "search thread into the shown list: %lld entries, %d listed in %.3f s: %.0f "
        "entries/s\n",
        static_cast<long long>(result.entries), list.Count(), seconds,
        static_cast<double>(result.entries) / seconds);
}

// One entry at a time, as slowly as possible, with the view painting: the
// last thousand must cost about what the first thousand did.
void TimeAddingEntries() {
    ostrel::BatchList list;
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&list);
    view.resize(400, 300);
    view.show();
    QElapsedTimer total;
    total.start();
    std::vector<double> perThousand;
    QElapsedTimer chunk;
    chunk.start();
    double longestEventPass = 0;
    for (int i = 0; i < 10000; ++i) {
        list.AppendOne("/media/games/some folder/Game number " + std::to_string(i) + ".iso");
        if (i % 100 == 99) {
            QElapsedTimer pass;
            pass.start();
            QCoreApplication::processEvents();
            longestEventPass = std::max(longestEventPass, pass.nsecsElapsed() / 1e6);
        }
        if (i % 1000 == 999) {
            perThousand.push_back(static_cast<double>(chunk.nsecsElapsed()) / 1e6);
            chunk.restart();
        }
    }
    std::printf(
        "10,000 entries one by one: %.1f ms in all; first thousand %.2f ms, last %.2f "
        "ms; longest event pass %.2f ms\n",
        static_cast<double>(total.nsecsElapsed()) / 1e6, perThousand.front(), perThousand.back(),
        longestEventPass);
    ostrel::BatchList batch;
    view.setModel(&batch);
    std::vector<std::string> paths;
    for (int i = 0; i < 10000; ++i) {
        paths.push_back("/media/games/Game " + std::to_string(i) + ".iso");
    }
    QElapsedTimer once;
    once.start();
    batch.Append(paths);
    QCoreApplication::processEvents();
    std::printf("10,000 entries in one run: %.2f ms\n",
                static_cast<double>(once.nsecsElapsed()) / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
    const int files = argc > 2 ? std::stoi(argv[2]) : 100000;
    std::printf("making %d files under %s\n", files, base.c_str());
    const fs::path root = MakeTree(base, files);
    TimeWalkAlone(root);
    TimeSearchIntoTheList(root);
    TimeAddingEntries();
    fs::remove_all(root);
    return 0;
}
