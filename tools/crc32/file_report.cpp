#include "file_report.h"

#include <cstdio>
#include <vector>

namespace ostrel::tools {

namespace {

using codec::BlockFault;
using codec::ContainerCheck;
using codec::ContainerHeader;
using codec::ContainerKind;
using codec::ContainerSurvey;
using codec::IndexFault;

// A machine reader needs the summary, not every one of a ruined file's
// blocks: the lists stop here and say how many ranges there were.
constexpr std::size_t kMaxJsonRanges = 1000;

// Consecutive blocks with the same fault.
struct FaultRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::string name;  // "index-out-of-order", "short-decode"
    std::string text;
};

FaultRange RangeOf(std::uint64_t block, const std::string& name, const std::string& text) {
    return {block, block, name, text};
}

void AddRange(std::vector<FaultRange>& ranges, FaultRange range) {
    if (!ranges.empty() && ranges.back().name == range.name &&
        ranges.back().last + 1 == range.first) {
        ranges.back().last = range.last;
    } else {
        ranges.push_back(std::move(range));
    }
}

std::vector<FaultRange> IndexRanges(const ContainerSurvey& survey) {
    std::vector<FaultRange> ranges;
    for (const auto& [block, fault] : survey.faults) {
        AddRange(ranges, RangeOf(block, codec::FaultName(fault), codec::FaultText(fault)));
    }
    return ranges;
}

std::vector<FaultRange> DamageRanges(const ContainerCheck& check) {
    std::vector<FaultRange> ranges;
    for (const codec::BlockDamage& damage : check.damage) {
        if (damage.fault == BlockFault::kShortDecode) {
            AddRange(ranges, RangeOf(damage.block, "short-decode", "does not decode to its size"));
        } else {
            AddRange(ranges, RangeOf(damage.block, codec::FaultName(damage.index),
                                     codec::FaultText(damage.index)));
        }
    }
    return ranges;
}

std::string RangeLine(const FaultRange& range) {
    const std::string blocks = range.first == range.last ? "block " + std::to_string(range.first)
                                                         : "blocks " + std::to_string(range.first) +
                                                               "-" + std::to_string(range.last);
    return blocks + ": " + range.text + "\n";
}

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

double Percent(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0.0 : static_cast<double>(part) * 100.0 / static_cast<double>(whole);
}

std::string Hex(std::uint32_t crc) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(crc));
    return text;
}

std::string Number(std::uint64_t value) {
    return std::to_string(value);
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

std::string RuleLines(const ContainerSurvey& survey) {
    std::string text;
    for (const codec::RuleBreak& rule : survey.rules) {
        text += std::string(rule.fatal ? "PSP: " : "note: ") +
                codec::RuleText(rule, survey.header) + "\n";
    }
    return text;
}

std::string Verdict(const ContainerSurvey& survey) {
    return std::string("plays on a PSP: ") + (survey.PlaysOnPsp() ? "yes" : "no") + "\n";
}

std::string RangesJson(const std::vector<FaultRange>& ranges) {
    std::string json = "[";
    for (std::size_t i = 0; i < ranges.size() && i < kMaxJsonRanges; ++i) {
        json += std::string(i ? "," : "") + "{\"first\":" + Number(ranges[i].first) +
                ",\"last\":" + Number(ranges[i].last) + ",\"fault\":" + JsonString(ranges[i].name) +
                "}";
    }
    return json + "]";
}

std::string RulesJson(const ContainerSurvey& survey) {
    std::string json = "[";
    for (std::size_t i = 0; i < survey.rules.size(); ++i) {
        const codec::RuleBreak& rule = survey.rules[i];
        json += std::string(i ? "," : "") + "{\"rule\":" + JsonString(codec::RuleName(rule.rule)) +
                ",\"fatal\":" + Bool(rule.fatal) + ",\"count\":" + Number(rule.count) +
                ",\"text\":" + JsonString(codec::RuleText(rule, survey.header)) + "}";
    }
    return json + "]";
}

}  // namespace

