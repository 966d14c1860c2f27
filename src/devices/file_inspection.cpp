#include "devices/file_inspection.h"

#include <unistd.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "devices/crc32_check.h"
#include "engine/size_format.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/captured_run.h"
#include "platform/file_info.h"

namespace ostrel {

namespace {

// A ruined file's answer names up to a thousand fault ranges: well within.
constexpr std::size_t kAnswerCapacity = 1 << 20;
// The facts' lines in the catalogue's list of names.
enum FactLine {
    kFormat,
    kVersion,
    kImageSize,
    kBlockSize,
    kIndexShift,
    kMethod,
    kBlockHeaders,
    kMd5,
    kNcAreas,
    kBlocks,
    kCompressed,
    kStored,
    kNc,
    kFileSize,
    kSmallest,
    kLargest,
    kIndex,
    kVolume,
    kTitle,
    kDiscId,
};
// The rules' lines in the catalogue's list, by the tool's names.
const char* const kRuleNames[] = {"image-size",       "cso-block-size",   "nc-areas",
                                  "full-size-frames", "zlib-header",      "block-headers",
                                  "short-last-block", "emulator-cso-only"};
const char* const kFaultNames[] = {
    "index-truncated", "index-before-data",    "index-out-of-order", "index-past-the-end",
    "index-too-large", "nc-area-beyond-image", "short-decode"};

std::string LastLine(std::string_view text) {
    const std::size_t end = text.find_last_not_of("\r\n");
    if (end == std::string_view::npos) {
        return {};
    }
    const std::size_t start = text.find_last_of("\r\n", end);
    const std::size_t from = start == std::string_view::npos ? 0 : start + 1;
    return std::string(text.substr(from, end - from + 1));
}

QJsonObject ObjectOf(std::string_view output, std::string* error) {
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(output.data(), static_cast<qsizetype>(output.size())), &parse);
    if (!document.isObject()) {
        *error = LastLine(output);
        if (error->empty()) {
            *error = "crc32 gave no answer";
        }
    }
    // A file crc32 could not read comes as an object naming the error.
    if (const QJsonValue failure = document.object()["error"]; failure.isString()) {
        *error = failure.toString().toStdString();
        return {};
    }
    return document.object();
}

std::uint64_t Count(const QJsonObject& object, const char* key) {
    return static_cast<std::uint64_t>(std::max(0.0, object[key].toDouble()));
}

std::string Text(const QJsonObject& object, const char* key) {
    return object[key].toString().toStdString();
}

std::vector<FileRule> RulesOf(const QJsonValue& value) {
    std::vector<FileRule> rules;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject rule = item.toObject();
        rules.push_back({Text(rule, "rule"), rule["fatal"].toBool(), Count(rule, "count")});
    }
    return rules;
}

std::vector<FaultRange> RangesOf(const QJsonValue& value) {
    std::vector<FaultRange> ranges;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject range = item.toObject();
        ranges.push_back({Count(range, "first"), Count(range, "last"), Text(range, "fault")});
    }
    return ranges;
}

template <std::size_t N>
int LineOf(const char* const (&names)[N], const std::string& name) {
    const auto found = std::find(std::begin(names), std::end(names), name);
    return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

std::string Name(FactLine line) {
    return LineField(CatalogueText(Msg::kFactNames), line);
}

std::string YesNo(bool yes) {
    return ListField(CatalogueText(Msg::kButtonCaptions), yes ? 0 : 1);
}

std::string Bytes(std::uint64_t bytes) {
    return std::to_string(bytes) + CatalogueText(Msg::kBytesOpen) +
           FormatSize(static_cast<int64_t>(bytes)) + ")";
}

std::string Percent(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", value);
    return text;
}

std::string FaultLine(const FaultRange& range) {
    const std::string blocks = range.first == range.last
                                   ? std::to_string(range.first)
                                   : std::to_string(range.first) + "-" + std::to_string(range.last);
    const int line = LineOf(kFaultNames, range.fault);
    return ReplaceMark(CatalogueText(Msg::kBlockAt), "%s", blocks) +
           (line < 0 ? range.fault : LineField(CatalogueText(Msg::kBlockFaults), line));
}

}  // namespace

std::vector<std::string> InfoCommandLine(const std::string& tool, const std::string& path) {
    return {tool, "--info", "--json", path};
}

std::vector<std::string> CheckCommandLine(const std::string& tool, const std::string& path) {
    return {tool, "--check", "--json", path};
}

