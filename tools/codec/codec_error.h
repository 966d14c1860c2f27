// Every failure of the codec library is a CodecError whose text completes the
// tool's last line "<tool>: error: <text>".
#pragma once

#include <stdexcept>
#include <string>

namespace ostrel::codec {

class CodecError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "what: <strerror(errno)>", for failed system calls.
[[noreturn]] void ThrowSystemError(const std::string& what, int error_number);

}  // namespace ostrel::codec
