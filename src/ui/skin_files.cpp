#include "ui/skin_files.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <vector>

namespace ostrel {

namespace {

// A line longer than this is read as several lines.
constexpr size_t kLinePiece = 127;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}

// The lines as a reader of at most kLinePiece characters at a time sees them.
std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const size_t feed = text.find('\n');
        const size_t lineLength = feed == std::string_view::npos ? text.size() : feed + 1;
        const size_t take = std::min(lineLength, kLinePiece);
        pieces.push_back(text.substr(0, take));
        text.remove_prefix(take);
    }
    return pieces;
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' ||
            text.front() == '\n' || text.front() == '\v' || text.front() == '\f')) {
        text.remove_prefix(1);
    }
    return text;
}

// A decimal number at the start of the line, after blanks, with an optional sign.
std::optional<int> LeadingDecimal(std::string_view line) {
    line = SkipBlanks(line);
    if (!line.empty() && line.front() == '+') {
        line.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end == line.data()) {
        return std::nullopt;
    }
    return value;
}

// A hexadecimal number at the start of the line, after blanks, with an
// optional "0x"; a number wider than 32 bits is no colour.
std::optional<std::uint32_t> LeadingHex(std::string_view line) {
    line = SkipBlanks(line);
    if (line.size() > 2 && line[0] == '0' && (line[1] == 'x' || line[1] == 'X')) {
        line.remove_prefix(2);
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value, 16);
    if (error != std::errc() || end == line.data()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

const SkinPictureFile* FindSkinPicture(std::string_view holderOrFile) {
    for (const SkinPictureFile& picture : kSkinPictures) {
        if (holderOrFile == picture.holder || holderOrFile == picture.fileName) {
            return &picture;
        }
    }
    return nullptr;
}

SkinColourFile ParseColourFile(std::string_view text) {
    SkinColourFile file;
    const std::vector<std::string_view> lines = Pieces(WithoutByteOrderMark(text));
    for (size_t i = 0; i < lines.size() && i < 12; ++i) {
        if (i < 4) {
            file.positions[i] = LeadingDecimal(lines[i]);
        } else {
            file.colours[i - 4] = LeadingHex(lines[i]);
        }
    }
    return file;
}

std::optional<SkinColourFile> ReadColourFile(const std::string& path) {
    const std::optional<std::string> text = ReadWhole(path);
    if (!text) {
        return std::nullopt;
    }
    return ParseColourFile(*text);
}

const std::array<std::uint32_t, 8>& ColoursWithoutColourFile() {
    static const std::array<std::uint32_t, 8> colours = {
        kSystemButtonFace, kSystemButtonFace, 0x00FFFF,  0xF0CAA6,
        kSystemButtonFace, 0xFFFFFF,          0x000000u, 0xFFFFFF,
    };
    return colours;
}

bool IsSystemColour(std::uint32_t colour) {
    return (colour & 0xFF000000u) == kSystemColourFlag;
}

Rgb RgbOf(std::uint32_t colour) {
    return {static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
            static_cast<int>((colour >> 16) & 0xFFu)};
}

std::string ReadDescription(const std::string& path) {
    const std::optional<std::string> text = ReadWhole(path);
    if (!text || text->empty()) {
        return kNoSkinInformation;
    }
    std::string description;
    description.reserve(text->size());
    const std::string_view body = WithoutByteOrderMark(*text);
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n') {
            continue;
        }
        description += body[i];
    }
    return description.empty() ? std::string(kNoSkinInformation) : description;
}

}  // namespace ostrel