FileFacts ParseFileFacts(std::string_view output) {
    FileFacts facts;
    const QJsonObject o = ObjectOf(output, &facts.error);
    if (o.isEmpty()) {
        return facts;
    }
    facts.read = true;
    facts.format = Text(o, "format");
    facts.magic = Text(o, "magic");
    facts.version = static_cast<unsigned>(Count(o, "version"));
    facts.imageSize = Count(o, "image_size");
    facts.fileSize = Count(o, "file_size");
    facts.blockSize = Count(o, "block_size");
    facts.indexShift = static_cast<unsigned>(Count(o, "index_shift"));
    facts.method = Text(o, "method");
    facts.blockHeaders = o["block_headers"].toBool();
    facts.md5 = o["md5"].toBool();
    facts.ncAreas = Count(o, "nc_areas");
    facts.blocks = Count(o, "blocks");
    facts.compressed = Count(o, "compressed");
    facts.stored = Count(o, "stored");
    facts.nc = Count(o, "nc");
    facts.compressedShare = o["compressed_share"].toDouble();
    facts.ratio = o["ratio"].toDouble();
    facts.smallest = Count(o, "smallest_block");
    facts.largest = Count(o, "largest_block");
    facts.indexIntact = o["index_intact"].toBool(true);
    facts.indexFaults = RangesOf(o["index_faults"]);
    facts.rules = RulesOf(o["rules"]);
    facts.playsOnPsp = o["plays_on_psp"].toBool();
    facts.volume = Text(o, "volume");
    facts.title = Text(o, "title");
    facts.discId = Text(o, "disc_id");
    return facts;
}

CheckOutcome ParseCheckOutcome(std::string_view output) {
    CheckOutcome outcome;
    const QJsonObject o = ObjectOf(output, &outcome.error);
    if (o.isEmpty()) {
        return outcome;
    }
    outcome.ran = true;
    outcome.intact = o["intact"].toBool();
    outcome.crc = Text(o, "crc32");
    outcome.damagedBlocks = Count(o, "damaged_blocks");
    outcome.damage = RangesOf(o["damage"]);
    outcome.md5 = Text(o, "md5");
    outcome.unseen = Count(o, "unseen_blocks");
    outcome.rules = RulesOf(o["rules"]);
    outcome.playsOnPsp = o["plays_on_psp"].toBool();
    return outcome;
}

FileFacts ReadFileFacts(const std::string& tool, const std::string& path) {
    const std::vector<std::string> argv = InfoCommandLine(tool, path);
    const CaptureResult run = RunAndCapture(argv, kAnswerCapacity);
    if (!run.started) {
        FileFacts facts;
        facts.error = ReplaceMark(CatalogueText(Msg::kToolMissing), "%s", tool);
        return facts;
    }
    return ParseFileFacts(run.output);
}

FileCheck::FileCheck(std::string tool, std::string path, Progress progress, Done done)
    : tool_(std::move(tool)),
      progress_(std::move(progress)),
      done_(std::move(done)),
      run_(
          CheckCommandLine(tool_, path), path, kAnswerCapacity,
          [this](int percent) {
              if (percent >= 0) {
                  progress_(percent);
              }
          },
          [this](const CaptureResult& run) {
              CheckOutcome outcome;
              if (run.started) {
                  outcome = ParseCheckOutcome(run.output);
              } else {
                  outcome.error = ReplaceMark(CatalogueText(Msg::kToolMissing), "%s", tool_);
              }
              done_(outcome);
          }) {}

FileCheck::~FileCheck() = default;

