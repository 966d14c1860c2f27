// JSO files of any content through ParseJsoIndex and DecompressJso.
#include "codec/byte_order.h"
#include "codec/jso.h"
#include "codec/jso_index.h"
#include "reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint64_t stated =
        size >= 0x10 ? ostrel::codec::Get32(std::span(data, size), 0x0C) : 0;
    ostrel::fuzz::FuzzReader(data, size, stated, ostrel::codec::ParseJsoIndex,
                             ostrel::codec::DecompressJso);
    return 0;
}