std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string SurveyText(const std::string& path, const ContainerSurvey& survey) {
    const ContainerHeader& h = survey.header;
    const codec::BlockCounts& c = survey.counts;
    std::string text = "file: " + path + "\n";
    text += "format: " + h.format + "\n";
    text += "magic: " + h.magic + "\n";
    text += "version: " + Number(h.version) + "\n";
    text += "image size: " + Number(h.image_size) + " bytes\n";
    text += "block size: " + Number(h.block_size) + " bytes\n";
    if (h.kind == ContainerKind::kCso) {
        text += "index shift: " + Number(h.index_shift) + "\n";
    }
    text += "method: " + h.method + "\n";
    if (h.kind == ContainerKind::kJso) {
        text += std::string("block headers: ") + (h.block_headers ? "yes" : "no") + "\n";
        text += std::string("MD5: ") + (h.has_md5 ? "present" : "absent") + "\n";
    }
    if (h.kind == ContainerKind::kDax) {
        text += "NC areas: " + Number(h.nc_areas) + "\n";
    }
    text += "blocks: " + Number(c.blocks) + "\n";
    text += "compressed: " + Number(c.compressed) + " (" +
            OneDecimal(Percent(c.compressed, c.blocks)) + " %)\n";
    text += "stored: " + Number(c.stored) + "\n";
    if (h.kind == ContainerKind::kDax) {
        text += "NC: " + Number(c.nc) + "\n";
    }
    text += "file size: " + Number(h.file_size) + " bytes (" +
            OneDecimal(Percent(h.file_size, h.image_size)) + " % of the image)\n";
    text += "smallest block: " + Number(c.smallest) + " bytes\n";
    text += "largest block: " + Number(c.largest) + " bytes\n";
    const std::vector<FaultRange> ranges = IndexRanges(survey);
    if (ranges.empty()) {
        text += "index: intact\n";
    }
    for (const FaultRange& range : ranges) {
        text += "index: " + RangeLine(range);
    }
    return text + RuleLines(survey) + Verdict(survey);
}

std::string SurveyJson(const std::string& path, const ContainerSurvey& survey) {
    const ContainerHeader& h = survey.header;
    const codec::BlockCounts& c = survey.counts;
    const std::vector<FaultRange> ranges = IndexRanges(survey);
    return "{\"file\":" + JsonString(path) + ",\"format\":" + JsonString(h.format) +
           ",\"magic\":" + JsonString(h.magic) + ",\"version\":" + Number(h.version) +
           ",\"image_size\":" + Number(h.image_size) + ",\"file_size\":" + Number(h.file_size) +
           ",\"block_size\":" + Number(h.block_size) + ",\"index_shift\":" + Number(h.index_shift) +
           ",\"method\":" + JsonString(h.method) + ",\"block_headers\":" + Bool(h.block_headers) +
           ",\"md5\":" + Bool(h.has_md5) + ",\"nc_areas\":" + Number(h.nc_areas) +
           ",\"blocks\":" + Number(c.blocks) + ",\"compressed\":" + Number(c.compressed) +
           ",\"stored\":" + Number(c.stored) + ",\"nc\":" + Number(c.nc) +
           ",\"compressed_share\":" + OneDecimal(Percent(c.compressed, c.blocks)) +
           ",\"ratio\":" + OneDecimal(Percent(h.file_size, h.image_size)) +
           ",\"smallest_block\":" + Number(c.smallest) + ",\"largest_block\":" + Number(c.largest) +
           ",\"index_intact\":" + Bool(survey.Intact()) +
           ",\"index_faults\":" + RangesJson(ranges) +
           ",\"index_fault_ranges\":" + Number(ranges.size()) + ",\"rules\":" + RulesJson(survey) +
           ",\"plays_on_psp\":" + Bool(survey.PlaysOnPsp()) + "}\n";
}

std::string ErrorJson(const std::string& path, const std::string& line) {
    return "{\"file\":" + JsonString(path) + ",\"error\":" + JsonString(line) + "}\n";
}

