// Any image through one of the writers, with options drawn from the input's
// first four bytes, and back through our reader: the image must come back
// byte for byte.
//   byte 0: format (CSO, DAX, JSO) and thread count
//   byte 1: level 1..9
//   byte 2: CSO threshold percent / DAX frames in NC areas (bit n: frame n) /
//           JSO block size (bits 0-1), block headers (bit 2), zlib (bit 3)
//   byte 3: JSO threshold (0..255 -> 0.0..1.0) / DAX frames written as stored
//           deflate blocks (bit n: frame n, unless in an NC area)
#include <cstdint>
#include <cstring>
#include <string>

#include "codec/codec_error.h"
#include "codec/cso.h"
#include "codec/dax.h"
#include "codec/jso.h"
#include "fuzz_files.h"

namespace {

using namespace ostrel;

void RoundTrip(const std::uint8_t* options, const std::string& iso, std::size_t image_size) {
    const std::string packed = fuzz::PathOf("packed");
    const std::string back = fuzz::PathOf("back.iso");
    const unsigned threads = (options[0] / 3) % 2 == 0 ? 1 : 3;
    const int level = 1 + options[1] % 9;
    codec::DecodeOptions decode;
    decode.threads = threads;
    switch (options[0] % 3) {
        case 0: {
            codec::CsoWriteOptions write;
            write.level = level;
            write.threshold_percent = options[2] % 101;
            write.threads = threads;
            codec::CompressToCso(iso, packed, write);
            codec::DecompressCso(packed, back, decode);
            break;
        }
        case 1: {
            codec::DaxPlan plan;
            plan.frames.resize((image_size + codec::kDaxFrameSize - 1) / codec::kDaxFrameSize);
            for (std::size_t f = 0; f < plan.frames.size(); ++f) {
                plan.frames[f] = (options[2] >> (f % 8)) & 1   ? codec::DaxFrame::kNotCompressed
                                 : (options[3] >> (f % 8)) & 1 ? codec::DaxFrame::kStoredDeflate
                                                               : codec::DaxFrame::kDeflate;
            }
            codec::DaxWriteOptions write;
            write.level = level;
            write.threads = threads;
            codec::CompressToDax(iso, packed, plan, write);
            codec::DecompressDax(packed, back, decode);
            break;
        }
        default: {
            codec::JsoWriteOptions write;
            write.level = level;
            write.block_size = 2048u << (options[2] & 3);
            write.block_headers = (options[2] & 4) != 0;
            write.method = (options[2] & 8) != 0 ? codec::JsoMethod::kZlib : codec::JsoMethod::kLzo;
            write.threshold = options[3] / 255.0;
            write.threads = threads;
            codec::CompressToJso(iso, packed, write);
            codec::DecompressJso(packed, back, decode);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    const std::string iso = fuzz::WriteFile("image.iso", data + 4, size - 4);
    try {
        RoundTrip(data, iso, size - 4);
    } catch (const codec::CodecError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        fuzz::Broken("a writer or its reader refused a plain image");
    }
    if (fuzz::ReadFile(fuzz::PathOf("back.iso")) !=
        std::string(reinterpret_cast<const char*>(data + 4), size - 4)) {
        fuzz::Broken("the image did not come back byte for byte");
    }
    return 0;
}
