// A file given on the command line ("ostrel FILE", as a file manager starts
// the program for an image): which page takes it.
#pragma once

#include <string_view>

namespace ostrel {

enum class ArgumentPage {
    kCompression,    // an ISO image, or a file of no kind we know
    kDecompression,  // a CSO, DAX or JSO image, or a RAR archive
};

ArgumentPage PageForFileArgument(std::string_view path);

}  // namespace ostrel
