// bench_codecs [FOLDER] [SIZE_MB]: builds a game-like disc image (400 MB by
// default) in FOLDER (a fresh temporary folder by default, removed at the
// end), then runs each tool and level on it and prints throughput, output
// size and peak memory, beside the classic baseline: single-threaded zlib
// level 9 raw deflate of each 2048-byte block.
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game_image.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Outcome {
    double seconds = 0;
    std::uint64_t output_bytes = 0;
    long peak_kib = 0;
    bool ok = false;
};

std::uint64_t SizeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

bool SameContent(const std::string& a, const std::string& b) {
    std::ifstream fa(a, std::ios::binary);
    std::ifstream fb(b, std::ios::binary);
    std::vector<char> ba(1 << 20);
    std::vector<char> bb(1 << 20);
    while (fa && fb) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (fa.gcount() != fb.gcount() ||
            !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin())) {
            return false;
        }
    }
    return fa.eof() && fb.eof();
}

// The last core this process may use; a one-core run is pinned to it.
int OneCore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    int last = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            last = cpu;
        }
    }
    return last;
}

Outcome RunTool(const std::string& tool, const std::vector<std::string>& args,
                const std::string& output, bool one_core) {
    const std::string program = std::string(OSTREL_BENCH_TOOL_DIR) + "/" + tool;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::fflush(stdout);  // or the child would print our buffer again
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (one_core) {
            cpu_set_t only;
            CPU_ZERO(&only);
            CPU_SET(OneCore(), &only);
            sched_setaffinity(0, sizeof only, &only);
        }
        std::freopen("/dev/null", "w", stdout);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Outcome outcome;
    outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.peak_kib = usage.ru_maxrss;
    outcome.output_bytes = SizeOf(output);
    return outcome;
}

Outcome Baseline(const std::string& image) {
    std::ifstream in(image, std::ios::binary);
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> block(2048);
    std::vector<unsigned char> packed(4096);
    std::uint64_t blocks = 0;
    std::uint64_t data = 0;
    const auto start = Clock::now();
    while (in.read(reinterpret_cast<char*>(block.data()), 2048) || in.gcount() > 0) {
        const auto n = static_cast<uInt>(in.gcount());
        deflateReset(&stream);
        stream.next_in = block.data();
        stream.avail_in = n;
        stream.next_out = packed.data();
        stream.avail_out = static_cast<uInt>(packed.size());
        deflate(&stream, Z_FINISH);
        data += std::min<std::uint64_t>(stream.total_out, n);
        ++blocks;
    }
    deflateEnd(&stream);
    Outcome outcome;
    outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    outcome.output_bytes = 0x18 + (blocks + 1) * 4 + data;
    outcome.ok = true;
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const bool own_folder = argc < 2;
    std::string folder = own_folder ? "" : argv[1];
    if (own_folder) {
        char pattern[] = "/tmp/ostrel-bench-XXXXXX";
        folder = mkdtemp(pattern);
    }
    const std::uint64_t megabytes = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 400;
    const std::string image = folder + "/game.iso";
    if (!fs::exists(image) &&
        !ostrel::bench::MakeGameImage(folder + "/files", image, megabytes << 20)) {
        return 1;
    }
    fs::remove_all(folder + "/files");
    const std::uint64_t image_bytes = SizeOf(image);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::printf("image %.1f MB, %u cores; rates are MB of the ISO image per second\n",
                image_bytes / 1e6, cores);
    std::printf("%-28s %8s %9s %9s %10s %6s %9s\n", "run", "seconds", "MB/s", "MB/s/core",
                "output MB", "ratio", "peak MiB");
    const auto report = [&](const std::string& name, const Outcome& o, unsigned used_cores,
                            const char* note) {
        const double rate = image_bytes / 1e6 / o.seconds;
        std::printf("%-28s %8.2f %9.1f %9.1f %10.1f %5.1f%% %9.1f %s\n", name.c_str(), o.seconds,
                    rate, rate / used_cores, o.output_bytes / 1e6,
                    100.0 * o.output_bytes / image_bytes, o.peak_kib / 1024.0, note);
        std::fflush(stdout);
    };

    report("baseline zlib 9 per block", Baseline(image), 1, "(one thread)");

    struct Run {
        std::string name;
        std::string tool;
        std::vector<std::string> args;
        std::string output;
        std::string check_against;  // decompressions: compare with the image
    };
    const std::string cso = folder + "/game.cso";
    const std::string dax = folder + "/game.dax";
    const std::string jso = folder + "/game.jso";
    const std::string back = folder + "/back.iso";
    const std::vector<Run> runs = {
        {"ciso 1", "ciso", {"1", image, cso}, cso, ""},
        {"ciso 9", "ciso", {"9", image, cso}, cso, ""},
        {"ciso 0 (decompress)", "ciso", {"0", cso, back}, back, image},
        {"daxcr -l1", "daxcr", {"-l1", image, dax}, dax, ""},
        {"daxcr -l1 -a8192", "daxcr", {"-l1", "-a8192", image, dax}, dax, ""},
        {"daxcr -l9 -v -s", "daxcr", {"-l9", "-v", "-s", image, dax}, dax, ""},
        {"daxcr -l9", "daxcr", {"-l9", image, dax}, dax, ""},
        {"daxcr -l9 -a8192", "daxcr", {"-l9", "-a8192", image, dax}, dax, ""},
        {"daxcr -d", "daxcr", {"-d", dax, back}, back, image},
        {"jiso lzo 1",
         "jiso",
         {"-c", "-l", "1", "-a", "lzo", "-b", "2048", "-t", "1.0", "-i", image, "-o", jso},
         jso,
         ""},
        {"jiso zlib 9",
         "jiso",
         {"-c", "-l", "9", "-a", "zlib", "-b", "2048", "-t", "1.0", "-i", image, "-o", jso},
         jso,
         ""},
        {"jiso -d (zlib)", "jiso", {"-d", "-i", jso, "-o", back}, back, image},
        {"jiso lzo 9",
         "jiso",
         {"-c", "-l", "9", "-a", "lzo", "-b", "2048", "-t", "1.0", "-i", image, "-o", jso},
         jso,
         ""},
        {"jiso -d (lzo)", "jiso", {"-d", "-i", jso, "-o", back}, back, image},
    };
    // Every run twice: on all cores, then pinned to one core (the per-core
    // rate without the serial reading and writing shared by all threads).
    int failures = 0;
    std::vector<double> one_core_seconds;
    for (const bool one_core : {false, true}) {
        std::printf("-- %s\n", one_core ? "one core" : "all cores");
        for (const Run& run : runs) {
            const Outcome o = RunTool(run.tool, run.args, run.output, one_core);
            const bool same =
                run.check_against.empty() || SameContent(run.output, run.check_against);
            report(run.name, o, one_core ? 1 : cores,
                   !o.ok  ? "FAILED"
                   : same ? ""
                          : "DIFFERS FROM THE IMAGE");
            failures += !o.ok || !same;
            if (one_core) {
                one_core_seconds.push_back(o.seconds);
            }
        }
    }
    // Runs 3/4 and 6/7 are daxcr without and with the analysis of -a.
    std::printf(
        "daxcr analysis + compression vs compression alone (one core): "
        "level 1 %.2fx, level 9 %.2fx\n",
        one_core_seconds[4] / one_core_seconds[3], one_core_seconds[7] / one_core_seconds[6]);
    if (own_folder) {
        fs::remove_all(folder);
    }
    return failures == 0 ? 0 : 1;
}
