// bench_codecs [--save FILE] [--before FILE] [--against DIR] [--only all|one]
//              [--peer PATH [--image PATH]... [--peer-runs N] [--peer-only]]
//              [FOLDER] [SIZE_MB]
// builds a game-like disc image (400 MB by default) in FOLDER (a fresh
// temporary folder by default, removed at the end), then runs each tool and
// level on it, on all cores and pinned to one core (--only: one of the two),
// and prints time, CPU time, throughput, output size and peak memory beside
// the classic baseline (single-threaded zlib level 9 raw deflate of each
// 2048-byte block). After each table come the figures the codecs are held
// to: skelda -opt against ciso 9, ciso 1 against ciso 9, the NC areas of the
// DAX files, jiso -d against ciso 0.
//
// --save writes every run's seconds and bytes to FILE; --before reads such a
// file from an earlier build and prints each run's speed-up and size change.
// --against DIR runs the tools found in DIR (an earlier build's) just before
// each of ours, so that both meet the same load, and compares them the same
// way; our tools run second, so the decoders of both read our files.
//
// --peer PATH names another CSO/DAX compressor (it is run, never installed
// here): our strong and fast settings are set beside its default and fast
// ones on the bench's image and on each --image PATH, on all cores and on
// two, with sizes and time ratios from --peer-runs N alternating runs (1 by
// default), and skelda -opt's count of blocks won by each candidate.
// --peer-only runs that comparison alone.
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
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game_image.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Outcome {
    double seconds = 0;
    std::uint64_t output_bytes = 0;
    double cpu_seconds = 0;  // user and system, all threads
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

// The last `count` cores this process may use; a pinned run takes them.
cpu_set_t LastCores(unsigned count) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0 && CPU_COUNT(&chosen) < static_cast<int>(count);
         --cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
        }
    }
    return chosen;
}

unsigned AllowedCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

// Runs `program` in `folder` (skelda may write its report there), pinned to
// `pinned_cores` cores when that is not 0; its output goes to `capture`
// (thrown away when empty).
Outcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& folder, const std::string& output, unsigned pinned_cores,
                   const std::string& capture = "") {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::filesystem::remove(output);
    std::fflush(stdout);  // or the child would print our buffer again
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (pinned_cores > 0) {
            const cpu_set_t only = LastCores(pinned_cores);
            sched_setaffinity(0, sizeof only, &only);
        }
        const char* sink = capture.empty() ? "/dev/null" : capture.c_str();
        if (std::freopen(sink, "w", stdout) == nullptr || ::chdir(folder.c_str()) != 0) {
            _exit(126);
        }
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
    outcome.cpu_seconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 +
                          usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
    outcome.output_bytes = SizeOf(output);
    return outcome;
}

Outcome RunTool(const std::string& tool_dir, const std::string& tool,
                const std::vector<std::string>& args, const std::string& folder,
                const std::string& output, bool one_core) {
    return RunProgram(tool_dir + "/" + tool, args, folder, output, one_core ? 1 : 0);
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
    outcome.cpu_seconds = outcome.seconds;
    outcome.output_bytes = 0x18 + (blocks + 1) * 4 + data;
    outcome.ok = true;
    return outcome;
}

// NC areas and the frames they hold, read from a DAX file's tables.
struct NcAreas {
    std::uint32_t areas = 0;
    std::uint64_t frames_in_areas = 0;
    std::uint64_t frames = 0;
};

NcAreas ReadNcAreas(const std::string& dax) {
    NcAreas result;
    std::ifstream in(dax, std::ios::binary);
    unsigned char head[0x20] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
        return result;
    }
    const auto u32 = [](const unsigned char* p) {
        return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
               std::uint32_t{p[3]} << 24;
    };
    result.frames = (u32(head + 4) + 8191ull) / 8192;
    result.areas = u32(head + 0x0C);
    in.seekg(static_cast<std::streamoff>(0x20 + result.frames * 6));
    for (std::uint32_t a = 0; a < result.areas; ++a) {
        unsigned char pair[8] = {};
        if (!in.read(reinterpret_cast<char*>(pair), sizeof pair)) {
            break;
        }
        result.frames_in_areas += u32(pair + 4);
    }
    return result;
}

struct Run {
    std::string name;
    std::string tool;
    std::vector<std::string> args;
    std::string output;
    std::string check_against;  // decompressions: compare with the image
};

