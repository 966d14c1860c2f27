// The command line of every job: built from what the pages read off their
// controls, checked before anything runs, and taken apart again by the runner.
//
// A line is "sluv " + priority class + the tool part, for example
//   sluv 32 "third party/ciso" 9 "?/in/game.iso?" "?/out/game.cso?"
// Paths are wrapped in markers ("? opens, ?" closes) that the relay turns into
// single arguments. The runner starts the relay with
//   argv = {sluv path, SplitRelayLine(line).priorityClass, .toolPart}
// and, in direct mode, runs SplitToolArguments(toolPart) itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/messages.h"

namespace ostrel {

// Combo position to priority class: 0 idle (64), 1 normal (32), else high (128).
int PriorityClassOf(int position);

// The position a job may start at: high (2) falls back to normal (1) unless the
// options allow high priority. The pages write the result back to their combo.
int GatedPriorityPosition(int position, bool allowHighPriority);

// What Skelda does with one kind of file of the image.
enum class SkeldaMedia {
    kCompress,    // compressed like the rest (default)
    kNcArea,      // stored uncompressed
    kNotWritten,  // left out of the output
};

// Every option of the Options page a command line can take, with the
// defaults of a fresh start.
struct ToolOptions {
    bool useSkelda = false;   // RB_Options_Skelda rather than RB_Options_Ciso
    bool directMode = false;  // CB_Options_Redirection: the output is not captured

    // Skelda
    std::string skeldaThreshold = "99";                     // CB_Options_Ciso_Seuil text
    bool skeldaOptimized = true;                            // CB_Options_Ciso_Opt
    bool skeldaMultithreaded = false;                       // CB_Options_Ciso_MT
    SkeldaMedia skeldaVideo = SkeldaMedia::kCompress;       // RB_Options_1/2/3
    SkeldaMedia skeldaAudio = SkeldaMedia::kCompress;       // RB_Options_4/5/6
    SkeldaMedia skeldaUpdate = SkeldaMedia::kCompress;      // RB_Options_10/11/12
    SkeldaMedia skeldaBootBin = SkeldaMedia::kCompress;     // RB_Options_13/14/15
    SkeldaMedia skeldaExtensions = SkeldaMedia::kCompress;  // RB_Options_7/8/9
    std::string skeldaExtensionList;                        // E_Options_Ciso_Ext, ".ABC.DEF"

    // daxcr
    int daxNcPosition = 0;       // CB_Options_DAX_NC position; 0 is "Ignored"
    std::string daxNcText;       // its text ("512" .. "8192")
    bool daxVideosInNc = false;  // CB_Options_DAX_Vid
    bool daxAudiosInNc = false;  // CB_Options_DAX_Aud

    // jiso
    int jisoAlgorithmPosition = 0;       // CB_Options_JISO_Algo: 0 "LZO", else "ZLIB"
    std::string jisoBlockSize = "2048";  // CB_Options_JISO_Blocs text
    bool jisoHeaderBlock = false;        // CB_Options_JISO_Header
    std::string jisoThreshold = "1.0";   // CB_Options_JISO_Seuil text
};

// One job as the page or the batch scheduler describes it.
struct JobRequest {
    int priorityPosition = 1;  // the priority combo's position, already gated
    // The level spin's value. ciso always gets 0 when decompressing; Skelda
    // gets this value in both directions (a batch decompression passes 0).
    int level = 9;
    std::string inputPath;   // for an archive job, the archive
    std::string outputPath;  // for an extraction, the file to produce
    int formatCode = -1;     // a FormatCode: 11, 22, 33, 44
    int direction = 1;       // a Direction: 1 compress, 2 decompress
    int archiveMode = -1;    // an ArchiveMode: 144 list, 244 extract (format 44 only)
    int jobNumber = 0;       // names Skelda's scan report "output<N>.out"
    ToolOptions options;
};

// The whole line, relay prefix included. Values go in as they are.
std::string BuildCommandLine(const JobRequest& request);

// Skelda's switches in their order, each followed by one space.
std::string SkeldaOptions(const JobRequest& request);

// Where an extraction writes: the output path itself when it is an existing
// folder, else its folder part; always ending with "/" (empty stays empty).
std::string ExtractionFolder(const std::string& outputPath);

// The launch buffer holds 2048 bytes, the terminating zero included.
inline constexpr std::size_t kLaunchBufferSize = 2048;

// Catalogue slots of the two refusals.
inline constexpr int kMsgCommandLineTooLong = Msg::kCommandLineTooLong;
inline constexpr int kMsgMarkerInPath = Msg::kMarkerInPath;

// 0 when the line may run; else the catalogue slot that says why not: a path
// holding a closing marker (it would split into several arguments), or a line
// that does not fit the launch buffer.
int CommandLineRefusal(const JobRequest& request, std::string_view line);

// The path of the request that holds a closing marker (the input first);
// empty when neither does.
std::string MarkedPathOf(const JobRequest& request);

// The refusal's text for the message box (the offending path first when there is one).
std::string RefusalMessage(const JobRequest& request, int refusal);

// Checks the line; when refused shows the reason in the program's message box
// and returns false. Nothing may run then.
bool AcceptCommandLine(const JobRequest& request, std::string_view line);

// The line cut where the relay's part ends: "sluv 32 rest" -> {32, "rest"}.
// The number is read like the runtime's scan (0 when there is none).
struct RelaySplit {
    int priorityClass = 0;
    std::string toolPart;
};
RelaySplit SplitRelayLine(std::string_view line);

// Direct mode's text of the line: the relay part dropped, every opening marker
// turned into a space and a quote, then every closing marker into a quote and
// a space.
RelaySplit ResolveMarkers(std::string_view line);

// The tool part as arguments, split exactly as the relay splits it: words at
// spaces, a "quoted" piece without its quotes, a marked path verbatim up to the
// next closing marker; pieces that touch form one argument (-n"?x?" is "-nx").
// Empty when a marker or quote is left open.
std::vector<std::string> SplitToolArguments(std::string_view toolPart);

}  // namespace ostrel
