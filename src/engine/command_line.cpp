#include "engine/command_line.h"

#include "common/relay_command.h"
#include "engine/decimal_scan.h"
#include "engine/formats.h"
#include "i18n/catalogue.h"
#include "platform/file_info.h"
#include "platform/paths.h"
#include "ui/dialogs.h"

namespace ostrel {

namespace {

constexpr std::string_view kOpenMarker = "\"?";
constexpr std::string_view kCloseMarker = "?\"";

std::string Marked(std::string_view path) {
    std::string text(kOpenMarker);
    text += path;
    text += kCloseMarker;
    return text;
}

// A space, then the tool's file in the tools' folder, quoted.
std::string ToolReference(std::string_view fileName) {
    return " \"third party/" + std::string(fileName) + "\"";
}

std::string RelayPrefix(int priorityPosition) {
    return "sluv " + std::to_string(PriorityClassOf(priorityPosition));
}

std::string CisoLine(const JobRequest& r) {
    const int level = r.direction == kDirectionCompress ? r.level : 0;
    return ToolReference("ciso") + " " + std::to_string(level) + " " + Marked(r.inputPath) + " " +
           Marked(r.outputPath);
}

std::string SkeldaLine(const JobRequest& r) {
    const char* verb = r.direction == kDirectionCompress ? "-com" : "-dec";
    return ToolReference("skelda") + " " + verb + " " + SkeldaOptions(r) + " " +
           Marked(r.inputPath) + " " + Marked(r.outputPath);
}

std::string DaxLine(const JobRequest& r) {
    std::string line = ToolReference("daxcr") + " ";
    if (r.direction == kDirectionCompress) {
        const ToolOptions& o = r.options;
        line += "-l" + std::to_string(r.level);
        if (o.daxNcPosition != 0) {
            line += " -a" + o.daxNcText + " ";
        }
        if (o.daxVideosInNc) {
            line += " -v ";
        }
        if (o.daxAudiosInNc) {
            line += " -s ";
        }
    } else {
        line += "-d ";
    }
    return line + " " + Marked(r.inputPath) + " " + Marked(r.outputPath);
}

std::string JisoLine(const JobRequest& r) {
    std::string line = ToolReference("jiso") + " ";
    if (r.direction == kDirectionCompress) {
        const ToolOptions& o = r.options;
        line += "-c -l " + std::to_string(r.level);
        line += " -a ";
        line += o.jisoAlgorithmPosition == 0 ? "lzo" : "zlib";
        line += " -b " + o.jisoBlockSize;
        if (o.jisoHeaderBlock) {
            line += " -B ";
        }
        line += " -t " + o.jisoThreshold;
        line += " -i " + Marked(r.inputPath);
    } else {
        line += "-d -i  " + Marked(r.inputPath);
    }
    return line + " -o " + Marked(r.outputPath);
}

std::string ArchiveLine(const JobRequest& r) {
    std::string line = " unrar ";
    if (r.archiveMode == kArchiveExtract) {
        // The entry name is closed by a closing marker so that the relay
        // cannot run it into the archive path.
        line += "e -c- -y -p- -o+ -n" + Marked(FileNameOf(r.outputPath)) + " " +
                Marked(r.inputPath) + " " + Marked(ExtractionFolder(r.outputPath));
    } else {
        line += "lb -dh -c- -y -p- " + Marked(r.inputPath);
    }
    return line;
}

}  // namespace

int PriorityClassOf(int position) {
    switch (position) {
        case 0:
            return 64;
        case 1:
            return 32;
        default:
            return 128;
    }
}

int GatedPriorityPosition(int position, bool allowHighPriority) {
    return position == 2 && !allowHighPriority ? 1 : position;
}

std::string SkeldaOptions(const JobRequest& r) {
    const ToolOptions& o = r.options;
    std::string options;
    const auto add = [&options](const std::string& option) { options += option + " "; };
    // The scan report only makes sense when the runner reads the output.
    if (!o.directMode) {
        add("-logoutput" + std::to_string(r.jobNumber) + ".out");
    }
    if (o.skeldaOptimized) {
        add("-opt");
    }
    if (o.skeldaMultithreaded) {
        add("-MT");
    }
    add("-l" + std::to_string(r.level));
    add("-t" + o.skeldaThreshold);
    if (o.skeldaVideo == SkeldaMedia::kNcArea) {
        add("-vid");
    }
    if (o.skeldaAudio == SkeldaMedia::kNcArea) {
        add("-aud");
    }
    if (o.skeldaVideo == SkeldaMedia::kNotWritten) {
        add("-rm_vid");
    }
    if (o.skeldaAudio == SkeldaMedia::kNotWritten) {
        add("-rm_aud");
    }
    if (o.skeldaUpdate == SkeldaMedia::kNotWritten) {
        add("-rm_update");
    }
    if (o.skeldaBootBin == SkeldaMedia::kNotWritten) {
        add("-rm_bootbin");
    }
    if (!o.skeldaExtensionList.empty()) {
        if (o.skeldaExtensions == SkeldaMedia::kNcArea) {
            add("-ext" + o.skeldaExtensionList);
        } else if (o.skeldaExtensions == SkeldaMedia::kNotWritten) {
            add("-rm_ext -ext" + o.skeldaExtensionList);
        }
    }
    return options;
}

std::string ExtractionFolder(const std::string& outputPath) {
    std::string folder;
    if (DirectoryExistsW(outputPath)) {
        folder = outputPath;
    } else {
        const auto slash = outputPath.rfind('/');
        folder = slash == std::string::npos ? std::string() : outputPath.substr(0, slash + 1);
    }
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string BuildCommandLine(const JobRequest& r) {
    std::string tool;
    switch (r.formatCode) {
        case kFormatCso:
            tool = r.options.useSkelda ? SkeldaLine(r) : CisoLine(r);
            break;
        case kFormatDax:
            tool = DaxLine(r);
            break;
        case kFormatJso:
            tool = JisoLine(r);
            break;
        case kFormatRar:
            tool = ArchiveLine(r);
            break;
        default:
            break;
    }
    return RelayPrefix(r.priorityPosition) + tool;
}

int CommandLineRefusal(const JobRequest& request, std::string_view line) {
    if (request.inputPath.find(kCloseMarker) != std::string::npos ||
        request.outputPath.find(kCloseMarker) != std::string::npos) {
        return kMsgMarkerInPath;
    }
    if (line.size() + 1 > kLaunchBufferSize) {
        return kMsgCommandLineTooLong;
    }
    return 0;
}

std::string MarkedPathOf(const JobRequest& request) {
    for (const std::string* path : {&request.inputPath, &request.outputPath}) {
        if (path->find(kCloseMarker) != std::string::npos) {
            return *path;
        }
    }
    return {};
}

std::string RefusalMessage(const JobRequest& request, int refusal) {
    const std::string text = CatalogueText(refusal);
    if (refusal == kMsgMarkerInPath) {
        return MarkedPathOf(request) + "\n" + text;
    }
    return text;
}

bool AcceptCommandLine(const JobRequest& request, std::string_view line) {
    const int refusal = CommandLineRefusal(request, line);
    if (refusal == 0) {
        return true;
    }
    ShowMessageBox(RefusalMessage(request, refusal), kMsgCustom, kBtnOk);
    return false;
}

RelaySplit SplitRelayLine(std::string_view line) {
    RelaySplit split;
    const auto first = line.find(' ');
    if (first == std::string_view::npos) {
        return split;
    }
    const auto second = line.find(' ', first + 1);
    const auto classEnd = second == std::string_view::npos ? line.size() : second;
    ScanDecimal(line.substr(first + 1, classEnd - first - 1), split.priorityClass);
    if (second != std::string_view::npos) {
        split.toolPart = std::string(line.substr(second + 1));
    }
    return split;
}

RelaySplit ResolveMarkers(std::string_view line) {
    RelaySplit split = SplitRelayLine(line);
    split.toolPart = ReplaceAll(std::move(split.toolPart), kOpenMarker, " \"");
    split.toolPart = ReplaceAll(std::move(split.toolPart), kCloseMarker, "\" ");
    return split;
}

std::vector<std::string> SplitToolArguments(std::string_view toolPart) {
    relay::SplitResult split = relay::SplitCommandText(toolPart);
    return split.error.empty() ? std::move(split.words) : std::vector<std::string>();
}

}  // namespace ostrel
