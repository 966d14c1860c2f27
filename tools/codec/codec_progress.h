// What the codecs report while they work, and how a caller can stop them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace ostrel::codec {

struct CodecProgress {
    std::uint64_t input_done = 0;   // bytes of the input consumed so far
    std::uint64_t input_total = 0;  // bytes of the whole input
    std::uint64_t output_done = 0;  // bytes written so far
};

// Called on the caller's thread, in order, after every chunk (a few hundred KB).
using ProgressCallback = std::function<void(const CodecProgress&)>;

// The whole result of a finished conversion.
struct CodecSummary {
    std::uint64_t input_bytes = 0;
    std::uint64_t output_bytes = 0;
};

// Options every decoder takes.
struct DecodeOptions {
    unsigned threads = 0;  // 0: every core
    ProgressCallback progress;
    const std::atomic<bool>* cancel = nullptr;  // set: stop, remove the output, CodecError
};

}  // namespace ostrel::codec
