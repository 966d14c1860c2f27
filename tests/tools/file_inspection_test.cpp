// crc32 --info and --check on our own files and on hand-damaged ones: the
// facts, the PSP verdict, each fault by its block and the exit code.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "codec_test_support.h"
#include "support/iso_image.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace ostrel::test {
namespace {

const std::string kCrc32 = OSTREL_TEST_TOOL_DIR "/crc32";

std::uint32_t Get32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return le32toh(v);
}

void Put32(std::string& b, std::size_t at, std::uint32_t v) {
    v = htole32(v);
    std::memcpy(b.data() + at, &v, 4);
}

std::string Hex(const std::string& image) {
    char text[9];
    std::snprintf(
        text, sizeof text, "%08lX",
        crc32(0, reinterpret_cast<const Bytef*>(image.data()), static_cast<uInt>(image.size())));
    return text;
}

// A JSO as other writers make them: zlib blocks with or without their zlib
// header, optionally a 4-byte header on each block, no MD5.
std::string HandMadeJso(const std::string& image, std::uint32_t block, bool zlibHeader,
                        bool blockHeaders) {
    const std::size_t blocks = (image.size() + block - 1) / block;
    std::string file(0x30 + (blocks + 1) * 4, '\0');
    std::memcpy(file.data(), "JISO\x03\x01", 6);
    file[6] = static_cast<char>(block & 0xFF);
    file[7] = static_cast<char>(block >> 8);
    file[8] = blockHeaders ? 1 : 0;
    file[0x0A] = 1;
    Put32(file, 0x0C, static_cast<std::uint32_t>(image.size()));
    Put32(file, 0x20, 0x30);
    for (std::size_t n = 0; n < blocks; ++n) {
        Put32(file, 0x30 + n * 4, static_cast<std::uint32_t>(file.size()));
        std::string data = image.substr(n * block, block);
        data.resize(block, '\0');
        z_stream z{};
        deflateInit2(&z, 9, Z_DEFLATED, zlibHeader ? 15 : -15, 8, Z_DEFAULT_STRATEGY);
        std::string packed(block * 2, '\0');
        z.next_in = reinterpret_cast<Bytef*>(data.data());
        z.avail_in = block;
        z.next_out = reinterpret_cast<Bytef*>(packed.data());
        z.avail_out = static_cast<uInt>(packed.size());
        deflate(&z, Z_FINISH);
        packed.resize(z.total_out);
        deflateEnd(&z);
        if (packed.size() >= block) {
            packed = data;
        }
        if (blockHeaders) {
            std::string head(4, '\0');
            Put32(head, 0, static_cast<std::uint32_t>(packed.size()));
            packed = head + packed;
        }
        file += packed;
    }
    Put32(file, 0x30 + blocks * 4, static_cast<std::uint32_t>(file.size()));
    return file;
}

// A PARAM.SFO with the two keys the tool reads.
std::string Sfo(const std::string& title, const std::string& discId) {
    const std::string keys("DISC_ID\0TITLE\0\0\0", 16);
    std::string values = discId;
    values.resize(16, '\0');
    const std::size_t titleAt = values.size();
    values += title;
    values.resize(titleAt + 128, '\0');
    std::string sfo(0x14 + 2 * 16, '\0');
    std::memcpy(sfo.data(), "\0PSF", 4);
    Put32(sfo, 4, 0x0101);
    Put32(sfo, 8, static_cast<std::uint32_t>(sfo.size()));
    Put32(sfo, 12, static_cast<std::uint32_t>(sfo.size() + keys.size()));
    Put32(sfo, 16, 2);
    const auto entry = [&](std::size_t at, std::uint16_t key, std::uint32_t length,
                           std::uint32_t max, std::uint32_t data) {
        sfo[at] = static_cast<char>(key);
        sfo[at + 2] = 0x04;
        sfo[at + 3] = 0x02;
        Put32(sfo, at + 4, length);
        Put32(sfo, at + 8, max);
        Put32(sfo, at + 12, data);
    };
    entry(0x14, 0, static_cast<std::uint32_t>(discId.size() + 1), 16, 0);
    entry(0x24, 8, static_cast<std::uint32_t>(title.size() + 1), 128,
          static_cast<std::uint32_t>(titleAt));
    return sfo + keys + values;
}