// Seconds and bytes per mode ("all" / "one") and run name.
using Results = std::map<std::string, std::map<std::string, Outcome>>;

void SaveResults(const std::string& path, const Results& results) {
    std::ofstream out(path);
    for (const auto& [mode, runs] : results) {
        for (const auto& [name, o] : runs) {
            out << mode << '\t' << name << '\t' << o.seconds << '\t' << o.output_bytes << '\n';
        }
    }
}

Results LoadResults(const std::string& path) {
    Results results;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string mode;
        std::string name;
        std::string seconds;
        std::string bytes;
        if (std::getline(fields, mode, '\t') && std::getline(fields, name, '\t') &&
            std::getline(fields, seconds, '\t') && std::getline(fields, bytes, '\t')) {
            Outcome& o = results[mode][name];
            o.seconds = std::strtod(seconds.c_str(), nullptr);
            o.output_bytes = std::strtoull(bytes.c_str(), nullptr, 10);
            o.ok = true;
        }
    }
    return results;
}

double PercentChange(std::uint64_t now, std::uint64_t reference) {
    return reference == 0 ? 0.0 : 100.0 * (double(now) - double(reference)) / double(reference);
}

const char* Verdict(bool met) {
    return met ? "met" : "NOT MET";
}

void PrintGoals(const std::map<std::string, Outcome>& runs) {
    const auto& ciso1 = runs.at("ciso 1");
    const auto& ciso9 = runs.at("ciso 9");
    const auto& ciso0 = runs.at("ciso 0 (decompress)");
    const auto& opt = runs.at("skelda -opt -MT");
    const double opt_size = PercentChange(opt.output_bytes, ciso9.output_bytes);
    const double opt_time = opt.seconds / ciso9.seconds;
    std::printf(
        "skelda -opt -MT vs ciso 9: size %+.3f%% (goal -0.30%% or less: %s), time %.2fx "
        "(goal 15x at most: %s)\n",
        opt_size, Verdict(opt_size <= -0.3), opt_time, Verdict(opt_time <= 15.0));
    const double fast_size = PercentChange(ciso1.output_bytes, ciso9.output_bytes);
    const double fast_speed = ciso9.seconds / ciso1.seconds;
    std::printf(
        "ciso 1 vs ciso 9: size %+.3f%% (goal +0.30%% at most: %s), speed %.2fx "
        "(goal 2x or more: %s)\n",
        fast_size, Verdict(fast_size <= 0.3), fast_speed, Verdict(fast_speed >= 2.0));
    for (const std::string& name : {std::string("jiso -d (zlib)"), std::string("jiso -d (lzo)")}) {
        const double ratio = runs.at(name).seconds / ciso0.seconds;
        std::printf("%s vs ciso 0: time %.2fx (goal 1.5x at most: %s)\n", name.c_str(), ratio,
                    Verdict(ratio <= 1.5));
    }
}

// Each run beside the same run of the earlier build; on all cores, decoders
// are held to 1.5 times the speed of before.
void PrintAgainstBefore(const std::string& mode, const std::vector<Run>& order,
                        const std::map<std::string, Outcome>& runs, const Results& before) {
    const auto found = before.find(mode);
    if (found == before.end()) {
        return;
    }
    std::printf("against the earlier build (%s):\n", mode == "all" ? "all cores" : "one core");
    for (const Run& run : order) {
        const auto earlier = found->second.find(run.name);
        const auto now = runs.find(run.name);
        if (earlier == found->second.end() || now == runs.end() || now->second.seconds <= 0) {
            continue;
        }
        const double speedup = earlier->second.seconds / now->second.seconds;
        std::printf("  %-28s %8.2f s -> %8.2f s  %5.2fx faster   size %+.3f%%", run.name.c_str(),
                    earlier->second.seconds, now->second.seconds, speedup,
                    PercentChange(now->second.output_bytes, earlier->second.output_bytes));
        if (!run.check_against.empty() && mode == "all") {
            std::printf("   (decoder goal 1.5x: %s)", Verdict(speedup >= 1.5));
        }
        std::printf("\n");
    }
}

