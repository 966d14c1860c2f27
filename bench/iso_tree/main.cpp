// bench_iso_tree [FOLDER]: writes hostile ISO 9660 images (64 nested folders
// with 221-letter names over 20,000 and 190,000 files; a real PSP disc for
// scale) in FOLDER (a fresh temporary folder by default, removed at the end)
// and measures, each in a child process of its own (a tree past the reader's
// limits is refused, so its line says FAILED for the reader), the peak memory of the
// tree reader alone and of "skelda -com -vid" with its scan report, the
// report's size and the time taken. Goal: the reader within 64 MiB whatever
// the image.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "codec/iso9660.h"
#include "support/deep_iso.h"

namespace {

struct Outcome {
    double seconds = 0;
    long peak_kib = 0;
    int code = -1;
};

// Runs `work` in a child process; its exit code, time and peak memory.
Outcome InChild(const std::function<int()>& work) {
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(work());
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    Outcome outcome;
    outcome.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.peak_kib = usage.ru_maxrss;
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

std::uint64_t SizeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

// A baseline: the memory of a child that does nothing.
long IdleKib() {
    return InChild([] { return 0; }).peak_kib;
}

void Measure(const std::string& folder, const std::string& label,
             const ostrel::test::DeepIsoShape& shape) {
    const std::string image = folder + "/" + label + ".iso";
    ostrel::test::WriteDeepIso(image, shape);
    const Outcome reader = InChild([&] {
        const ostrel::codec::IsoListing listing = ostrel::codec::ListIsoFiles(image);
        if (!listing.ok()) {
            std::printf("  (%s: %s)\n", label.c_str(), listing.error.c_str());
            std::fflush(stdout);
        }
        return listing.ok() && listing.files.size() == shape.files ? 0 : 1;
    });
    const std::string report = "output1.out";
    const Outcome skelda = InChild([&] {
        if (std::freopen("/dev/null", "w", stdout) == nullptr || ::chdir(folder.c_str()) != 0) {
            return 126;
        }
        const std::string program = std::string(OSTREL_BENCH_TOOL_DIR) + "/skelda";
        const std::string output = folder + "/" + label + ".cso";
        ::execl(program.c_str(), program.c_str(), "-com", "-logoutput1.out", "-vid", "-l1",
                image.c_str(), output.c_str(), static_cast<char*>(nullptr));
        return 127;
    });
    std::printf(
        "%-22s %8.1f MB image  reader %7.1f MiB (%s) %6.2f s   skelda %7.1f MiB (%s) "
        "%6.2f s, report %9.1f KB\n",
        label.c_str(), static_cast<double>(SizeOf(image)) / 1e6,
        static_cast<double>(reader.peak_kib) / 1024.0, reader.code == 0 ? "ok" : "FAILED",
        reader.seconds, static_cast<double>(skelda.peak_kib) / 1024.0,
        skelda.code == 0 ? "ok" : "FAILED", skelda.seconds,
        static_cast<double>(SizeOf(folder + "/" + report)) / 1e3);
    std::filesystem::remove(folder + "/" + label + ".cso");
    std::filesystem::remove(folder + "/" + report);
    std::filesystem::remove(image);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    bool owned = false;
    if (argc > 1) {
        folder = argv[1];
    } else {
        char pattern[] = "/tmp/bench_iso_tree_XXXXXX";
        if (::mkdtemp(pattern) == nullptr) {
            std::perror("mkdtemp");
            return 1;
        }
        folder = pattern;
        owned = true;
    }
    std::printf("peak memory of a child doing nothing: %.1f MiB\n",
                static_cast<double>(IdleKib()) / 1024.0);
    Measure(folder, "psp-like", {3, 8, 2000});
    Measure(folder, "deep-20000", {64, 221, 20000});
    Measure(folder, "deep-190000", {64, 221, 190000});
    Measure(folder, "flat-262144", {1, 8, 262144});
    Measure(folder, "long-names-70000", {2, 221, 70000, 219});
    Measure(folder, "worst-262144x60", {1, 8, 262144, 60});
    if (owned) {
        std::filesystem::remove_all(folder);
    }
    return 0;
}
