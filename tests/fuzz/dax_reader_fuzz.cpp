// DAX files of any content through ParseDaxIndex and DecompressDax.
#include "codec/byte_order.h"
#include "codec/dax.h"
#include "codec/dax_index.h"
#include "reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint64_t stated =
        size >= 0x08 ? ostrel::codec::Get32(std::span(data, size), 0x04) : 0;
    ostrel::fuzz::FuzzReader(data, size, stated, ostrel::codec::ParseDaxIndex,
                             ostrel::codec::DecompressDax);
    return 0;
}
