#include "engine/file_argument.h"

#include "engine/formats.h"

namespace ostrel {

ArgumentPage PageForFileArgument(std::string_view path) {
    return FormatCodeOfExtension(path) ? ArgumentPage::kDecompression : ArgumentPage::kCompression;
}

}  // namespace ostrel