FactTexts FactLines(const FileFacts& facts) {
    FactTexts texts;
    const auto add = [&texts](FactLine line, const std::string& value) {
        texts.names += (texts.names.empty() ? "" : "\n") + Name(line);
        texts.values += (texts.values.empty() ? " : " : "\n : ") + value;
    };
    add(kFormat, facts.format);
    if (facts.format == "ISO") {
        add(kImageSize, Bytes(facts.imageSize));
        add(kVolume, facts.volume);
        if (!facts.title.empty()) {
            add(kTitle, facts.title);
        }
        if (!facts.discId.empty()) {
            add(kDiscId, facts.discId);
        }
        return texts;
    }
    add(kVersion, facts.magic + " " + std::to_string(facts.version));
    add(kImageSize, Bytes(facts.imageSize));
    add(kBlockSize, std::to_string(facts.blockSize));
    if (facts.format == "CSO") {
        add(kIndexShift, std::to_string(facts.indexShift));
    }
    add(kMethod, facts.method);
    if (facts.format == "JSO") {
        add(kBlockHeaders, YesNo(facts.blockHeaders));
        add(kMd5, YesNo(facts.md5));
    }
    if (facts.format == "DAX") {
        add(kNcAreas, std::to_string(facts.ncAreas));
    }
    add(kBlocks, std::to_string(facts.blocks));
    add(kCompressed,
        std::to_string(facts.compressed) + " (" + Percent(facts.compressedShare) + ")");
    add(kStored, std::to_string(facts.stored));
    if (facts.format == "DAX") {
        add(kNc, std::to_string(facts.nc));
    }
    add(kFileSize, Bytes(facts.fileSize) + ", " + Percent(facts.ratio));
    add(kSmallest, std::to_string(facts.smallest));
    add(kLargest, std::to_string(facts.largest));
    if (facts.indexIntact) {
        add(kIndex, CatalogueText(Msg::kIntact));
    } else {
        add(kIndex, CatalogueText(Msg::kDamaged));
        if (!facts.indexFaults.empty()) {
            texts.names += "\n";
            texts.values += "\n   " + FaultLine(facts.indexFaults.front());
        }
    }
    return texts;
}

std::string VerdictText(bool plays) {
    return CatalogueText(plays ? Msg::kPlaysOnPspYes : Msg::kPlaysOnPspNo);
}

std::vector<std::string> RuleTexts(const std::vector<FileRule>& rules, const FileFacts& facts) {
    std::vector<std::string> lines;
    for (const bool fatal : {true, false}) {
        for (const FileRule& rule : rules) {
            const int line = LineOf(kRuleNames, rule.name);
            if (rule.fatal != fatal || line < 0) {
                continue;
            }
            std::string value = std::to_string(rule.count);
            if (rule.name == "image-size") {
                value = std::to_string(facts.imageSize);
            } else if (rule.name == "cso-block-size") {
                value = std::to_string(facts.blockSize);
            }
            lines.push_back(
                ReplaceMark(LineField(CatalogueText(Msg::kPspRules), line), "%s", value));
        }
    }
    return lines;
}

FactTexts VerdictResultLines(const FileFacts& facts) {
    FactTexts lines;
    if (!facts.IsContainer()) {
        return lines;
    }
    lines.names = "\n" + CatalogueText(Msg::kPlaysOnPsp);
    lines.values = "\n : " + YesNo(facts.playsOnPsp);
    std::vector<FileRule> fatal;
    std::copy_if(facts.rules.begin(), facts.rules.end(), std::back_inserter(fatal),
                 [](const FileRule& rule) { return rule.fatal; });
    for (const std::string& rule : RuleTexts(fatal, facts)) {
        lines.names += "\n";
        lines.values += "\n   " + rule;
    }
    return lines;
}

std::vector<std::string> CheckTexts(const CheckOutcome& outcome) {
    if (outcome.stopped) {
        return {CatalogueText(Msg::kCheckStopped)};
    }
    if (!outcome.ran) {
        return {ReplaceMark(CatalogueText(Msg::kCheckFailed), "%s", outcome.error)};
    }
    std::vector<std::string> lines;
    if (outcome.intact) {
        lines.push_back(ReplaceMark(CatalogueText(Msg::kCheckIntact), "%s", outcome.crc));
    } else if (outcome.damagedBlocks > 0) {
        lines.push_back(ReplaceMark(CatalogueText(Msg::kCheckDamaged), "%s",
                                    std::to_string(outcome.damagedBlocks)));
    }
    if (outcome.md5 == "mismatch") {
        lines.push_back(CatalogueText(Msg::kCheckMd5));
    }
    // The first few places are enough to judge by; the tool lists them all.
    constexpr std::size_t kShownRanges = 4;
    for (std::size_t i = 0; i < outcome.damage.size() && i < kShownRanges; ++i) {
        lines.push_back("   " + FaultLine(outcome.damage[i]));
    }
    if (outcome.damage.size() > kShownRanges) {
        lines.push_back("   ...");
    }
    if (outcome.unseen > 0) {
        lines.push_back(
            ReplaceMark(CatalogueText(Msg::kCheckUnseen), "%s", std::to_string(outcome.unseen)));
    }
    return lines;
}

}  // namespace ostrel
