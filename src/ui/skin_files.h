// What a skin folder holds, read without any window: the twenty pictures by
// name, the colour file and the description.
//
//   const std::optional<SkinColourFile> colours = ReadColourFile(folder + "/colors.txt");
//   if (colours && colours->colours[0]) { ... *colours->colours[0] is colour 1 ... }
//   label->setText(ReadDescription(folder + "/info.txt"));
//
// Colours are kept as the skin files write them: 0x00BBGGRR (blue, green and
// red bytes), or a system colour when the high byte is 0x80. Nothing here
// throws; a file that cannot be read is an empty optional or the fallback text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

struct SkinPictureFile {
    const char* holder;    // the skin store's name for it ("PNGCompresser")
    const char* fileName;  // in the skin folder ("vorn_compress.png")
    int width;             // the size it is drawn for; four times it each way is the most
    int height;
};

// In the order a skin is applied: a missing file stops the loading there.
inline constexpr std::array<SkinPictureFile, 20> kSkinPictures = {{
    {"Image1", "vorn_logo_g.png", 100, 100},
    {"Image2", "vorn_logo_d.png", 100, 100},
    {"Image3", "vorn_baniere.png", 380, 100},
    {"PNGChargerF", "vorn_open.png", 22, 22},
    {"PNGSauverF", "vorn_save.png", 22, 22},
    {"PNGChargerD", "vorn_dirs.png", 22, 22},
    {"PNGCompresser", "vorn_compress.png", 200, 74},
    {"PNGDecompresser", "vorn_decompress.png", 200, 74},
    {"PNGBatcher", "vorn_batch.png", 200, 74},
    {"PNGCompG", "vorn_compress_gris.png", 200, 74},
    {"PNGDecompG", "vorn_decompress_gris.png", 200, 74},
    {"PNGBatchG", "vorn_batch_gris.png", 200, 74},
    {"PNGStop", "vorn_stop.png", 74, 74},
    {"PNGStopG", "vorn_stop_gris.png", 74, 74},
    {"PNGPause", "vorn_pause.png", 48, 74},
    {"PNGPauseG", "vorn_pause_gris.png", 48, 74},
    {"PNGPlay", "vorn_play.png", 48, 74},
    {"PNGPlayG", "vorn_play_gris.png", 48, 74},
    {"Image19", "vorn_fond.png", 562, 440},
    {"PNGCPU", "vorn_CPU.png", 22, 22},
}};

// The row of a holder or of a file name; nullptr when there is none.
const SkinPictureFile* FindSkinPicture(std::string_view holderOrFile);

inline constexpr const char* kSkinPreviewFile = "vorn_compress.png";
inline constexpr const char* kSkinColourFile = "colors.txt";
inline constexpr const char* kSkinInfoFile = "info.txt";
inline constexpr const char* kNoSkinInformation = "No information";

// colors.txt: lines 1 to 4 are decimal numbers (left and top of the version
// label, left and top of the mail label on the banner), lines 5 to 12
// hexadecimal colours 1 to 8. Each line is read from its start and text after
// the number is ignored; a line that is missing or holds no number leaves
// its value empty, so the caller keeps what it had.
struct SkinColourFile {
    std::array<std::optional<int>, 4> positions;
    std::array<std::optional<std::uint32_t>, 8> colours;
};

// Lines are taken in pieces of at most 127 characters, so a longer line
// counts as several. A leading UTF-8 byte order mark is skipped.
SkinColourFile ParseColourFile(std::string_view text);

// Empty when the file cannot be opened.
std::optional<SkinColourFile> ReadColourFile(const std::string& path);

// The colours a skin without colors.txt gets, colour 1 first. Colours 1, 2
// and 5 are the system's button face.
const std::array<std::uint32_t, 8>& ColoursWithoutColourFile();

inline constexpr std::uint32_t kSystemColourFlag = 0x80000000u;
inline constexpr std::uint32_t kSystemButtonFace = kSystemColourFlag | 15u;

// The red, green and blue bytes of a colour that is not a system colour.
struct Rgb {
    int red;
    int green;
    int blue;
};
Rgb RgbOf(std::uint32_t colour);
bool IsSystemColour(std::uint32_t colour);

// info.txt whole, line breaks kept ("\r\n" read as "\n"); kNoSkinInformation
// when the file is missing or empty.
std::string ReadDescription(const std::string& path);

}  // namespace ostrel
