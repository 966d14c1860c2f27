// crc32 FILE [KEY]: prints the file's CRC-32 (the zlib polynomial) as eight
// upper-case hexadecimal digits. The key the program passes is accepted and
// not needed.
// crc32 --decoded FILE: the CRC-32 of the image a CSO, DAX or JSO file holds,
// decoded on every core and checked as its decoder checks it; nothing is
// written. The program compares it with the ISO's to verify a conversion.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "codec/image_crc.h"
#include "codec/tool_output.h"
#include "file_crc32.h"

namespace {

constexpr const char* kUsage =
    "Usage: crc32 FILE [KEY]\n"
    "       crc32 --decoded FILE\n";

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

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--decoded") {
        return DecodedCrc(argv[2]);
    }
    if (argc < 2 || argc > 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const ostrel::tools::Crc32Result result = ostrel::tools::FileCrc32(argv[1]);
    if (!result.ok) {
        // The reason first: the program shows this line in a narrow link.
        std::fprintf(stderr, "%s: %s\n", std::strerror(result.error), argv[1]);
        return 1;
    }
    return PrintCrc(result.crc);
}
