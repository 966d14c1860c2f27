// The skins built with the program: each one complete, legible, and the
// three of them clearly different (light, dark, high contrast).
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <filesystem>
#include <string>

#include "ui/readable_colour.h"
#include "ui/skin_files.h"
#include "ui/skin_folders.h"

namespace ostrel {
namespace {

const std::string kSkinsRoot = std::string(OSTREL_TEST_BIN_DIR) + "/../share/ostrel/skins";

double Luminance(std::uint32_t colour) {
    return RelativeLuminance(RgbOf(colour));
}

double Contrast(std::uint32_t a, std::uint32_t b) {
    return ContrastRatio(RgbOf(a), RgbOf(b));
}

struct Shipped {
    const char* name;
    std::array<std::uint32_t, 8> colours;
};

Shipped Load(const char* name) {
    const std::optional<SkinColourFile> file =
        ReadColourFile(kSkinsRoot + "/" + name + "/" + kSkinColourFile);
    Shipped skin{name, {}};
    EXPECT_TRUE(file.has_value()) << name;
    if (!file) {
        return skin;
    }
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(file->positions[i].has_value()) << name << " line " << i + 1;
    }
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_TRUE(file->colours[i].has_value()) << name << " colour " << i + 1;
        skin.colours[i] = file->colours[i].value_or(0);
        EXPECT_FALSE(IsSystemColour(skin.colours[i])) << name << " colour " << i + 1;
    }
    return skin;
}

constexpr const char* kNames[] = {"tovesk3", "Nocturne", "Contrast"};

TEST(ShippedSkins, AreListedWithTheDefaultAmongThem) {
    const std::vector<std::string> entries = ListSkinEntries({kSkinsRoot});
    for (const char* name : kNames) {
        EXPECT_NE(std::find(entries.begin(), entries.end(), std::string(" ") + name), entries.end())
            << name;
    }
    EXPECT_NE(std::find(entries.begin(), entries.end(), kDefaultSkinEntry), entries.end());
}

TEST(ShippedSkins, HoldEveryPictureAtItsSizeAndADescription) {
    for (const char* name : kNames) {
        const std::string folder = kSkinsRoot + "/" + name;
        for (const SkinPictureFile& picture : kSkinPictures) {
            QImageReader reader(QString::fromStdString(folder + "/" + picture.fileName));
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull())
                << name << "/" << picture.fileName << ": " << reader.errorString().toStdString();
            EXPECT_EQ(image.width(), picture.width) << name << "/" << picture.fileName;
            EXPECT_EQ(image.height(), picture.height) << name << "/" << picture.fileName;
            // Not an empty canvas: some pixel is drawn.
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; y += 2) {
                for (int x = 0; x < image.width() && !drawn; x += 2) {
                    drawn = qAlpha(image.pixel(x, y)) > 0;
                }
            }
            EXPECT_TRUE(drawn) << name << "/" << picture.fileName;
        }
        const std::string description = ReadDescription(folder + "/" + kSkinInfoFile);
        EXPECT_NE(description, kNoSkinInformation) << name;
    }
}

TEST(ShippedSkins, TextLinksAndProgressAreLegible) {
    for (const char* name : kNames) {
        const Shipped skin = Load(name);
        const std::uint32_t text = skin.colours[6];
        // Text on windows, group boxes, buttons and edit boxes.
        for (const int background : {0, 1, 4, 5}) {
            EXPECT_GE(Contrast(text, skin.colours[background]), 7.0)
                << name << ": text on colour " << background + 1;
        }
        EXPECT_GE(Contrast(skin.colours[7], skin.colours[0]), 4.5) << name << ": links";
        // The batch grid writes the percentage in each gauge colour over the other.
        EXPECT_GE(Contrast(skin.colours[2], skin.colours[3]), 3.0) << name << ": gauge";
    }
}

TEST(ShippedSkins, AreLightDarkAndHighContrast) {
    const Shipped light = Load("tovesk3");
    const Shipped dark = Load("Nocturne");
    const Shipped high = Load("Contrast");
    EXPECT_GT(Luminance(light.colours[0]), 0.7);
    EXPECT_GT(Luminance(dark.colours[0]), 0.01);
    EXPECT_LT(Luminance(dark.colours[0]), 0.1);
    EXPECT_GE(Contrast(high.colours[6], high.colours[0]), 18.0);
    EXPECT_GT(Contrast(high.colours[6], high.colours[0]),
              Contrast(dark.colours[6], dark.colours[0]));
}

}  // namespace
}  // namespace ostrel
