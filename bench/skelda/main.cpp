// bench_skelda [FOLDER] [SIZE_MB]: builds a game-like disc image (200 MB by
// default) in FOLDER (a fresh temporary folder by default, removed at the
// end) and runs skelda on it with each option: seconds, MB/s, output size,
// peak memory, and the time of each run against -l9 on one thread (the
// stronger search -opt should stay within four times that).
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game_image.h"

namespace {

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

Outcome RunSkelda(const std::vector<std::string>& args, const std::string& folder,
                  const std::string& output) {
    const std::string program = std::string(OSTREL_BENCH_TOOL_DIR) + "/skelda";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);  // or the child writes our buffered lines again
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        if (std::freopen("/dev/null", "w", stdout) == nullptr || ::chdir(folder.c_str()) != 0) {
            ::_exit(126);
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    Outcome outcome;
    outcome.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.peak_kib = usage.ru_maxrss;
    outcome.output_bytes = SizeOf(output);
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const bool own_folder = argc < 2;
    std::string folder = own_folder ? "" : argv[1];
    if (own_folder) {
        char pattern[] = "/tmp/ostrel-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    const std::uint64_t megabytes = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 200;
    const std::string image = folder + "/game.iso";
    if (!fs::exists(image) &&
        !ostrel::bench::MakeGameImage(folder + "/files", image, megabytes << 20)) {
        return 1;
    }
    fs::remove_all(folder + "/files");
    const double image_mb = SizeOf(image) / 1e6;
    const std::string cso = folder + "/game.cso";
    std::printf("image %.1f MB\n%-52s %8s %8s %10s %6s %9s %7s\n", image_mb, "run", "seconds",
                "MB/s", "output MB", "ratio", "peak MiB", "x -l9");

    const std::vector<std::vector<std::string>> runs = {
        {"-l9", "-t99"},
        {"-l1", "-t99"},
        {"-opt", "-l9", "-t99"},
        {"-MT", "-l9", "-t99"},
        {"-MT", "-opt", "-l9", "-t99"},
        {"-logoutput1.out", "-vid", "-aud", "-l9", "-t99"},
        {"-logoutput1.out", "-rm_vid", "-rm_aud", "-rm_update", "-l9", "-t99"},
    };
    double base_seconds = 0;
    bool all_ok = true;
    for (const auto& options : runs) {
        std::vector<std::string> args{"-com"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {image, cso});
        const Outcome o = RunSkelda(args, folder, cso);
        all_ok = all_ok && o.ok;
        if (base_seconds == 0)
            base_seconds = o.seconds;
        std::string name;
        for (const auto& a : options) name += a + " ";
        std::printf("%-52s %8.2f %8.1f %10.1f %5.1f%% %9.1f %7.2f%s\n", name.c_str(), o.seconds,
                    image_mb / o.seconds, o.output_bytes / 1e6,
                    100.0 * o.output_bytes / (image_mb * 1e6), o.peak_kib / 1024.0,
                    o.seconds / base_seconds, o.ok ? "" : "  FAILED");
        std::fflush(stdout);
    }
    const Outcome back =
        RunSkelda({"-dec", "-l0", "-t99", cso, folder + "/back.iso"}, folder, folder + "/back.iso");
    all_ok = all_ok && back.ok;
    std::printf("%-52s %8.2f %8.1f %10.1f %6s %9.1f\n", "-dec (one thread)", back.seconds,
                image_mb / back.seconds, back.output_bytes / 1e6, "", back.peak_kib / 1024.0);
    if (own_folder)
        fs::remove_all(folder);
    return all_ok ? 0 : 1;
}