std::vector<IsoEntry> DiscWithParams() {
    std::vector<IsoEntry> entries = PspDiscEntries();
    for (IsoEntry& entry : entries) {
        if (entry.path == "PSP_GAME/PARAM.SFO") {
            entry.content = Sfo("Ostrel Racing", "ULES01234");
        }
    }
    return entries;
}

class FileInspection : public ::testing::Test {
  protected:
    FileInspection() {
        // Text, noise and zeros, several chunks of every decoder, whole sectors.
        image_ = GameLikeBytes(2048 * 700);
        iso_ = temp_.Write("game.iso", image_);
    }

    std::string Pack(const std::string& name, const std::vector<std::string>& args) {
        const std::string output = temp_.File(name);
        const ToolRun run = RunTool(ToolPath(args.front()), {args.begin() + 1, args.end()});
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.output;
        return output;
    }

    std::string Cso() {
        if (cso_.empty()) {
            cso_ = Pack("game.cso", {"ciso", "9", iso_, temp_.File("game.cso")});
        }
        return ReadFile(cso_);
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    const TempDir temp_;
    std::string image_;
    std::string iso_;
    std::string cso_;
};

// The first block whose raw deflate stream is dynamic Huffman: flipping the
// low bit of its type makes the reserved type 3, which no inflater takes.
std::size_t FirstDynamicBlock(const std::string& cso) {
    const std::size_t blocks = (Get32(cso, 0x08) + 2047) / 2048;
    for (std::size_t n = 0; n < blocks; ++n) {
        const std::uint32_t entry = Get32(cso, 0x18 + n * 4);
        if ((entry & 0x80000000u) == 0 &&
            ((static_cast<unsigned char>(cso[entry]) >> 1) & 3) == 2) {
            return n;
        }
    }
    ADD_FAILURE() << "no dynamic block";
    return 0;
}

TEST_F(FileInspection, TellsTheFactsTheVerdictAndEachFaultByItsBlock) {
    const std::string crc = Hex(image_);
    const std::string cso = Cso();
    const std::size_t flipped = FirstDynamicBlock(cso);
    std::string flippedCso = cso;
    flippedCso[Get32(cso, 0x18 + flipped * 4)] ^= 0x02;
    std::string pastEnd = cso;
    Put32(pastEnd, 0x18 + 300 * 4, static_cast<std::uint32_t>(cso.size() + 4096));
    std::string outOfOrder = cso;
    Put32(outOfOrder, 0x18 + 200 * 4, Get32(cso, 0x18 + 10 * 4) & 0x7FFFFFFFu);

    const std::string lzo = Pack("lzo.jso", {"jiso", "-c", "-l9", "-a", "lzo", "-b", "4096", "-t",
                                             "1.0", "-i", iso_, "-o", temp_.File("lzo.jso")});
    std::string wrongMd5 = ReadFile(lzo);
    wrongMd5[0x10] ^= 0x01;

    const std::string disc = temp_.File("disc.iso");
    WriteIsoImage(disc, DiscWithParams());
    const std::string discImage = ReadFile(disc);
    const std::string ncDax = Pack("nc.dax", {"daxcr", "-l9", "-v", disc, temp_.File("nc.dax")});

    const struct {
        std::string name;
        std::string path;
        int infoExit;
        std::vector<std::string> info;  // lines --info prints
        int checkExit;
        std::vector<std::string> check;  // lines --check prints
    } cases[] = {
        {"ciso output",
         cso_,
         0,
         {"format: CSO", "magic: CISO", "version: 1", "block size: 2048 bytes", "index shift: 0",
          "method: deflate", "blocks: 700", "index: intact", "plays on a PSP: yes"},
         0,
         {"CRC32: " + crc, "blocks are stored as they stand and carry no check of their own",
          "result: intact"}},
        {"CSO with a flipped bit in a compressed block",
         temp_.Write("flip.cso", flippedCso),
         0,
         {"plays on a PSP: yes"},
         1,
         {"block " + std::to_string(flipped) + ": does not decode to its size",
          "result: damaged (1 block)"}},
        {"CSO whose index is cut short",
         temp_.Write("cut.cso", cso.substr(0, 0x18 + 40)),
         1,
         {"blocks: 700", "index: block 0: the file ends inside the index", "plays on a PSP: no"},
         1,
         {"block 0: the file ends inside the index", "result: damaged (1 block)"}},
        {"CSO whose index points past the end",
         temp_.Write("past.cso", pastEnd),
         1,
         {"index: blocks 299-300: the index points past the end of the file", "plays on a PSP: no"},
         1,
         {"blocks 299-300: the index points past the end of the file",
          "result: damaged (2 blocks)"}},
        {"CSO whose index goes back",
         temp_.Write("back.cso", outOfOrder),
         1,
         {"index: blocks 199-200: the index is out of order", "plays on a PSP: no"},
         1,
         {"blocks 199-200: the index is out of order"}},
        {"jiso LZO output",
         lzo,
         0,
         {"format: JSO", "magic: JISO", "block size: 4096 bytes", "method: lzo",
          "block headers: no", "MD5: present", "index: intact",
          "note: the PSP emulator reads only CSO", "plays on a PSP: yes"},
         0,
         {"MD5: matches the image", "CRC32: " + crc, "result: intact"}},
        {"JSO with a wrong MD5",
         temp_.Write("md5.jso", wrongMd5),
         0,
         {"plays on a PSP: yes"},
         1,
         {"MD5: does not match the image", "result: damaged (MD5)"}},
        {"DAX with NC areas",
         ncDax,
         0,
         {"format: DAX", "block size: 8192 bytes", "method: zlib",
          "PSP: NC areas: the PSP misreads", "plays on a PSP: no"},
         0,
         {"CRC32: " + Hex(discImage), "carry no check of their own", "result: intact"}},
        {"JSO with zlib headers",
         temp_.Write("zlib.jso", HandMadeJso(image_, 2048, true, false)),
         0,
         {"method: zlib", "MD5: absent",
          "PSP: JSO zlib blocks with zlib header: the PSP cannot read them", "plays on a PSP: no"},
         0,
         {"CRC32: " + crc, "the PSP cannot read them (", "plays on a PSP: no", "result: intact"}},
        {"JSO of raw deflate",
         temp_.Write("raw.jso", HandMadeJso(image_, 8192, false, false)),
         0,
         {"block size: 8192 bytes", "plays on a PSP: yes"},
         0,
         {"CRC32: " + crc, "plays on a PSP: yes", "result: intact"}},
        {"JSO with block headers and stored blocks",
         temp_.Write("headers.jso", HandMadeJso(image_, 2048, false, true)),
         0,
         {"block headers: yes", "PSP: block headers: the PSP takes", "plays on a PSP: no"},
         0,
         {"CRC32: " + crc, "result: intact"}},
        {"CSO of an image that is no whole number of sectors",
         Pack("odd.cso", {"ciso", "9", temp_.Write("odd.iso", image_.substr(0, 100000)),
                          temp_.File("odd.cso")}),
         0,
         {"image size: 100000 bytes",
          "PSP: image size 100000: the PSP reads whole sectors of 2048 bytes",
          "plays on a PSP: no"},
         0,
         {"CRC32: " + Hex(image_.substr(0, 100000)), "result: intact"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun info = RunTool(kCrc32, {"--info", c.path});
        EXPECT_EQ(info.exitCode, c.infoExit) << info.output;
        for (const std::string& line : c.info) {
            EXPECT_NE(info.output.find(line), std::string::npos) << line << "\n" << info.output;
        }
        const ToolRun check = RunTool(kCrc32, {"--check", c.path});
        EXPECT_EQ(check.exitCode, c.checkExit) << check.output;
        for (const std::string& line : c.check) {
            EXPECT_NE(check.output.find(line), std::string::npos) << line << "\n" << check.output;
        }
        // The machine-readable forms say the same and end the same way.
        const ToolRun infoJson = RunTool(kCrc32, {"--info", "--json", c.path});
        const ToolRun checkJson = RunTool(kCrc32, {"--check", "--json", c.path});
        EXPECT_EQ(infoJson.exitCode, c.infoExit);
        EXPECT_EQ(checkJson.exitCode, c.checkExit);
        const QJsonObject facts =
            QJsonDocument::fromJson(QByteArray::fromStdString(infoJson.output)).object();
        const QJsonObject checked =
            QJsonDocument::fromJson(QByteArray::fromStdString(checkJson.output)).object();
        EXPECT_EQ(facts["plays_on_psp"].toBool(),
                  info.output.find("plays on a PSP: yes") != std::string::npos);
        EXPECT_EQ(facts["index_intact"].toBool(), c.infoExit == 0);
        EXPECT_EQ(checked["intact"].toBool(), c.checkExit == 0) << checkJson.output;
        if (c.checkExit == 0) {
            EXPECT_NE(check.output.find("CRC32: " + checked["crc32"].toString().toStdString()),
                      std::string::npos);
        }
    }
}

TEST_F(FileInspection, JsonNamesEachFaultAndRuleForAProgram) {
    std::string pastEnd = Cso();
    Put32(pastEnd, 0x18 + 5 * 4, static_cast<std::uint32_t>(pastEnd.size() + 1));
    const ToolRun check = RunTool(kCrc32, {"--check", "--json", temp_.Write("p.cso", pastEnd)});
    const QJsonObject result =
        QJsonDocument::fromJson(QByteArray::fromStdString(check.output)).object();
    const QJsonArray damage = result["damage"].toArray();
    ASSERT_EQ(damage.size(), 1) << check.output;
    EXPECT_EQ(damage[0]["first"].toInt(), 4);
    EXPECT_EQ(damage[0]["last"].toInt(), 5);
    EXPECT_EQ(damage[0]["fault"].toString(), "index-past-the-end");
    EXPECT_TRUE(result["crc32"].isNull());

    const ToolRun info = RunTool(
        kCrc32, {"--info", "--json", temp_.Write("h.jso", HandMadeJso(image_, 2048, true, false))});
    const QJsonObject facts =
        QJsonDocument::fromJson(QByteArray::fromStdString(info.output)).object();
    EXPECT_EQ(facts["format"].toString(), "JSO");
    EXPECT_EQ(facts["blocks"].toInt(), 700);
    EXPECT_EQ(facts["compressed"].toInt() + facts["stored"].toInt(), 700);
    EXPECT_FALSE(facts["plays_on_psp"].toBool());
    const QJsonArray rules = facts["rules"].toArray();
    ASSERT_FALSE(rules.isEmpty());
    EXPECT_EQ(rules[0]["rule"].toString(), "zlib-header");
    EXPECT_TRUE(rules[0]["fatal"].toBool());
}

TEST_F(FileInspection, AnIsoGivesItsVolumeTitleAndDiscId) {
    const std::string disc = temp_.File("disc.iso");
    IsoOptions options;
    options.volume_id = "OSTREL_RACING";
    WriteIsoImage(disc, DiscWithParams(), options);
    std::vector<IsoEntry> umdOnly = PspDiscEntries();
    std::erase_if(umdOnly, [](const IsoEntry& e) { return e.path == "PSP_GAME/PARAM.SFO"; });
    const std::string noSfo = temp_.File("nosfo.iso");
    WriteIsoImage(noSfo, umdOnly);
    const struct {
        std::string path;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    } cases[] = {
        {disc,
         {"format: ISO", "volume: OSTREL_RACING\n", "title: Ostrel Racing\n",
          "disc ID: ULES01234\n"},
         {}},
        {noSfo, {"volume: OSTREL_TEST\n", "disc ID: ULJS-00001\n"}, {"title:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const ToolRun run = RunTool(kCrc32, {"--info", c.path});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        for (const std::string& line : c.lines) {
            EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
        }
        for (const std::string& line : c.absent) {
            EXPECT_EQ(run.output.find(line), std::string::npos) << line << "\n" << run.output;
        }
    }
    const ToolRun json = RunTool(kCrc32, {"--info", "--json", disc});
    const QJsonObject facts =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.output)).object();
    EXPECT_EQ(facts["title"].toString(), "Ostrel Racing");
    EXPECT_EQ(facts["disc_id"].toString(), "ULES01234");
    // An image is checked by its container only; bytes that are no image
    // at all are refused by both.
    const ToolRun check = RunTool(kCrc32, {"--check", disc});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.output.find("not a CSO, DAX or JSO file"), std::string::npos) << check.output;
    const ToolRun noImage = RunTool(kCrc32, {"--info", iso_});
    EXPECT_EQ(noImage.exitCode, 1);
    EXPECT_EQ(noImage.output, "Cannot read " + iso_ + ": not a CSO, DAX, JSO or ISO file\n");
}

// A program reading --json must get JSON back when the file cannot be read,
// with the line the plain form prints as its error.
TEST_F(FileInspection, JsonFailuresAreObjectsWithTheirError) {
    const std::string missing = temp_.File("missing.cso");
    const std::string foreign = temp_.Write("foreign.cso", std::string(40000, 'x'));
    for (const std::string& path : {missing, temp_.path(), foreign}) {
        for (const char* mode : {"--info", "--check"}) {
            SCOPED_TRACE(path + " " + mode);
            const ToolRun plain = RunTool(kCrc32, {mode, path});
            const ToolRun json = RunTool(kCrc32, {mode, "--json", path});
            EXPECT_EQ(json.exitCode, 1);
            QJsonParseError parse{};
            const QJsonDocument document =
                QJsonDocument::fromJson(QByteArray::fromStdString(json.output), &parse);
            ASSERT_TRUE(document.isObject()) << json.output;
            EXPECT_EQ(document.object()["error"].toString().toStdString() + "\n", plain.output);
            EXPECT_EQ(document.object()["file"].toString().toStdString(), path);
        }
    }
}

// A cut ISO is no whole image: --info says how it is cut and fails.
TEST_F(FileInspection, ACutIsoIsSaidToBeCut) {
    const std::string whole =
        ReadFile(WriteIsoImage(temp_.File("whole.iso"), PspDiscEntries()).path);
    ASSERT_GT(whole.size(), 40000u);
    const std::string sectors = std::to_string(whole.size() / 2048) + " sectors";
    const struct {
        std::string name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"whole.iso", whole, {"volume size: " + sectors, "image: whole\n"}},
        {"odd.iso", whole + "abc", {"cut: the size is not a whole number", "image: cut\n"}},
        {"short.iso",
         whole.substr(0, 20 * 2048),
         {"volume size: " + sectors, std::to_string(whole.size() - 20 * 2048) + " bytes short",
          "image: cut\n"}},
        {"both.iso",
         whole.substr(0, 40000),
         {"not a whole number", std::to_string(whole.size() - 40000) + " bytes short",
          "image: cut\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = temp_.Write(c.name, c.bytes);
        const bool isWhole = c.name == "whole.iso";
        const ToolRun info = RunTool(kCrc32, {"--info", path});
        EXPECT_EQ(info.exitCode, isWhole ? 0 : 1) << info.output;
        for (const std::string& line : c.lines) {
            EXPECT_NE(info.output.find(line), std::string::npos) << line << "\n" << info.output;
        }
        const ToolRun json = RunTool(kCrc32, {"--info", "--json", path});
        EXPECT_EQ(json.exitCode, info.exitCode);
        const QJsonObject facts =
            QJsonDocument::fromJson(QByteArray::fromStdString(json.output)).object();
        EXPECT_EQ(facts["whole"].toBool(), isWhole) << json.output;
        EXPECT_EQ(facts["volume_sectors"].toInteger(), static_cast<qint64>(whole.size() / 2048));
    }
}

}  // namespace
}  // namespace ostrel::test
