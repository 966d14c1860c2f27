#include "i18n/catalogue.h"

#include <gtest/gtest.h>

#include "common/usage_texts.h"

namespace ostrel {
namespace {

class CatalogueTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildCatalogue(); }
    void TearDown() override { CurrentLanguage = 0; }
};

TEST_F(CatalogueTest, DebugColumnShowsSlotNumbersExceptTheLists) {
    for (int slot = 0; slot < kCatalogueSlots; ++slot) {
        switch (slot) {
            case 107:
            case 247:
            case 248:
            case 249:
            case 267:
            case 268:
                continue;
            default:
                EXPECT_EQ(Catalogue.At(slot, kDebugLanguage), "[" + std::to_string(slot) + "]");
        }
    }
    EXPECT_EQ(ListField(Catalogue.At(267, kDebugLanguage), 0), " [267]a ");
    EXPECT_EQ(ListField(Catalogue.At(249, kDebugLanguage), 7), "[249]h");
    EXPECT_EQ(Catalogue.At(107, kDebugLanguage).rfind("[107]someone\nsomeone\n", 0), 0u);
}

TEST_F(CatalogueTest, EnglishTextsKeepTheirSpacesLineFeedsAndMarks) {
    struct Case {
        int slot;
        const char* text;
    };
    const Case cases[] = {
        {0, " Compress "},
        {17, "Remaining time: "},
        {36, "\nTask cancelled by user\n"},
        {42,
         "\nPlease enter valid filenames or click\nthe buttons to use file selector\n"
         "You can also use drag&&drop!\n"},
        {61, "µ files (#)~#~All files (*.*)~*.*~"},
        {100, "0.4.0.3 (January 2008)"},
        {182, "\nThe drive %c: seems to be the PSP drive\n"},
        {246, "\nFile %s is missing\n\n"},
        {240, "English"},
        {299, "abcdefghijklmnopqrstuvwxyz"},
        {31, "[31]"},
        {399, "[399]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Catalogue.At(c.slot, 0), c.text) << "slot " << c.slot;
    }
}

TEST_F(CatalogueTest, LanguageNamesAndLetters) {
    const char* names[] = {"English",    "Français",   "Español",  "Italiano",
                           "Português",  "Deutsch",    "Suomi",    "Português-BR",
                           "Polski",     "Nederlands", "Persian",  "Srpski-Lat",
                           "Српски-Ћир", "Русский",    "Ελληνικά", "[240]"};
    for (int language = 0; language < kCatalogueLanguages; ++language) {
        EXPECT_EQ(Catalogue.At(240, language), names[language]) << "language " << language;
    }
    EXPECT_EQ(Catalogue.At(299, 1), "àâéèêëïîùüûçœæÿ");
    for (int language : {3, 4, 5, 9, 10, 11}) {
        EXPECT_EQ(Catalogue.At(299, language), "") << "language " << language;
    }
}

TEST_F(CatalogueTest, UsageTextsAreTheToolsOwnInEveryLanguageButDebug) {
    for (int language = 0; language < kDebugLanguage; ++language) {
        EXPECT_EQ(Catalogue.At(134, language), tools::kCisoUsage);
        EXPECT_EQ(Catalogue.At(135, language), tools::kDaxcrUsage);
        EXPECT_EQ(Catalogue.At(136, language), tools::kJisoUsage);
        EXPECT_EQ(Catalogue.At(137, language), tools::kSkeldaUsage);
    }
    EXPECT_EQ(Catalogue.At(137, kDebugLanguage), "[137]");
}

TEST_F(CatalogueTest, CreditsKeepTheirLineFormatAndTheSiteSetting) {
    const std::string& credits = Catalogue.At(107, 0);
    int lines = 0;
    int links = 0;
    for (size_t start = 0; start < credits.size();) {
        const size_t lf = credits.find('\n', start);
        ASSERT_NE(lf, std::string::npos) << "every credits line ends with a line feed";
        const std::string line = credits.substr(start, lf - start);
        links += line.find('(') != std::string::npos ? 1 : 0;
        ++lines;
        start = lf + 1;
    }
    EXPECT_EQ(lines, 12);
    EXPECT_EQ(links, 9);
    EXPECT_NE(credits.find("(www.ostrel.org"), std::string::npos);
    EXPECT_EQ(Catalogue.At(107, 0).find("{site}"), std::string::npos);
    EXPECT_NE(Catalogue.At(210, 0).find("contact@ostrel.org"), std::string::npos);
}

// Whichever languages have translated them, none of our own texts shows a
// bare slot number outside the Debug column.
TEST_F(CatalogueTest, OwnTextsFallBackToEnglishButNotInDebug) {
    for (int slot = kFirstOwnSlot; slot < kCatalogueSlots; ++slot) {
        if (Catalogue.At(slot, 0) == Placeholder(slot)) {
            EXPECT_EQ(Catalogue.At(slot, 3), Placeholder(slot))
                << "a slot without any text keeps its placeholder";
            continue;
        }
        for (int language = 1; language < kDebugLanguage; ++language) {
            EXPECT_NE(Catalogue.At(slot, language), Placeholder(slot))
                << "slot " << slot << " language " << language;
        }
        EXPECT_EQ(Catalogue.At(slot, kDebugLanguage), Placeholder(slot));
    }
    EXPECT_NE(Catalogue.At(300, 1), Catalogue.At(300, 0)) << "a language's own text wins";
}

TEST_F(CatalogueTest, LookupFollowsTheCurrentLanguage) {
    CurrentLanguage = kDebugLanguage;
    EXPECT_EQ(CatalogueText(20), "[20]");
    CurrentLanguage = 0;
    EXPECT_EQ(CatalogueText(20), "Go!");
    EXPECT_EQ(CatalogueText(400), "");
    EXPECT_EQ(CatalogueText(-1), "");
}

TEST(ListFieldTest, FieldsOfABarList) {
    EXPECT_EQ(ListField("Yes|No|OK|", 0), "Yes");
    EXPECT_EQ(ListField("Yes|No|OK|", 2), "OK");
    EXPECT_EQ(ListField("Yes|No|OK|", 3), "");
    EXPECT_EQ(ListField("", 0), "");
}

TEST(LineFieldTest, LinesAndTheLastLineBeyondTheEnd) {
    const std::string rows = "Input file\nCompressed file\nCompression rate\nElapsed time";
    EXPECT_EQ(LineField(rows, 0), "Input file");
    EXPECT_EQ(LineField(rows, 3), "Elapsed time");
    EXPECT_EQ(LineField(rows, 7), "Elapsed time");
    EXPECT_EQ(LineField("a\n", 1), "");
}

}  // namespace
}  // namespace ostrel
