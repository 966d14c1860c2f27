// The pure index parsers of CSO, DAX and JSO, fed the bytes a file begins
// with: what they accept, and the hostile values they turn into damage.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "codec/codec_error.h"
#include "codec/cso_index.h"
#include "codec/dax_index.h"
#include "codec/jso_index.h"

namespace ostrel::codec {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    b.resize(std::max(b.size(), at + 4));
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// A DAX head of `frames` frames of 100 bytes each right after the tables.
Bytes DaxHead(std::uint32_t frames,
              const std::vector<std::pair<std::uint32_t, std::uint32_t>>& areas) {
    Bytes b(0x20, 0);
    std::memcpy(b.data(), "DAX\0", 4);
    Put32(b, 0x04, frames * 8192);
    Put32(b, 0x08, 1);
    Put32(b, 0x0C, static_cast<std::uint32_t>(areas.size()));
    const std::uint32_t data = 0x20 + frames * 6 + static_cast<std::uint32_t>(areas.size()) * 8;
    for (std::uint32_t f = 0; f < frames; ++f) {
        Put32(b, 0x20 + f * 4, data + f * 100);
    }
    for (std::uint32_t f = 0; f < frames; ++f) {
        b.resize(0x20 + frames * 4 + f * 2 + 2);
        b[0x20 + frames * 4 + f * 2] = 100;
    }
    for (std::size_t a = 0; a < areas.size(); ++a) {
        Put32(b, 0x20 + frames * 6 + a * 8, areas[a].first);
        Put32(b, 0x20 + frames * 6 + a * 8 + 4, areas[a].second);
    }
    b.resize(data + frames * 100, 0);
    return b;
}

TEST(ContainerIndex, DaxAreasMayOverlapOrBeEmptyButNotPassTheImage) {
    const DaxIndex index =
        ParseDaxIndex(DaxHead(6, {{0, 2}, {1, 2}, {4, 0}, {5, 1}}), 0x20 + 6 * 6 + 32 + 600);
    EXPECT_EQ(index.plain, (std::vector<std::uint8_t>{1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(index.offsets[1] - index.offsets[0], 100u);
    const Bytes beyond = DaxHead(6, {{5, 2}});
    EXPECT_THROW(ParseDaxIndex(beyond, beyond.size()), CodecError);
}

TEST(ContainerIndex, ManyDaxAreasCostTimeByTheirNumberOnly) {
    // 20,000 areas over 60,000 frames: marking each frame of each area
    // would take over a billion steps.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> areas(20000, {0, 60000});
    const Bytes head = DaxHead(60000, areas);
    const DaxIndex index = ParseDaxIndex(head, head.size());
    EXPECT_EQ(index.plain.size(), 60000u);
    EXPECT_EQ(index.plain.back(), 1);
}

TEST(ContainerIndex, TruncatedOrForeignHeadsAreDamage) {
    const Bytes dax = DaxHead(2, {});
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{0x1F}, std::size_t{0x2B}}) {
        SCOPED_TRACE(cut);
        const Bytes head(dax.begin(), dax.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(ParseDaxIndex(head, dax.size()), CodecError);
        EXPECT_THROW(ParseCsoIndex(head, dax.size()), CodecError);
        EXPECT_THROW(ParseJsoIndex(head, dax.size()), CodecError);
    }
}

TEST(ContainerIndex, CsoOffsetsMustRiseInsideTheFileWithBoundedBlocks) {
    Bytes head(0x18, 0);
    std::memcpy(head.data(), "CISO", 4);
    head[0x08] = 0x00;
    head[0x09] = 0x10;  // 4096 bytes: two blocks
    Put32(head, 0x10, 2048);
    Put32(head, 0x18, 0x24);
    Put32(head, 0x1C, 0x24 + 100);
    Put32(head, 0x20, 0x80000000u | (0x24 + 100 + 2048));
    const CsoIndex good = ParseCsoIndex(head, 0x24 + 100 + 2048);
    EXPECT_EQ(good.blocks, 2u);
    EXPECT_FALSE(good.Stored(0));
    EXPECT_EQ(good.Offset(2), 0x24u + 100 + 2048);

    Bytes falling = head;
    Put32(falling, 0x1C, 0x20);
    EXPECT_THROW(ParseCsoIndex(falling, 0x24 + 100 + 2048), CodecError);
    EXPECT_THROW(ParseCsoIndex(head, 0x24 + 100), CodecError) << "beyond the file";
    Bytes shifted = head;
    shifted[0x15] = 17;
    EXPECT_THROW(ParseCsoIndex(shifted, 1u << 30), CodecError);
}

TEST(ContainerIndex, JsoHeaderSizeIsBounded) {
    Bytes head(0x30, 0);
    std::memcpy(head.data(), "JISO\x03\x01", 6);
    head[0x07] = 0x08;  // 2048
    Put32(head, 0x0C, 2048);
    Put32(head, 0x20, 0x30);
    Put32(head, 0x30, 0x38);
    Put32(head, 0x34, 0x38 + 2048);
    const JsoIndex good = ParseJsoIndex(head, 0x38 + 2048);
    EXPECT_EQ(good.blocks, 1u);
    EXPECT_FALSE(good.HasMd5());
    Bytes far = head;
    Put32(far, 0x20, 1u << 20);
    EXPECT_THROW(ParseJsoIndex(far, 1u << 30), CodecError);
}

}  // namespace
}  // namespace ostrel::codec
