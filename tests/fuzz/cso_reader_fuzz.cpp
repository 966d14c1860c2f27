// CSO files of any content through ParseCsoIndex and DecompressCso.
#include "codec/byte_order.h"
#include "codec/cso.h"
#include "codec/cso_index.h"
#include "reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint64_t stated =
        size >= 0x10 ? ostrel::codec::Get64(std::span(data, size), 0x08) : 0;
    ostrel::fuzz::FuzzReader(data, size, stated, ostrel::codec::ParseCsoIndex,
                             ostrel::codec::DecompressCso);
    return 0;
}