// One of our runs beside the peer's: the same image, the peer's output
// format and setting that ours is held against.
struct PeerPair {
    std::string name;
    std::string tool;
    std::vector<std::string> args;
    std::string output;
    std::vector<std::string> peer_args;  // before the input and -o OUTPUT
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The line skelda -opt prints with the blocks each candidate won.
std::string WinsLine(const std::string& output) {
    const auto at = output.find("Blocks won");
    return at == std::string::npos ? "" : output.substr(at, output.find('\n', at) - at);
}

// Our strong and fast settings beside the peer's default and fast ones, on
// all cores and on two: sizes, and time ratios taken pair by pair, the peer
// and ours alternating, so that a change in the machine's load meets both.
int ComparePeer(const std::string& peer, const std::string& image, const std::string& folder,
                int runs, unsigned cores) {
    const std::string cso = folder + "/ours.cso";
    const std::string dax = folder + "/ours.dax";
    const std::string jso = folder + "/ours.jso";
    const std::vector<std::string> cso_default = {"--format=cso1"};
    const std::vector<std::string> cso_fast = {"--format=cso1", "--fast"};
    const std::vector<std::string> dax_default = {"--format=dax"};
    const std::vector<std::string> dax_fast = {"--format=dax", "--fast"};
    const std::vector<PeerPair> pairs = {
        {"ciso 9", "ciso", {"9", image, cso}, cso, cso_default},
        {"skelda -opt -MT",
         "skelda",
         {"-com", "-opt", "-MT", "-l9", "-t99", image, cso},
         cso,
         cso_default},
        {"jiso -a zlib -l9",
         "jiso",
         {"-c", "-l", "9", "-a", "zlib", "-b", "2048", "-t", "1.0", "-i", image, "-o", jso},
         jso,
         cso_default},
        {"ciso 1", "ciso", {"1", image, cso}, cso, cso_fast},
        {"daxcr -l9", "daxcr", {"-l9", image, dax}, dax, dax_default},
        {"daxcr -l1", "daxcr", {"-l1", image, dax}, dax, dax_fast},
    };
    const std::string peer_out = folder + "/peer.out";
    const std::string capture = folder + "/ours.txt";
    int failures = 0;
    std::printf("-- %s beside the peer (%d alternating run%s each)\n", image.c_str(), runs,
                runs == 1 ? "" : "s");
    for (const unsigned pinned : {0u, 2u}) {
        const unsigned used = pinned == 0 ? cores : pinned;
        std::printf("%u cores:\n%-20s %12s %12s %9s %10s %20s\n", used, "ours", "our bytes",
                    "peer bytes", "size", "time", "(time min-max)");
        std::map<std::vector<std::string>, std::vector<Outcome>> peer_runs;
        std::map<std::string, std::vector<double>> ratios;
        std::map<std::string, Outcome> ours;
        std::map<std::string, std::string> wins;
        for (int r = 0; r < runs; ++r) {
            for (const PeerPair& pair : pairs) {
                auto& peer_list = peer_runs[pair.peer_args];
                if (static_cast<int>(peer_list.size()) <= r) {
                    std::vector<std::string> args = pair.peer_args;
                    args.push_back("--quiet");
                    args.push_back("--threads=" + std::to_string(used));
                    args.insert(args.end(), {image, "-o", peer_out});
                    peer_list.push_back(RunProgram(peer, args, folder, peer_out, pinned));
                    failures += !peer_list.back().ok;
                }
                const Outcome o = RunProgram(std::string(OSTREL_BENCH_TOOL_DIR) + "/" + pair.tool,
                                             pair.args, folder, pair.output, pinned, capture);
                failures += !o.ok;
                ratios[pair.name].push_back(o.seconds / peer_list[r].seconds);
                ours[pair.name] = o;
                if (const std::string line = WinsLine(ReadAll(capture)); !line.empty()) {
                    wins[pair.name] = line;
                }
            }
        }
        for (const PeerPair& pair : pairs) {
            const Outcome& o = ours[pair.name];
            const Outcome& p = peer_runs[pair.peer_args].back();
            const auto& r = ratios[pair.name];
            const std::string peer_name = pair.peer_args.size() > 1 ? "fast" : "default";
            std::printf("%-20s %12llu %12llu %9.4fx %9.3fx  (%.3f-%.3f) vs peer %s %s%s\n",
                        pair.name.c_str(), static_cast<unsigned long long>(o.output_bytes),
                        static_cast<unsigned long long>(p.output_bytes),
                        p.output_bytes == 0 ? 0.0 : double(o.output_bytes) / p.output_bytes,
                        Median(r), *std::min_element(r.begin(), r.end()),
                        *std::max_element(r.begin(), r.end()), pair.peer_args[0].c_str() + 9,
                        peer_name.c_str(), o.ok ? "" : " FAILED");
            if (wins.contains(pair.name)) {
                std::printf("%20s %s\n", "", wins[pair.name].c_str());
            }
        }
        std::fflush(stdout);
    }
    std::filesystem::remove(peer_out);
    for (const std::string& path : {cso, dax, jso, capture}) {
        std::filesystem::remove(path);
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string save_path;
    std::string before_path;
    std::string against_dir;
    std::string only;  // "all" or "one": that table alone
    std::string peer;
    std::vector<std::string> peer_images;
    int peer_runs = 1;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--peer" && i + 1 < argc) {
            peer = argv[++i];
        } else if (word == "--image" && i + 1 < argc) {
            peer_images.push_back(argv[++i]);
        } else if (word == "--peer-runs" && i + 1 < argc) {
            peer_runs = std::max(1, std::atoi(argv[++i]));
        } else if (word == "--peer-only") {
            only = "peer";
        } else if ((word == "--save" || word == "--before" || word == "--against" ||
                    word == "--only") &&
                   i + 1 < argc) {
            (word == "--save"     ? save_path
             : word == "--before" ? before_path
             : word == "--only"   ? only
                                  : against_dir) = argv[++i];
        } else {
            positional.push_back(word);
        }
    }
    const bool own_folder = positional.empty();
    std::string folder = own_folder ? "" : positional[0];
    if (own_folder) {
        char pattern[] = "/tmp/ostrel-bench-XXXXXX";
        folder = mkdtemp(pattern);
    }
    const std::uint64_t megabytes =
        positional.size() > 1 ? std::strtoull(positional[1].c_str(), nullptr, 10) : 400;
    const std::string image = folder + "/game.iso";
    if (!fs::exists(image) &&
        !ostrel::bench::MakeGameImage(folder + "/files", image, megabytes << 20)) {
        return 1;
    }
    fs::remove_all(folder + "/files");
    const std::uint64_t image_bytes = SizeOf(image);
    const unsigned cores = AllowedCores();
    std::printf("image %.1f MB, %u cores; rates are MB of the ISO image per second\n",
                image_bytes / 1e6, cores);
    const auto report = [&](const std::string& name, const Outcome& o, unsigned used_cores,
                            const char* note) {
        const double rate = image_bytes / 1e6 / o.seconds;
        std::printf("%-28s %8.2f %8.2f %9.1f %9.1f %12llu %7.3f%% %9.1f %s\n", name.c_str(),
                    o.seconds, o.cpu_seconds, rate, rate / used_cores,
                    static_cast<unsigned long long>(o.output_bytes),
                    100.0 * o.output_bytes / image_bytes, o.peak_kib / 1024.0, note);
        std::fflush(stdout);
    };
    const auto header = [] {
        std::printf("%-28s %8s %8s %9s %9s %12s %8s %9s\n", "run", "seconds", "cpu s", "MB/s",
                    "MB/s/core", "output bytes", "ratio", "peak MiB");
    };
    if (only != "peer") {
        header();
        report("baseline zlib 9 per block", Baseline(image), 1, "(one thread)");
    }

