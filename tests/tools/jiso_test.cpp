// jiso and the JSO codec: every method, block size, header and threshold
// round trips, the header and index checked by the test's own reader (zlib and
// liblzo2 directly), the image's MD5, and damaged files.
#include <gtest/gtest.h>
#include <lzo/lzo1x.h>
#include <nettle/md5.h>
#include <zlib.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "codec/deflate_codec.h"
#include "codec/jso.h"
#include "codec/lzo_codec.h"
#include "codec_test_support.h"
#include "common/usage_texts.h"
#include "engine/formats.h"
#include "psp_reader.h"
#include "support/iso_image.h"

namespace ostrel::test {
namespace {

std::uint32_t Le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
void SetLe32(std::string& b, std::size_t at, std::uint32_t v) {
    std::memcpy(b.data() + at, &v, 4);
}

std::string Md5(const std::string& data) {
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, data.size(), reinterpret_cast<const std::uint8_t*>(data.data()));
    std::string digest(MD5_DIGEST_SIZE, '\0');
    md5_digest(&ctx, MD5_DIGEST_SIZE, reinterpret_cast<std::uint8_t*>(digest.data()));
    return digest;
}

// Raw deflate (no zlib header or trailer) with zlib itself.
int RawInflate(const std::string& in, std::string& out, uLongf* produced) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) {
        return Z_MEM_ERROR;
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    *produced = z.total_out;
    inflateEnd(&z);
    return result == Z_STREAM_END ? Z_OK : Z_DATA_ERROR;
}

// Follows the format description only; counts the blocks not compressed
// (stored as is, or encoded to the block size or more).
std::string ReadJsoDirectly(const std::string& jso, int* plain_blocks = nullptr) {
    EXPECT_EQ(jso.substr(0, 4), "JISO");
    EXPECT_EQ(jso[4], 3);
    EXPECT_EQ(jso[5], 1);
    EXPECT_EQ(Le32(jso, 0x20), 0x30u);
    const std::uint32_t block =
        static_cast<unsigned char>(jso[6]) | static_cast<unsigned char>(jso[7]) << 8;
    const bool headers = jso[8] == 1;
    const int method = jso[0x0A];
    const std::uint32_t size = Le32(jso, 0x0C);
    const std::uint32_t blocks = (size + block - 1) / block;
    std::string image;
    for (std::uint32_t n = 0; n < blocks; ++n) {
        std::uint32_t from = Le32(jso, 0x30 + n * 4);
        const std::uint32_t to = Le32(jso, 0x30 + (n + 1) * 4);
        if (headers) {
            EXPECT_EQ(Le32(jso, from), to - from - 4) << "block header of " << n;
            from += 4;
        }
        const std::string data = jso.substr(from, to - from);
        std::string out(block, '\0');
        if (plain_blocks && data.size() >= block) {
            ++*plain_blocks;
        }
        if (data.size() == block) {
            out = data;
        } else if (method == 0) {
            lzo_uint len = out.size();
            EXPECT_EQ(lzo1x_decompress_safe(
                          reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                          reinterpret_cast<unsigned char*>(out.data()), &len, nullptr),
                      LZO_E_OK);
            EXPECT_EQ(len, block);
        } else {
            uLongf len = 0;
            EXPECT_EQ(RawInflate(data, out, &len), Z_OK);
            EXPECT_EQ(len, block);
        }
        image += out;
    }
    image.resize(size);
    EXPECT_EQ(jso.substr(0x10, 16), Md5(image));
    return image;
}

class JisoTool : public ::testing::Test {
  protected:
    ToolRun Jiso(const std::vector<std::string>& args) { return RunTool(ToolPath("jiso"), args); }

    TempDir dir_;
};

TEST_F(JisoTool, UsageScreenIsTheCatalogueText) {
    const ToolRun run = Jiso({});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, tools::kJisoUsage);
    BuildCatalogue();
    EXPECT_EQ(Catalogue.At(136, 0), run.output);
}

