// The body of the CSO, DAX and JSO reader targets: the pure index parser on
// the bytes, then the whole decoder on them as a file. A file the decoder
// accepts decodes to exactly the size its header states; a refused one
// leaves no output behind.
#pragma once

#include <cstdint>
#include <span>

#include "codec/codec_error.h"
#include "codec/codec_progress.h"
#include "fuzz_files.h"

namespace ostrel::fuzz {

template <typename Parse, typename Decode>
void FuzzReader(const std::uint8_t* data, std::size_t size, std::uint64_t stated_size, Parse parse,
                Decode decode) {
    try {
        (void)parse(std::span<const std::uint8_t>(data, size), size);
    } catch (const codec::CodecError&) {
    }
    const std::string input = WriteFile("in", data, size);
    const std::string output = PathOf("out.iso");
    codec::DecodeOptions options;
    options.threads = size % 2 == 0 ? 1 : 3;  // the inline and the threaded pipeline
    try {
        const codec::CodecSummary summary = decode(input, output, options);
        struct stat info {};
        if (::stat(output.c_str(), &info) != 0 ||
            static_cast<std::uint64_t>(info.st_size) != stated_size ||
            summary.output_bytes != stated_size) {
            Broken("the decoded image does not have the size of the header");
        }
        ::unlink(output.c_str());
    } catch (const codec::CodecError&) {
        if (Exists(output)) {
            Broken("a refused file left an output");
        }
    }
}

}  // namespace ostrel::fuzz
