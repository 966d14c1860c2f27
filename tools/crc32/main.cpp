// crc32 FILE [KEY]: prints the file's CRC-32 (the zlib polynomial) as eight
// upper-case hexadecimal digits. The key the program passes is accepted and
// not needed.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "file_crc32.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("Usage: crc32 FILE [KEY]\n", stderr);
        return 2;
    }
    const ostrel::tools::Crc32Result result = ostrel::tools::FileCrc32(argv[1]);
    if (!result.ok) {
        // The reason first: the program shows this line in a narrow link.
        std::fprintf(stderr, "%s: %s\n", std::strerror(result.error), argv[1]);
        return 1;
    }
    std::printf("%08X\n", static_cast<unsigned>(result.crc));
    return std::fflush(stdout) == 0 ? 0 : 1;
}