    const std::string cso = folder + "/game.cso";
    const std::string opt_cso = folder + "/game-opt.cso";
    const std::string dax = folder + "/game.dax";
    const std::string dax_l9 = folder + "/game-l9.dax";
    const std::string dax_l9_a = folder + "/game-l9-a.dax";
    const std::string jso = folder + "/game.jso";
    const std::string back = folder + "/back.iso";
    const auto jiso = [&](const char* level, const char* method) {
        return std::vector<std::string>{"-c", "-l",  level, "-a",  method, "-b", "2048",
                                        "-t", "1.0", "-i",  image, "-o",   jso};
    };
    const std::vector<Run> runs = {
        {"ciso 1", "ciso", {"1", image, cso}, cso, ""},
        {"ciso 9", "ciso", {"9", image, cso}, cso, ""},
        {"ciso 0 (decompress)", "ciso", {"0", cso, back}, back, image},
        {"skelda -opt -MT",
         "skelda",
         {"-com", "-opt", "-MT", "-l9", "-t99", image, opt_cso},
         opt_cso,
         ""},
        {"skelda -dec -MT", "skelda", {"-dec", "-MT", opt_cso, back}, back, image},
        {"daxcr -l1", "daxcr", {"-l1", image, dax}, dax, ""},
        {"daxcr -l1 -a8192", "daxcr", {"-l1", "-a8192", image, dax}, dax, ""},
        {"daxcr -l9 -v -s", "daxcr", {"-l9", "-v", "-s", image, dax}, dax, ""},
        {"daxcr -l9 -a8192", "daxcr", {"-l9", "-a8192", image, dax_l9_a}, dax_l9_a, ""},
        {"daxcr -l9", "daxcr", {"-l9", image, dax_l9}, dax_l9, ""},
        {"daxcr -d", "daxcr", {"-d", dax_l9, back}, back, image},
        {"jiso lzo 1", "jiso", jiso("1", "lzo"), jso, ""},
        {"jiso zlib 9", "jiso", jiso("9", "zlib"), jso, ""},
        {"jiso -d (zlib)", "jiso", {"-d", "-i", jso, "-o", back}, back, image},
        {"jiso lzo 9", "jiso", jiso("9", "lzo"), jso, ""},
        {"jiso -d (lzo)", "jiso", {"-d", "-i", jso, "-o", back}, back, image},
    };
    Results before = before_path.empty() ? Results{} : LoadResults(before_path);
    // Every run twice: on all cores, then pinned to one core (the per-core
    // rate without the serial reading and writing shared by all threads).
    int failures = 0;
    Results results;
    for (const bool one_core : {false, true}) {
        const std::string mode = one_core ? "one" : "all";
        if (!only.empty() && only != mode) {
            continue;
        }
        std::printf("-- %s\n", one_core ? "one core" : "all cores");
        header();
        auto& measured = results[mode];
        for (const Run& run : runs) {
            // Short runs are taken at their best of five, the two builds
            // alternating, so that a burst of other work on the machine does
            // not decide a comparison. Ours runs last: the files it leaves
            // are the ones the decoders read.
            Outcome o;
            for (int attempt = 0; attempt < 5; ++attempt) {
                if (!against_dir.empty()) {
                    const Outcome earlier =
                        RunTool(against_dir, run.tool, run.args, folder, run.output, one_core);
                    Outcome& kept = before[mode][run.name];
                    if (attempt == 0 || (earlier.ok && earlier.seconds < kept.seconds)) {
                        kept = earlier;
                    }
                }
                const Outcome now = RunTool(OSTREL_BENCH_TOOL_DIR, run.tool, run.args, folder,
                                            run.output, one_core);
                if (attempt == 0 || (now.ok && now.seconds < o.seconds)) {
                    o = now;
                }
                if (o.seconds > 2.0 || !o.ok) {
                    break;
                }
            }
            const bool same =
                run.check_against.empty() || SameContent(run.output, run.check_against);
            report(run.name, o, one_core ? 1 : cores,
                   !o.ok  ? "FAILED"
                   : same ? ""
                          : "DIFFERS FROM THE IMAGE");
            failures += !o.ok || !same;
            measured[run.name] = o;
        }
        PrintGoals(measured);
        for (const auto& [name, path] :
             {std::pair{"daxcr -l9", dax_l9}, std::pair{"daxcr -l9 -a8192", dax_l9_a}}) {
            const NcAreas nc = ReadNcAreas(path);
            std::printf("%s: %u NC areas holding %llu of %llu frames\n", name, nc.areas,
                        static_cast<unsigned long long>(nc.frames_in_areas),
                        static_cast<unsigned long long>(nc.frames));
        }
        std::printf(
            "daxcr analysis + compression vs compression alone: level 1 %.2fx, "
            "level 9 %.2fx\n",
            measured.at("daxcr -l1 -a8192").seconds / measured.at("daxcr -l1").seconds,
            measured.at("daxcr -l9 -a8192").seconds / measured.at("daxcr -l9").seconds);
        PrintAgainstBefore(mode, runs, measured, before);
    }
    if (!save_path.empty()) {
        SaveResults(save_path, results);
    }
    if (peer.empty() || ::access(peer.c_str(), X_OK) != 0) {
        std::printf("peer comparison skipped: %s\n",
                    peer.empty() ? "no --peer PATH given" : ("cannot run " + peer).c_str());
    } else {
        peer_images.insert(peer_images.begin(), image);
        for (const std::string& peer_image : peer_images) {
            failures += ComparePeer(peer, peer_image, folder, peer_runs, cores);
        }
    }
    if (own_folder) {
        fs::remove_all(folder);
    }
    return failures == 0 ? 0 : 1;
}