std::string IsoText(const std::string& path, const codec::IsoIdentity& identity) {
    std::string text = "file: " + path + "\nformat: ISO\n";
    text += "image size: " + Number(identity.image_size) + " bytes\n";
    text += "volume size: " + Number(identity.volume_sectors) + " sectors (" +
            Number(identity.VolumeBytes()) + " bytes)\n";
    text += "volume: " + identity.volume + "\n";
    if (!identity.title.empty()) {
        text += "title: " + identity.title + "\n";
    }
    if (!identity.disc_id.empty()) {
        text += "disc ID: " + identity.disc_id + "\n";
    }
    if (!identity.WholeSectors()) {
        text += "cut: the size is not a whole number of 2048-byte sectors\n";
    }
    if (identity.Short()) {
        text += "cut: " + Number(identity.VolumeBytes() - identity.image_size) +
                " bytes short of the volume\n";
    }
    return text + "image: " + (identity.Whole() ? "whole" : "cut") + "\n";
}

std::string IsoJson(const std::string& path, const codec::IsoIdentity& identity) {
    return "{\"file\":" + JsonString(path) +
           ",\"format\":\"ISO\",\"image_size\":" + Number(identity.image_size) +
           ",\"volume_sectors\":" + Number(identity.volume_sectors) +
           ",\"whole_sectors\":" + Bool(identity.WholeSectors()) +
           ",\"short_of_volume\":" + Bool(identity.Short()) +
           ",\"whole\":" + Bool(identity.Whole()) + ",\"volume\":" + JsonString(identity.volume) +
           ",\"title\":" + JsonString(identity.title) +
           ",\"disc_id\":" + JsonString(identity.disc_id) + "}\n";
}

std::string CheckText(const std::string& path, const ContainerCheck& check) {
    const ContainerSurvey& survey = check.survey;
    std::string text = "file: " + path + "\n";
    text += "format: " + survey.header.format + ", " + Number(survey.counts.blocks) +
            " blocks of " + Number(survey.header.block_size) + " bytes\n";
    const std::vector<FaultRange> ranges = DamageRanges(check);
    for (const FaultRange& range : ranges) {
        text += RangeLine(range);
    }
    if (check.md5_checked) {
        text += std::string("MD5: ") +
                (check.md5_matches ? "matches the image" : "does not match the image") + "\n";
    }
    if (check.unseen > 0) {
        text += "note: " + Number(check.unseen) +
                " blocks are stored as they stand and carry no check of their own: damage "
                "inside them cannot be seen\n";
    }
    if (check.crc) {
        text += "CRC32: " + Hex(*check.crc) + "\n";
    }
    text += RuleLines(survey) + Verdict(survey);
    if (check.Intact()) {
        return text + "result: intact\n";
    }
    const std::size_t blocks = check.damage.size();
    return text + "result: damaged (" +
           (blocks > 0 ? Number(blocks) + (blocks == 1 ? " block" : " blocks") : "MD5") + ")\n";
}

std::string CheckJson(const std::string& path, const ContainerCheck& check) {
    const ContainerSurvey& survey = check.survey;
    const std::vector<FaultRange> ranges = DamageRanges(check);
    return "{\"file\":" + JsonString(path) + ",\"format\":" + JsonString(survey.header.format) +
           ",\"blocks\":" + Number(survey.counts.blocks) + ",\"intact\":" + Bool(check.Intact()) +
           ",\"damaged_blocks\":" + Number(check.damage.size()) +
           ",\"damage\":" + RangesJson(ranges) + ",\"damage_ranges\":" + Number(ranges.size()) +
           ",\"md5\":" +
           JsonString(!check.md5_checked  ? "unchecked"
                      : check.md5_matches ? "match"
                                          : "mismatch") +
           ",\"unseen_blocks\":" + Number(check.unseen) +
           ",\"crc32\":" + (check.crc ? JsonString(Hex(*check.crc)) : std::string("null")) +
           ",\"rules\":" + RulesJson(survey) + ",\"plays_on_psp\":" + Bool(survey.PlaysOnPsp()) +
           "}\n";
}

}  // namespace ostrel::tools
