// What the codecs report while they work, and how a caller can stop them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>

namespace ostrel::codec {

struct CodecProgress {
    std::uint64_t input_done = 0;   // bytes of the input consumed so far
    std::uint64_t input_total = 0;  // bytes of the whole input
    std::uint64_t output_done = 0;  // bytes written so far
};

// The output a progress report gives: the data written so far plus the share
// of the header and index (written first) that this much input accounts for,
// so that the ratio does not start far above its final value.
inline std::uint64_t OutputSoFar(std::uint64_t written, std::uint64_t head_bytes,
                                 std::uint64_t input_done, std::uint64_t input_total) {
    const std::uint64_t data = written - head_bytes;
    return input_total == 0 ? written : data + head_bytes * input_done / input_total;
}

// Called on the caller's thread, in order, after every chunk (a few hundred KB).
using ProgressCallback = std::function<void(const CodecProgress&)>;

// The whole result of a finished conversion.
struct CodecSummary {
    std::uint64_t input_bytes = 0;
    std::uint64_t output_bytes = 0;
};

// Receives a decoded image piece by piece, in order, on the caller's thread.
using ImageSink = std::function<void(std::span<const std::uint8_t>)>;

// Options every decoder takes.
struct DecodeOptions {
    unsigned threads = 0;  // 0: every core
    ProgressCallback progress;
    const std::atomic<bool>* cancel = nullptr;  // set: stop, remove the output, CodecError
    // Set: the image goes here instead of into a file, and the output path is
    // not used (reading a container back for its checksum writes nothing).
    ImageSink sink;
};

}  // namespace ostrel::codec
