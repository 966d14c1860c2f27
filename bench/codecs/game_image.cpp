#include "game_image.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ostrel::bench {

namespace {

class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(Next() % n); }

  private:
    std::uint64_t state_;
};

enum class Kind { kMedia, kCode, kText, kTable, kZeros };

// MIPS-like code: a small vocabulary of instruction words with varying
// registers and immediates, some repeated sequences, some strings.
void FillCode(Random& r, std::vector<char>& out) {
    static const std::array<std::uint32_t, 12> kOps = {
        0x27BD0000, 0xAFBF0000, 0x8FBF0000, 0x3C020000, 0x24420000, 0x0C000000,
        0x00000000, 0x03E00008, 0x8C820000, 0xAC820000, 0x10400000, 0x00851021};
    std::size_t i = 0;
    while (i + 4 <= out.size()) {
        if (r.Below(50) == 0 && i + 64 <= out.size()) {
            const char* text = "sceKernelCreateThread\0sceIoOpen\0Loading %s...\0";
            for (int k = 0; k < 48 && i < out.size(); ++k) {
                out[i++] = text[k];
            }
            continue;
        }
        std::uint32_t word = kOps[r.Below(kOps.size())];
        word |= r.Below(4) == 0 ? static_cast<std::uint32_t>(r.Next() & 0xFFFF) : r.Below(64) * 4;
        for (int k = 0; k < 4; ++k) {
            out[i++] = static_cast<char>(word >> (8 * k));
        }
    }
}

void FillText(Random& r, std::vector<char>& out) {
    static const std::array<const char*, 16> kWords = {
        "the ",        "hero ",    "castle ", "sword ",   "you ",   "found ", "a ",  "potion ",
        "<color=red>", "</color>", "\r\n",    "Chapter ", "quest ", "gold ",  "is ", "ready "};
    std::size_t i = 0;
    while (i < out.size()) {
        const char* w = kWords[r.Below(kWords.size())];
        for (; *w && i < out.size(); ++w) {
            out[i++] = *w;
        }
    }
}

// Mostly small numbers and zeros, like level tables.
void FillTable(Random& r, std::vector<char>& out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = r.Below(3) == 0 ? static_cast<char>(r.Below(32)) : 0;
    }
}

bool WriteFile(const std::filesystem::path& path, std::uint64_t size, Kind kind, Random& r) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    while (size > 0 && file) {
        const std::size_t step =
            size < buffer.size() ? static_cast<std::size_t>(size) : buffer.size();
        buffer.resize(step);
        switch (kind) {
            case Kind::kMedia:
                for (std::size_t i = 0; i + 8 <= step; i += 8) {
                    const std::uint64_t v = r.Next();
                    std::copy_n(reinterpret_cast<const char*>(&v), 8, buffer.data() + i);
                }
                break;
            case Kind::kCode:
                FillCode(r, buffer);
                break;
            case Kind::kText:
                FillText(r, buffer);
                break;
            case Kind::kTable:
                FillTable(r, buffer);
                break;
            case Kind::kZeros:
                std::fill(buffer.begin(), buffer.end(), 0);
                break;
        }
        file.write(buffer.data(), static_cast<std::streamsize>(step));
        size -= step;
    }
    return static_cast<bool>(file);
}

}  // namespace

bool MakeGameImage(const std::string& folder, const std::string& image, std::uint64_t total) {
    namespace fs = std::filesystem;
    const fs::path root(folder);
    Random r(2026);
    struct Spec {
        const char* path;
        double share;
        Kind kind;
    };
    // About 40% media, the rest code, text, tables and padding.
    const std::vector<Spec> specs = {
        {"PSP_GAME/USRDIR/MOVIE/OPENING.PMF", 0.16, Kind::kMedia},
        {"PSP_GAME/USRDIR/MOVIE/ENDING.PMF", 0.08, Kind::kMedia},
        {"PSP_GAME/USRDIR/SOUND/BGM.AT3", 0.10, Kind::kMedia},
        {"PSP_GAME/USRDIR/SOUND/VOICE.VAG", 0.06, Kind::kMedia},
        {"PSP_GAME/SYSDIR/EBOOT.BIN", 0.08, Kind::kCode},
        {"PSP_GAME/SYSDIR/BOOT.BIN", 0.04, Kind::kCode},
        {"PSP_GAME/USRDIR/MODULE/GAME.PRX", 0.10, Kind::kCode},
        {"PSP_GAME/USRDIR/DATA/SCRIPT.TXT", 0.10, Kind::kText},
        {"PSP_GAME/USRDIR/DATA/TABLES.BIN", 0.12, Kind::kTable},
        {"PSP_GAME/USRDIR/DATA/PAD.BIN", 0.12, Kind::kZeros},
        {"PSP_GAME/SYSDIR/UPDATE/DATA.BIN", 0.04, Kind::kCode},
    };
    for (const Spec& spec : specs) {
        if (!WriteFile(root / spec.path, static_cast<std::uint64_t>(spec.share * total), spec.kind,
                       r)) {
            std::fprintf(stderr, "cannot write %s\n", spec.path);
            return false;
        }
    }
    const pid_t child = fork();
    if (child == 0) {
        execlp("xorriso", "xorriso", "-as", "mkisofs", "-quiet", "-o", image.c_str(),
               folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "xorriso failed to build the image\n");
        return false;
    }
    return true;
}

}  // namespace ostrel::bench
