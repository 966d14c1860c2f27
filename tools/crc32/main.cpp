// crc32 FILE [KEY]: prints the file's CRC-32 (the zlib polynomial) as eight
// upper-case hexadecimal digits. The key the program passes is accepted and
// not needed.
// crc32 --decoded FILE: the CRC-32 of the image a CSO, DAX or JSO file holds,
// decoded on every core and checked as its decoder checks it; nothing is
// written. The program compares it with the ISO's to verify a conversion.
// crc32 --info [--json] FILE: what a CSO, DAX or JSO holds (header, block
// counts, index faults) and the PSP firmware's rules it breaks, ending with
// "plays on a PSP: yes" or "no"; for an ISO its volume, title and disc ID,
// and whether the file is cut short of its volume or of whole sectors.
// Exit 0 when the file was read whole, 1 when it is damaged, cut or
// unreadable. With --json a failure is an object with an "error" field.
// crc32 --check [--json] FILE: every block decoded on every core, every
// fault named with its block, the image's CRC-32; exit 0 only when intact.
// crc32 --zeroed RANGES FILE: the file's CRC-32 with the 2048-byte sectors
// of RANGES ("120-149,300-301") read as zeros: what a conversion that did
// not write those sectors must decode to.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/codec_error.h"
#include "codec/container_check.h"
#include "codec/container_survey.h"
#include "codec/file_io.h"
#include "codec/image_crc.h"
#include "codec/iso_identity.h"
#include "codec/tool_output.h"
#include "file_crc32.h"
#include "file_report.h"

namespace {

constexpr const char* kUsage =
    "Usage: crc32 FILE [KEY]\n"
    "       crc32 --decoded FILE\n"
    "       crc32 --info [--json] FILE\n"
    "       crc32 --check [--json] FILE\n"
    "       crc32 --zeroed RANGES FILE\n";

int PrintCrc(std::uint32_t crc) {
    std::printf("%08X\n", static_cast<unsigned>(crc));
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int DecodedCrc(const char* path) {
    ostrel::codec::DecodeOptions options;
    options.cancel = ostrel::codec::InstallStopSignals();
    try {
        return PrintCrc(ostrel::codec::DecodedImageCrc32(path, options));
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "Cannot decode %s: out of memory\n", path);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Cannot decode %s: %s\n", path, error.what());
    }
    return 1;
}

int Print(const std::string& text, int exit_code) {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 ? exit_code : 1;
}

// Runs `work`, turning a failure into the one line the other modes print;
// with `json` that line is the error of an object a program can read.
template <typename Work>
int Guarded(const char* path, bool json, Work work) {
    std::string reason;
    try {
        return work();
    } catch (const std::bad_alloc&) {
        reason = "out of memory";
    } catch (const std::exception& error) {
        reason = error.what();
    }
    const std::string line = std::string("Cannot read ") + path + ": " + reason;
    if (json) {
        Print(ostrel::tools::ErrorJson(path, line), 1);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    return 1;
}

int Info(const char* path, bool json) {
    return Guarded(path, json, [&] {
        if (ostrel::codec::ContainerKindOf(path) == ostrel::codec::ContainerKind::kNone) {
            const ostrel::codec::IsoIdentity identity = ostrel::codec::ReadIsoIdentity(path);
            if (!identity.is_iso) {
                throw ostrel::codec::CodecError("not a CSO, DAX, JSO or ISO file");
            }
            return Print(json ? ostrel::tools::IsoJson(path, identity)
                              : ostrel::tools::IsoText(path, identity),
                         identity.Whole() ? 0 : 1);
        }
        const ostrel::codec::InputFile input(path);
        const ostrel::codec::ContainerSurvey survey = ostrel::codec::SurveyContainer(input);
        return Print(json ? ostrel::tools::SurveyJson(path, survey)
                          : ostrel::tools::SurveyText(path, survey),
                     survey.Intact() ? 0 : 1);
    });
}

int Check(const char* path, bool json) {
    ostrel::codec::DecodeOptions options;
    options.cancel = ostrel::codec::InstallStopSignals();
    return Guarded(path, json, [&] {
        const ostrel::codec::ContainerCheck check = ostrel::codec::CheckContainer(path, options);
        return Print(
            json ? ostrel::tools::CheckJson(path, check) : ostrel::tools::CheckText(path, check),
            check.Intact() ? 0 : 1);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--decoded") {
        return DecodedCrc(argv[2]);
    }
    const std::string_view mode = argc >= 3 ? argv[1] : "";
    if (mode == "--info" || mode == "--check") {
        const bool json = argc == 4 && std::string_view(argv[2]) == "--json";
        if (argc == 3 || json) {
            return mode == "--info" ? Info(argv[argc - 1], json) : Check(argv[argc - 1], json);
        }
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::optional<std::vector<ostrel::tools::SectorRange>> zeroed;
    if (argc == 4 && std::string_view(argv[1]) == "--zeroed") {
        zeroed = ostrel::tools::ParseSectorRanges(argv[2]);
        if (!zeroed) {
            std::fprintf(stderr, "Bad sector ranges: %s\n", argv[2]);
            return 2;
        }
    } else if (argc < 2 || argc > 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* path = zeroed ? argv[3] : argv[1];
    const ostrel::tools::Crc32Result result =
        zeroed ? ostrel::tools::FileCrc32(path, *zeroed) : ostrel::tools::FileCrc32(path);
    if (!result.ok) {
        // The reason first: the program shows this line in a narrow link.
        std::fprintf(stderr, "%s: %s\n",
                     result.notRegular ? "Not a regular file" : std::strerror(result.error), path);
        return 1;
    }
    return PrintCrc(result.crc);
}
