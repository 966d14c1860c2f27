#include "codec/codec_error.h"

#include <cstring>

namespace ostrel::codec {

void ThrowSystemError(const std::string& what, int error_number) {
    throw CodecError(what + ": " + std::strerror(error_number));
}

}  // namespace ostrel::codec
