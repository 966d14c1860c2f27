#include "output.h"

#include <cstdio>

namespace ostrel::unrar {

void PrintLine(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void PrintError(std::string_view text) {
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void PrintProgress(int percent) {
    std::fprintf(stdout, "%3d%%\r", percent);
    std::fflush(stdout);
}

}  // namespace ostrel::unrar
