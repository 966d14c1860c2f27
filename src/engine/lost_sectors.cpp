#include "engine/lost_sectors.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostrel {

namespace {

constexpr std::string_view kCountMark = "; lost areas: ";
constexpr std::string_view kListMark = "Lost sectors: ";

// The line that starts with `mark` (at a line's start), without it.
std::optional<std::string_view> LineAfter(std::string_view text, std::string_view mark,
                                          bool atStart) {
    std::size_t at = 0;
    while ((at = text.find(mark, at)) != std::string_view::npos) {
        if (!atStart || at == 0 || text[at - 1] == '\n') {
            const std::size_t from = at + mark.size();
            const std::size_t end = text.find('\n', from);
            return text.substr(from, end == std::string_view::npos ? end : end - from);
        }
        at += mark.size();
    }
    return std::nullopt;
}

std::optional<uint64_t> LeadingNumber(std::string_view text, std::size_t& used) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    used = static_cast<std::size_t>(end - text.data());
    return value;
}

// The number of sectors the ranges cover; nothing unless they are ascending
// "first-last" pairs apart from each other.
std::optional<uint64_t> CoveredSectors(std::string_view ranges) {
    uint64_t covered = 0;
    std::optional<uint64_t> previous;
    while (true) {
        std::size_t used = 0;
        const auto first = LeadingNumber(ranges, used);
        if (!first || used >= ranges.size() || ranges[used] != '-') {
            return std::nullopt;
        }
        ranges.remove_prefix(used + 1);
        const auto last = LeadingNumber(ranges, used);
        if (!last || *last < *first || (previous && *first <= *previous + 1)) {
            return std::nullopt;
        }
        covered += *last - *first + 1;
        previous = last;
        ranges.remove_prefix(used);
        if (ranges.empty()) {
            return covered;
        }
        if (ranges.front() != ',') {
            return std::nullopt;
        }
        ranges.remove_prefix(1);
    }
}

}  // namespace

LostSectors LostSectorsOf(const std::string& scanReport) {
    LostSectors lost;
    const auto count = LineAfter(scanReport, kCountMark, false);
    std::size_t used = 0;
    const auto sectors = count ? LeadingNumber(*count, used) : std::nullopt;
    if (!sectors || *sectors == 0) {
        return lost;  // nothing left out
    }
    const auto list = LineAfter(scanReport, kListMark, true);
    const auto covered = list ? CoveredSectors(*list) : std::nullopt;
    if (!covered || *covered != *sectors) {
        lost.problem = "the scan report does not list every sector left out";
        return lost;
    }
    lost.ranges = std::string(*list);
    return lost;
}

}  // namespace ostrel
