#include "engine/progress_parse.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/decimal_scan.h"
#include "engine/formats.h"

namespace ostrel {

namespace {

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

bool IsBreak(char c) {
    return c == '\n' || c == '\r';
}

struct Line {
    std::string_view text;
    std::size_t start = 0;
};

// The next complete line from `position`, at most `limit` characters. A line
// the data ends in is not complete yet: nothing is returned and `position`
// stays at its start.
std::optional<Line> NextLine(std::string_view captured, std::size_t& position, std::size_t limit) {
    std::size_t start = std::min(position, captured.size());
    while (start < captured.size() && IsBreak(captured[start])) {
        ++start;
    }
    // The capture is zero-terminated; what lies beyond its zero is not output yet.
    std::size_t end = start;
    while (end < captured.size() && captured[end] != '\0' && !IsBreak(captured[end]) &&
           end - start < limit) {
        ++end;
    }
    position = start;
    if (end >= captured.size() || captured[end] == '\0') {
        return std::nullopt;
    }
    // At a break, or at the first character beyond the limit, which then
    // begins the next line.
    position = end;
    return Line{captured.substr(start, end - start), start};
}

// The line's text from character `column` (counted from 1); empty beyond its end.
std::string_view From(std::string_view line, std::size_t column) {
    return column - 1 < line.size() ? line.substr(column - 1) : std::string_view();
}

bool HasAt(std::string_view line, std::size_t column, std::string_view word) {
    return From(line, column).starts_with(word);
}

bool Contains(std::string_view line, std::string_view word) {
    return line.find(word) != std::string_view::npos;
}

// The relay's first line: the tool's process id from its third character on.
ParseOutcome ReadToolPid(std::string_view line, ParseState& state) {
    ScanDecimal(From(line, 3), state.toolPid);
    return ParseOutcome::kToolPid;
}

ParseOutcome CompressCso(std::string_view line, ParseState& state) {
    if (HasAt(line, 2, "omp")) {
        if (!HasAt(line, 13, "%")) {
            return ParseOutcome::kIgnored;
        }
        ScanDecimal(From(line, 10), state.percent);
        ScanDecimal(From(line, 28), state.ratio);
        return ParseOutcome::kProgress;
    }
    if (HasAt(line, 3, "Scanning")) {
        return ParseOutcome::kScanStart;
    }
    if (HasAt(line, 8, "file")) {
        return ParseOutcome::kScanEnd;
    }
    return ParseOutcome::kIgnored;
}

ParseOutcome CompressDax(std::string_view line, ParseState& state) {
    if (line.starts_with("Scanning")) {
        state.phase = kPhaseScan;
        state.text = "Scanning medias...\n";
        return ParseOutcome::kIgnored;
    }
    if (Contains(line, "forced")) {
        state.phase = std::max(state.phase, kPhaseForced);
        state.text = std::string(line.substr(0, line.find('m')));
        return ParseOutcome::kIgnored;
    }
    if (line.starts_with("Analyzing")) {
        state.phase = std::max(state.phase, kPhaseAnalyzing);
    } else {
        if (Contains(line, "Numbers of NC")) {
            state.phase = std::max(state.phase, kPhaseNcCount);
            const auto colon = line.find(':');
            state.text = colon == std::string_view::npos
                             ? std::string()
                             : std::string(From(line, colon + 3).substr(0, 4));
            return ParseOutcome::kIgnored;
        }
        if (line.starts_with("Compressing") && state.phase > kPhaseAnalyzing &&
            state.phase < kPhaseCompressing) {
            state.phase = kPhaseCompressing;
        }
    }
    const auto percentSign = line.find('%');
    if (percentSign == std::string_view::npos) {
        return ParseOutcome::kIgnored;
    }
    if (Contains(line, "Report")) {
        const auto paren = line.find('(');
        if (paren == std::string_view::npos || paren > percentSign) {
            return ParseOutcome::kIgnored;
        }
        return ScanDecimal(line.substr(paren + 1, percentSign - paren - 1), state.ratio)
                   ? ParseOutcome::kProgress
                   : ParseOutcome::kIgnored;
    }
    const std::size_t digits = std::min<std::size_t>(percentSign, 3);
    int percent = state.percent;
    if (!ScanDecimal(line.substr(percentSign - digits, digits), percent)) {
        return ParseOutcome::kIgnored;
    }
    state.ratio = kRatioNone;
    // The two passes share one gauge: the first fills its lower half.
    if (state.phase == kPhaseAnalyzing || state.phase == kPhaseAnalyzing + 1) {
        percent /= 2;
    } else if (state.phase == kPhaseCompressing || state.phase == kPhaseCompressing + 1) {
        percent = percent / 2 + 50;
    }
    state.percent = percent;
    return ParseOutcome::kProgress;
}

ParseOutcome CompressJso(std::string_view line, ParseState& state) {
    if (!line.starts_with("Compress  ")) {
        return ParseOutcome::kIgnored;
    }
    ScanDecimal(From(line, 11), state.percent);
    ScanDecimal(From(line, 42), state.ratio);
    return ParseOutcome::kProgress;
}

ParseOutcome DecompressLine(int formatCode, std::string_view line, ParseState& state) {
    const auto space = line.find(' ');
    switch (formatCode) {
        case kFormatCso: {
            if (!Contains(line, "decompress")) {
                return ParseOutcome::kIgnored;
            }
            if (space != std::string_view::npos) {
                const auto percentSign = line.find('%');
                const auto end = percentSign == std::string_view::npos ? line.size() : percentSign;
                if (end > space) {
                    ScanDecimal(line.substr(space, end - space), state.percent);
                }
            }
            return ParseOutcome::kProgress;
        }
        case kFormatDax:
            if (!Contains(line, "%")) {
                return ParseOutcome::kIgnored;
            }
            return ScanDecimal(line.substr(0, line.size() - 1), state.percent)
                       ? ParseOutcome::kProgress
                       : ParseOutcome::kIgnored;
        case kFormatJso:
            if (!Contains(line, "%") || space == std::string_view::npos) {
                return ParseOutcome::kIgnored;
            }
            return ScanDecimal(line.substr(space), state.percent) ? ParseOutcome::kProgress
                                                                  : ParseOutcome::kIgnored;
        default:
            return ParseOutcome::kIgnored;
    }
}

}  // namespace

ParseOutcome ParseCompressLine(int formatCode, std::string_view captured, std::size_t& position,
                               ParseState& state) {
    const auto line = NextLine(captured, position, kCompressLineLimit);
    if (!line) {
        return ParseOutcome::kNoLine;
    }
    if (line->start == 0) {
        return ReadToolPid(line->text, state);
    }
    switch (formatCode) {
        case kFormatCso:
            return CompressCso(line->text, state);
        case kFormatDax:
            return CompressDax(line->text, state);
        case kFormatJso:
            return CompressJso(line->text, state);
        default:
            return ParseOutcome::kIgnored;
    }
}

ParseOutcome ParseDecompressLine(int formatCode, std::string_view captured, std::size_t& position,
                                 ParseState& state) {
    const auto line = NextLine(captured, position, kNoLimit);
    if (!line) {
        return ParseOutcome::kNoLine;
    }
    if (line->start == 0) {
        return ReadToolPid(line->text, state);
    }
    return DecompressLine(formatCode, line->text, state);
}

ParseOutcome ParseArchiveLine(std::string_view captured, std::size_t& position, ParseState& state) {
    const auto line = NextLine(captured, position, kNoLimit);
    if (!line) {
        return ParseOutcome::kNoLine;
    }
    state.text = std::string(line->text);
    return ParseOutcome::kArchiveLine;
}

ParseOutcome ParseNextLine(int formatCode, int direction, std::string_view captured,
                           std::size_t& position, ParseState& state) {
    if (formatCode == kFormatRar) {
        return ParseArchiveLine(captured, position, state);
    }
    if (direction == kDirectionCompress) {
        return ParseCompressLine(formatCode, captured, position, state);
    }
    return ParseDecompressLine(formatCode, captured, position, state);
}

}  // namespace ostrel
