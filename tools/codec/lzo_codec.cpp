#include "codec/lzo_codec.h"

#include <lzo/lzo1x.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace ostrel::codec {

namespace {

constexpr int kFirst999Level = 6;

void InitLzoOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (lzo_init() != LZO_E_OK) {
            throw std::runtime_error("liblzo2 cannot start");
        }
    });
}

}  // namespace

std::size_t LzoCompressBlock(int level, std::span<const std::uint8_t> in,
                             std::span<std::uint8_t> out) {
    InitLzoOnce();
    thread_local std::vector<unsigned char> work;
    thread_local std::vector<unsigned char> packed;
    // LZO writes up to its worst case whatever room it is given.
    packed.resize(in.size() + in.size() / 16 + 64 + 3);
    lzo_uint packed_size = packed.size();
    int result = LZO_E_ERROR;
    if (level < kFirst999Level) {
        work.resize(LZO1X_1_MEM_COMPRESS);
        result = lzo1x_1_compress(in.data(), in.size(), packed.data(), &packed_size, work.data());
    } else {
        work.resize(LZO1X_999_MEM_COMPRESS);
        result =
            lzo1x_999_compress_level(in.data(), in.size(), packed.data(), &packed_size, work.data(),
                                     nullptr, 0, nullptr, std::clamp(level, 1, 9));
    }
    if (result != LZO_E_OK || packed_size > out.size()) {
        return 0;
    }
    std::memcpy(out.data(), packed.data(), packed_size);
    return packed_size;
}

std::size_t LzoStoreBlock(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
    // LZO1X's instruction byte t of 1 to 15 starts a run of t + 3 literals;
    // 0 starts a longer one, whose length less 18 follows as a 0 byte for
    // each 255 and a last byte of 1 to 255. The stream ends with the match
    // of distance 0: 0x11 0 0.
    const std::size_t run = in.size();
    if (run < 4) {
        return 0;
    }
    std::vector<std::uint8_t> head;
    if (run <= 18) {
        head.push_back(static_cast<std::uint8_t>(run - 3));
    } else {
        head.push_back(0);
        std::size_t rest = run - 18;
        for (; rest > 255; rest -= 255) {
            head.push_back(0);
        }
        head.push_back(static_cast<std::uint8_t>(rest));
    }
    constexpr std::uint8_t kEnd[] = {0x11, 0, 0};
    const std::size_t total = head.size() + run + sizeof kEnd;
    if (total > out.size()) {
        return 0;
    }
    std::uint8_t* at = std::copy(head.begin(), head.end(), out.data());
    at = std::copy(in.begin(), in.end(), at);
    std::copy(std::begin(kEnd), std::end(kEnd), at);
    return total;
}

std::optional<std::size_t> LzoDecompressBlock(std::span<const std::uint8_t> in,
                                              std::span<std::uint8_t> out) {
    InitLzoOnce();
    lzo_uint produced = out.size();
    if (lzo1x_decompress_safe(in.data(), in.size(), out.data(), &produced, nullptr) != LZO_E_OK) {
        return std::nullopt;
    }
    return produced;
}

}  // namespace ostrel::codec
