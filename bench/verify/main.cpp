// bench_verify [FOLDER] [SIZE_MB]: builds a game-like disc image (400 MB by
// default) in FOLDER (a fresh temporary folder by default, removed at the
// end), compresses it at level 9 with ciso, daxcr and jiso as the program
// runs them, then reads each conversion back as the program does before it
// deletes an input (VerifyConversion: the ISO's CRC beside the decoded
// container's, on every core), and prints what the check adds to the
// compression's time, each the median of three rounds. The goal: under 15 %
// at level 9.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/conversion_check.h"
#include "engine/formats.h"
#include "game_image.h"
#include "platform/program_paths.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 3;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs argv quietly; true when it exited 0.
bool Run(const std::vector<std::string>& argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Format {
    const char* name;
    int code;
    std::vector<std::string> (*command)(const std::string& tools, const std::string& iso,
                                        const std::string& out);
};

const Format kFormats[] = {
    {"CSO (ciso 9)", ostrel::kFormatCso,
     [](const std::string& tools, const std::string& iso, const std::string& out) {
         return std::vector<std::string>{tools + "/ciso", "9", iso, out};
     }},
    {"DAX (daxcr -l9)", ostrel::kFormatDax,
     [](const std::string& tools, const std::string& iso, const std::string& out) {
         return std::vector<std::string>{tools + "/daxcr", "-l9", iso, out};
     }},
    {"JSO (jiso -l9 lzo)", ostrel::kFormatJso,
     [](const std::string& tools, const std::string& iso, const std::string& out) {
         return std::vector<std::string>{
             tools + "/jiso", "-c", "-l9", "-a", "lzo", "-b", "2048", "-t",
             "1.0",           "-i", iso,   "-o", out};
     }},
};

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string folder = argc > 1 ? argv[1] : "";
    const std::uint64_t megabytes = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 400;
    bool own_folder = false;
    if (folder.empty()) {
        char pattern[] = "/tmp/bench_verify.XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            std::perror("mkdtemp");
            return 1;
        }
        folder = pattern;
        own_folder = true;
    }
    ostrel::SetProgramFolderForTesting(OSTREL_BENCH_BIN_DIR);
    const std::string tools = ostrel::ToolFolder();
    const std::string iso = folder + "/game.iso";
    if (!ostrel::bench::MakeGameImage(folder + "/files", iso, megabytes << 20)) {
        return 1;
    }
    std::printf("image: %.0f MB, %u cores\n", static_cast<double>(fs::file_size(iso)) / 1e6,
                std::thread::hardware_concurrency());
    std::printf("%-20s %12s %12s %10s  %s\n", "format", "compress s", "verify s", "added",
                "verdict");
    int failures = 0;
    for (const Format& format : kFormats) {
        // The median of a few rounds: the machine may be busy with other work.
        std::vector<double> packs;
        std::vector<double> checks;
        std::string verdict = "verified";
        for (int round = 0; round < kRounds; ++round) {
            const std::string out = folder + "/game.out";
            fs::remove(out);
            const auto packStart = Clock::now();
            if (!Run(format.command(tools, iso, out))) {
                verdict = "failed to compress";
                break;
            }
            packs.push_back(Since(packStart));
            const auto checkStart = Clock::now();
            const ostrel::VerificationResult check =
                ostrel::VerifyConversion(iso, out, format.code, ostrel::kDirectionCompress);
            checks.push_back(Since(checkStart));
            if (check.verdict != ostrel::Verdict::kVerified) {
                verdict = check.reason.empty() ? "mismatch" : check.reason;
                break;
            }
        }
        if (packs.size() != static_cast<std::size_t>(kRounds)) {
            std::printf("%-20s %s\n", format.name, verdict.c_str());
            ++failures;
            continue;
        }
        const double pack = Median(packs);
        const double verify = Median(checks);
        std::printf("%-20s %12.2f %12.2f %9.1f%%  %s\n", format.name, pack, verify,
                    100.0 * verify / pack, verdict.c_str());
    }
    if (own_folder) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    return failures == 0 ? 0 : 1;
}
