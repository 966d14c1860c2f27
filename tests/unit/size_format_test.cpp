#include "engine/size_format.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "i18n/catalogue.h"

namespace ostrel {
namespace {

class SizeFormatTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildCatalogue(); }
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        CurrentLanguage = 0;
    }
};

TEST_F(SizeFormatTest, SizesAtTheUnitBoundaries) {
    struct Case {
        int64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        {-5, "-5 B"},
        {0, "0 B"},
        {1249, "1249 B"},
        {1250, "1.2 kB"},
        {2048, "2 kB"},  // no trailing zero
        {1249999, "1220.7 kB"},
        {1250000, "1.2 MB"},
        {367010000, "350 MB"},  // 50 % of a 700 MiB input
        {1249999999, "1192.1 MB"},
        {1250000000, "1.16 GB"},
        {1073741824LL * 4, "4 GB"},
        {1073741824LL * 3 / 2, "1.5 GB"},
        {1331, "1.3 kB"},  // 12.998 rounds to 13
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatSize(c.bytes), c.text) << c.bytes;
    }
}

TEST_F(SizeFormatTest, SizesUseTheLocaleSeparatorAndTheCurrentLanguage) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(FormatSize(1250000000), "1,16 GB");
    EXPECT_EQ(FormatSize(1250), "1,2 kB");
    CurrentLanguage = kDebugLanguage;
    EXPECT_EQ(FormatSize(12), "12[103]");
    EXPECT_EQ(FormatSize(1250000), "1,2[105]");
}

TEST_F(SizeFormatTest, DurationsAroundTheMinute) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 sec"},        {59, "59 sec"},    {60, "1 min "}, {61, "1 min 1 s"},
        {119, "1 min 59 s"}, {3600, "60 min "}, {-3, "-3 sec"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace ostrel