TEST_F(JisoTool, EveryMethodBlockSizeHeaderAndThresholdRoundTrips) {
    IsoOptions padded;
    padded.padding_sectors = 1;
    IsoImage iso = WriteIsoImage(dir_.File("game.iso"), PspDiscEntries(), padded);
    if (iso.size % 16384 == 0) {
        padded.padding_sectors = 2;
        iso = WriteIsoImage(dir_.File("game.iso"), PspDiscEntries(), padded);
    }
    const std::string image = ReadFile(iso.path);
    ASSERT_NE(image.size() % 16384, 0u) << "the last 16 KB block should be partial";
    struct Case {
        std::string method;
        std::string level;
        std::string block;
        bool headers;
        std::string threshold;
    };
    const std::vector<Case> cases = {
        {"lzo", "1", "2048", false, "1.0"}, {"lzo", "9", "16384", true, "1.0"},
        {"zlib", "1", "4096", true, "0.5"}, {"zlib", "9", "8192", false, "1.0"},
        {"zlib", "9", "2048", true, "0.0"}, {"lzo", "6", "16384", false, "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method + " -l " + c.level + " -b " + c.block + (c.headers ? " -B" : "") +
                     " -t " + c.threshold);
        std::vector<std::string> args = {"-c", "-l", c.level, "-a", c.method, "-b", c.block};
        if (c.headers) {
            args.push_back("-B");
        }
        const std::string jso = dir_.File("game.jso");
        args.insert(args.end(), {"-t", c.threshold, "-i", iso.path, "-o", jso});
        const ToolRun run = Jiso(args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string packed = ReadFile(jso);
        int plain = 0;
        EXPECT_EQ(ReadJsoDirectly(packed, &plain), image);
        const int blocks =
            static_cast<int>((image.size() + std::stoi(c.block) - 1) / std::stoi(c.block));
        if (c.threshold == "0.0") {
            EXPECT_EQ(plain, blocks) << "nothing may stay compressed";
        } else {
            EXPECT_LT(plain, blocks);
            EXPECT_LT(packed.size(), image.size());
        }

        const ParsedRun parsed = ParseAsProgram(kFormatJso, kDirectionCompress, run.output);
        EXPECT_EQ(parsed.percent, 100);
        EXPECT_EQ(parsed.ratio, static_cast<int>(packed.size() * 100 / image.size()));
        for (const ToolLine& line : SplitLines(run.output)) {
            EXPECT_EQ(line.end, line.text.starts_with("Compress  ") ? '\r' : '\n') << line.text;
        }

        const ToolRun unpack = Jiso({"-d", "-i", jso, "-o", dir_.File("back.iso")});
        ASSERT_EQ(unpack.exitCode, 0) << unpack.output;
        EXPECT_EQ(ReadFile(dir_.File("back.iso")), image);
        EXPECT_EQ(ParseAsProgram(kFormatJso, kDirectionDecompress, unpack.output).percent, 100);
    }
}

TEST_F(JisoTool, LibraryOutputIsTheSameForAnyThreadCount) {
    const std::string iso = dir_.Write("in.iso", GameLikeBytes(3 * 1024 * 1024 + 2048));
    for (const codec::JsoMethod method : {codec::JsoMethod::kLzo, codec::JsoMethod::kZlib}) {
        std::string first;
        for (const unsigned threads : {1u, 4u, 9u}) {
            codec::JsoWriteOptions options;
            options.method = method;
            options.block_size = 4096;
            options.block_headers = true;
            options.threshold = 0.8;
            options.threads = threads;
            codec::CompressToJso(iso, dir_.File("out.jso"), options);
            const std::string packed = ReadFile(dir_.File("out.jso"));
            if (first.empty()) {
                first = packed;
                EXPECT_EQ(ReadJsoDirectly(packed), ReadFile(iso));
            } else {
                EXPECT_EQ(packed, first) << threads << " threads";
            }
            codec::DecodeOptions decode;
            decode.threads = threads;
            codec::DecompressJso(dir_.File("out.jso"), dir_.File("back.iso"), decode);
            EXPECT_EQ(ReadFile(dir_.File("back.iso")), ReadFile(iso)) << threads << " threads";
        }
    }
}

TEST_F(JisoTool, SingleBlockAndOddSizes) {
    for (const std::size_t size : {std::size_t{1}, std::size_t{2048}, std::size_t{5000}}) {
        SCOPED_TRACE(size);
        const std::string image = GameLikeBytes(size);
        const std::string iso = dir_.Write("in.iso", image);
        const ToolRun run = Jiso({"-c", "-l9", "-a", "zlib", "-b", "4096", "-t", "1.0", "-i", iso,
                                  "-o", dir_.File("out.jso")});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(ReadJsoDirectly(ReadFile(dir_.File("out.jso"))), image);
        ASSERT_EQ(Jiso({"-d", "-i", dir_.File("out.jso"), "-o", dir_.File("back.iso")}).exitCode,
                  0);
        EXPECT_EQ(ReadFile(dir_.File("back.iso")), image);
    }
}

std::size_t CompressedSize(codec::JsoMethod method, int level, const std::string& block) {
    std::vector<std::uint8_t> room(block.size() - 1);
    const std::span<const std::uint8_t> in(reinterpret_cast<const std::uint8_t*>(block.data()),
                                           block.size());
    return method == codec::JsoMethod::kLzo
               ? codec::LzoCompressBlock(level, in, room)
               : codec::DeflateBlock(codec::DeflateWrap::kRaw, level,
                                     codec::DeflateStrategy::kNormal, in, room);
}

// A tail whose zero-padded block compresses to exactly the tail's length: the
// size a reader takes for a short block stored as is.
std::string CollidingTail(codec::JsoMethod method, int level, std::uint32_t block) {
    const std::string noise = GameLikeBytes(60000).substr(20000, block);
    for (std::size_t kept = block / 8; kept < block; ++kept) {
        std::string padded = noise.substr(0, kept);
        padded.resize(block, '\0');
        const std::size_t packed = CompressedSize(method, level, padded);
        if (packed >= kept && packed < block) {
            return padded.substr(0, packed);
        }
    }
    ADD_FAILURE() << "no colliding tail";
    return {};
}

TEST_F(JisoTool, ShortLastBlocksRoundTripAtEveryBlockSizeMethodAndLevel) {
    for (const std::uint32_t block : {2048u, 4096u, 8192u, 16384u}) {
        for (const auto method : {codec::JsoMethod::kLzo, codec::JsoMethod::kZlib}) {
            for (const int level : {1, 4, 9}) {
                const std::string body = GameLikeBytes(2 * block, block + level);
                const std::vector<std::string> tails = {std::string(1, 'x'),
                                                        GameLikeBytes(block - 1, level),
                                                        CollidingTail(method, level, block)};
                for (const std::string& tail : tails) {
                    for (const bool headers : {false, true}) {
                        SCOPED_TRACE(testing::Message()
                                     << "block " << block << " method " << int(method) << " level "
                                     << level << " tail " << tail.size() << (headers ? " -B" : ""));
                        const std::string image = body + tail;
                        const std::string iso = dir_.Write("in.iso", image);
                        codec::JsoWriteOptions options;
                        options.level = level;
                        options.method = method;
                        options.block_size = block;
                        options.block_headers = headers;
                        options.threads = 1;
                        codec::CompressToJso(iso, dir_.File("out.jso"), options);
                        std::string packed = ReadFile(dir_.File("out.jso"));
                        EXPECT_EQ(ReadJsoDirectly(packed), image);
                        // Without the MD5 (as other writers leave it) nothing
                        // would catch a misread block.
                        std::fill_n(packed.begin() + 0x10, 16, '\0');
                        for (const std::string& jso : {ReadFile(dir_.File("out.jso")), packed}) {
                            const std::string path = dir_.Write("in.jso", jso);
                            ASSERT_NO_THROW(codec::DecompressJso(path, dir_.File("back.iso"), {}));
                            EXPECT_EQ(ReadFile(dir_.File("back.iso")), image);
                        }
                    }
                }
            }
        }
    }
}

TEST_F(JisoTool, ImageWhoseLastBlockCompressesToItsTailRoundTrips) {
    const std::string fixture = std::string(OSTREL_TEST_FIXTURES_DIR) + "/jso/image-5296.bin";
    const std::string image = ReadFile(fixture);
    ASSERT_EQ(image.size(), 5296u);
    for (const std::string level : {"1", "4", "9"}) {
        for (const bool headers : {false, true}) {
            SCOPED_TRACE("-l " + level + (headers ? " -B" : ""));
            std::vector<std::string> args = {"-c", "-l", level, "-a", "lzo", "-b", "4096"};
            if (headers) {
                args.push_back("-B");
            }
            args.insert(args.end(), {"-t", "1.0", "-i", fixture, "-o", dir_.File("x.jso")});
            ASSERT_EQ(Jiso(args).exitCode, 0);
            const ToolRun back = Jiso({"-d", "-i", dir_.File("x.jso"), "-o", dir_.File("y")});
            ASSERT_EQ(back.exitCode, 0) << back.output;
            EXPECT_EQ(ReadFile(dir_.File("y")), image);
        }
    }
}

// With block headers the PSP counts the header in a block's size and copies a
// block of header and data of the block size as is: a block that compresses
// to the block size less 4 bytes must be written some other way.
TEST_F(JisoTool, WithBlockHeadersNoBlockTakesTheBlockSize) {
    constexpr std::uint32_t kBlock = 4096;
    const std::string noise = GameLikeBytes(60000).substr(20000, kBlock);
    for (const auto method : {codec::JsoMethod::kLzo, codec::JsoMethod::kZlib}) {
        SCOPED_TRACE(method == codec::JsoMethod::kLzo ? "lzo" : "zlib");
        std::string first;
        for (std::size_t kept = kBlock / 2; kept < kBlock && first.empty(); ++kept) {
            std::string padded = noise.substr(0, kept);
            padded.resize(kBlock, '\0');
            std::vector<std::uint8_t> room(2 * kBlock);
            const std::span<const std::uint8_t> in(
                reinterpret_cast<const std::uint8_t*>(padded.data()), padded.size());
            const std::size_t size =
                method == codec::JsoMethod::kLzo
                    ? codec::LzoCompressBlock(9, in, room)
                    : codec::DeflateBlock(codec::DeflateWrap::kRaw, 9,
                                          codec::DeflateStrategy::kNormal, in, room);
            if (size == kBlock - 4) {
                first = padded;
            }
        }
        ASSERT_FALSE(first.empty()) << "no block compresses to the block size less 4 bytes";
        const std::string image = first + GameLikeBytes(kBlock);
        const std::string iso = dir_.Write("in.iso", image);
        codec::JsoWriteOptions options;
        options.method = method;
        options.block_size = kBlock;
        options.block_headers = true;
        codec::CompressToJso(iso, dir_.File("out.jso"), options);
        const std::string packed = ReadFile(dir_.File("out.jso"));
        EXPECT_NE(Le32(packed, 0x30 + 4) - Le32(packed, 0x30), kBlock);
        EXPECT_TRUE(PspReader(packed).ReadSectors(0, 4) == image);
        EXPECT_TRUE(ReadJsoDirectly(packed) == image);
        codec::DecompressJso(dir_.File("out.jso"), dir_.File("back.iso"), {});
        EXPECT_TRUE(ReadFile(dir_.File("back.iso")) == image);
    }
}

// A JSO as another writer may lay it out: every block stored but the last,
// which is given as is; no MD5.
std::string JsoWithLastBlock(const std::string& image, std::uint32_t block, int method,
                             const std::string& last) {
    const std::uint32_t blocks = static_cast<std::uint32_t>((image.size() + block - 1) / block);
    std::string jso(0x30 + (blocks + 1) * 4, '\0');
    std::memcpy(jso.data(), "JISO\x03\x01", 6);
    jso[6] = static_cast<char>(block & 0xFF);
    jso[7] = static_cast<char>(block >> 8);
    jso[0x0A] = static_cast<char>(method);
    SetLe32(jso, 0x0C, static_cast<std::uint32_t>(image.size()));
    SetLe32(jso, 0x20, 0x30);
    for (std::uint32_t n = 0; n < blocks; ++n) {
        SetLe32(jso, 0x30 + n * 4, static_cast<std::uint32_t>(jso.size()));
        jso += n + 1 < blocks ? image.substr(n * block, block) : last;
    }
    SetLe32(jso, 0x30 + blocks * 4, static_cast<std::uint32_t>(jso.size()));
    return jso;
}

TEST_F(JisoTool, OtherWritersShortLastBlocksAreRead) {
    const std::uint32_t block = 4096;
    for (const auto method : {codec::JsoMethod::kLzo, codec::JsoMethod::kZlib}) {
        const std::string tail = CollidingTail(method, 4, block);
        const std::string image = GameLikeBytes(block, 3) + tail;
        std::string padded = tail;
        padded.resize(block, '\0');
        std::vector<std::uint8_t> room(block);
        const std::span<const std::uint8_t> in(reinterpret_cast<const std::uint8_t*>(padded.data()),
                                               padded.size());
        const std::size_t size =
            method == codec::JsoMethod::kLzo
                ? codec::LzoCompressBlock(4, in, room)
                : codec::DeflateBlock(codec::DeflateWrap::kRaw, 4, codec::DeflateStrategy::kNormal,
                                      in, room);
        ASSERT_EQ(size, tail.size());
        const std::string compressed(reinterpret_cast<const char*>(room.data()), size);
        const std::vector<std::pair<const char*, std::string>> lasts = {
            {"stored, the tail only", tail},
            {"stored, padded", padded},
            {"compressed to the tail's size", compressed},
        };
        for (const auto& [name, last] : lasts) {
            SCOPED_TRACE(std::string(method == codec::JsoMethod::kLzo ? "lzo: " : "zlib: ") + name);
            const std::string jso =
                dir_.Write("other.jso", JsoWithLastBlock(image, block, int(method), last));
            const ToolRun run = Jiso({"-d", "-i", jso, "-o", dir_.File("out.iso")});
            ASSERT_EQ(run.exitCode, 0) << run.output;
            EXPECT_EQ(ReadFile(dir_.File("out.iso")), image);
        }
    }
}

TEST_F(JisoTool, DamagedFilesEndWithTheErrorLine) {
    const std::string image = GameLikeBytes(12 * 2048);
    const std::string iso = dir_.Write("in.iso", image);
    const auto build = [&](const std::string& method, bool headers) {
        std::vector<std::string> args = {"-c", "-l9", "-a", method, "-b", "2048"};
        if (headers) {
            args.push_back("-B");
        }
        args.insert(args.end(), {"-t", "1.0", "-i", iso, "-o", dir_.File("good.jso")});
        EXPECT_EQ(Jiso(args).exitCode, 0);
        return ReadFile(dir_.File("good.jso"));
    };
    const std::size_t index = 0x30;
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages = {
        {"truncated header", [](std::string& j) { j.resize(0x20); }},
        {"bad magic", [](std::string& j) { j[3] = 'X'; }},
        {"unknown version", [](std::string& j) { j[4] = 9; }},
        {"bad block size", [](std::string& j) { j[6] = 1; }},
        {"unknown method", [](std::string& j) { j[0x0A] = 5; }},
        {"index longer than the file", [](std::string& j) { j.resize(0x30 + 8); }},
        {"index beyond the file",
         [&](std::string& j) {
             SetLe32(j, index + 12 * 4, static_cast<std::uint32_t>(j.size() + 1));
         }},
        {"decreasing index",
         [&](std::string& j) { SetLe32(j, index + 4 * 4, Le32(j, index + 3 * 4) - 1); }},
        {"garbage block",
         [&](std::string& j) {
             std::fill(j.begin() + Le32(j, index), j.begin() + Le32(j, index + 4), '\xEE');
         }},
        {"image checksum differs", [](std::string& j) { j[0x10] ^= 1; }},
        {"file cut in the data", [](std::string& j) { j.resize(j.size() - 10); }},
    };
    for (const std::string method : {"lzo", "zlib"}) {
        const std::string good = build(method, false);
        for (const auto& [name, apply] : damages) {
            SCOPED_TRACE(method + ": " + name);
            std::string bad = good;
            apply(bad);
            TempDir dir;
            const ToolRun run =
                Jiso({"-d", "-i", dir.Write("bad.jso", bad), "-o", dir.File("out.iso")});
            EXPECT_NE(run.exitCode, 0);
            EXPECT_NE(run.exitCode, 16);
            EXPECT_TRUE(LastLine(run.output).starts_with("jiso: error: ")) << run.output;
            EXPECT_EQ(FileCount(dir.path()), 1) << "no output, no temporary file";
        }
    }
    // A block header that disagrees with the index.
    std::string bad = build("lzo", true);
    SetLe32(bad, Le32(bad, index + 2 * 4), 5);
    TempDir dir;
    const ToolRun run = Jiso({"-d", "-i", dir.Write("bad.jso", bad), "-o", dir.File("out.iso")});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(LastLine(run.output).starts_with("jiso: error: ")) << run.output;
}

TEST_F(JisoTool, BadArgumentsAndRefusalsAreReported) {
    const std::string image = GameLikeBytes(3 * 2048);
    const std::string iso = dir_.Write("game.iso", image);
    const std::string out = dir_.File("a.jso");
    const std::vector<std::vector<std::string>> cases = {
        {"-c", "-l", "0", "-i", iso, "-o", out},
        {"-c", "-a", "lz4", "-i", iso, "-o", out},
        {"-c", "-b", "1024", "-i", iso, "-o", out},
        {"-c", "-t", "1.5", "-i", iso, "-o", out},
        {"-c", "-t", "x", "-i", iso, "-o", out},
        {"-c", "-i", iso},
        {"-i", iso, "-o", out},
        {"-c", "-d", "-i", iso, "-o", out},
        {"-d", "-l", "9", "-i", iso, "-o", out},
        {"-c", "-i", iso, "-o", iso},
        {"-c", "-i", iso, "-o",
         dir_.path() + "/../" + dir_.path().substr(dir_.path().rfind('/') + 1) + "/game.iso"},
        {"-d", "-i", iso, "-o", out},  // not a JSO
        {"-c", "-i", dir_.File("missing.iso"), "-o", out},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1] + " " + args[2]);
        const ToolRun run = Jiso(args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, 16);
        EXPECT_TRUE(LastLine(run.output).starts_with("jiso: error: ")) << run.output;
    }
    EXPECT_EQ(ReadFile(iso), image);
    EXPECT_EQ(FileCount(dir_.path()), 1);
}

}  // namespace
}  // namespace ostrel::test
