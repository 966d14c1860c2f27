// The translators' export files: what each entry looks like, which slots are
// written, the length ratio in characters and the case-blind comparison.
#include "i18n/translation_export.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "common/usage_texts.h"
#include "i18n/catalogue.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

constexpr int kEnglish = 0;
constexpr int kFrench = 1;
constexpr int kItalian = 3;
constexpr int kPortuguese = 4;
constexpr int kBrazilian = 7;
constexpr int kGreek = 14;

class TranslationExportTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildCatalogue(); }

    std::string Export(const std::function<bool(const std::string&)>& write) const {
        const std::string path = dir_.File("export.txt");
        EXPECT_TRUE(write(path));
        return test::ReadFile(path);
    }

    // The slot numbers of the "[[String #n" marks, in file order.
    static std::vector<int> MarkedSlots(const std::string& file) {
        static const std::regex mark(R"(\[\[String #(\d+)[,\]])");
        std::vector<int> slots;
        for (auto it = std::sregex_iterator(file.begin(), file.end(), mark);
             it != std::sregex_iterator(); ++it) {
            slots.push_back(std::stoi((*it)[1].str()));
        }
        return slots;
    }

    // Every slot 0 to 299 with a text in `language`, usage screens left out.
    static std::vector<int> ExportedSlots(int language) {
        std::vector<int> slots;
        for (int slot = 0; slot < kFirstOwnSlot; ++slot) {
            if ((slot < 134 || slot > 137) && !Catalogue.At(slot, language).empty()) {
                slots.push_back(slot);
            }
        }
        return slots;
    }

    test::TempDir dir_;
};

TEST_F(TranslationExportTest, ALanguageIsEachTextAndADashLine) {
    const std::string english =
        Export([](const std::string& path) { return ExportLanguage(kEnglish, path); });
    EXPECT_EQ(english.rfind(" Compress \n-\n Files \n-\nInput ISO filename\n-\n", 0), 0u)
        << english.substr(0, 60);
    // The tools' usage screens are never offered for translation, nor our own slots.
    EXPECT_EQ(english.find(std::string(tools::kCisoUsage).substr(0, 40)), std::string::npos);
    EXPECT_EQ(english.find(Catalogue.At(kFirstOwnSlot, kEnglish)), std::string::npos);
    EXPECT_EQ(english.substr(english.size() - 3), "\n-\n");
    // A multi-line text stays whole, its line feeds included.
    const std::string& credits = Catalogue.At(107, kEnglish);
    ASSERT_NE(credits.find('\n'), std::string::npos);
    EXPECT_NE(english.find("\n" + credits + "\n-\n"), std::string::npos);
    // Greek keeps the placeholders of the slots it lacks.
    const std::string greek =
        Export([](const std::string& path) { return ExportLanguage(kGreek, path); });
    EXPECT_EQ(greek.rfind(Catalogue.At(0, kGreek) + "\n-\n", 0), 0u);
    EXPECT_NE(greek.find("\n[262]\n-\n"), std::string::npos);
}

TEST_F(TranslationExportTest, AgainstEnglishGivesTheRatioAndMarksUntranslatedTexts) {
    const std::string french =
        Export([](const std::string& path) { return ExportAgainstEnglish(kFrench, path); });
    // " Compression " has 13 characters against the 10 of " Compress ".
    EXPECT_EQ(french.rfind(" Compress  [[String #0, ratio 130]]\n-\n Compression \n-\n-\n", 0), 0u)
        << french.substr(0, 80);
    EXPECT_EQ(MarkedSlots(french), ExportedSlots(kFrench));
    // Slot 4, " Options ", is the same word in French: the mark opens the next entry.
    EXPECT_NE(french.find(" Options  [[String #4, ratio 100]]\n-\n Options \n-\n-\n!!!WARNING!!!" +
                          Catalogue.At(5, kEnglish) + " [[String #5,"),
              std::string::npos);
    EXPECT_EQ(french.find("-\n-\n!!!WARNING!!!" + Catalogue.At(1, kEnglish)), std::string::npos);

    // English against itself: every entry is marked and every ratio is 100.
    const std::string english =
        Export([](const std::string& path) { return ExportAgainstEnglish(kEnglish, path); });
    const std::vector<int> slots = MarkedSlots(english);
    EXPECT_EQ(slots, ExportedSlots(kEnglish));
    size_t ratios = 0;
    static const std::regex ratio(R"(\[\[String #\d+, ratio (\d+)\]\])");
    for (auto it = std::sregex_iterator(english.begin(), english.end(), ratio);
         it != std::sregex_iterator(); ++it, ++ratios) {
        EXPECT_EQ((*it)[1].str(), "100") << (*it)[0].str();
    }
    EXPECT_EQ(ratios, slots.size());
    size_t marks = 0;
    for (size_t at = english.find("!!!WARNING!!!"); at != std::string::npos;
         at = english.find("!!!WARNING!!!", at + 1)) {
        ++marks;
    }
    EXPECT_EQ(marks, slots.size());
    EXPECT_EQ(english.substr(english.size() - 18), "\n-\n-\n!!!WARNING!!!");
}

TEST_F(TranslationExportTest, AnEmptyTextIsLeftOut) {
    ASSERT_EQ(Catalogue.At(299, kItalian), "");
    const std::string italian =
        Export([](const std::string& path) { return ExportAgainstEnglish(kItalian, path); });
    EXPECT_EQ(italian.find("[[String #299,"), std::string::npos);
    const std::string french =
        Export([](const std::string& path) { return ExportAgainstEnglish(kFrench, path); });
    EXPECT_NE(french.find("[[String #299,"), std::string::npos);
}

TEST_F(TranslationExportTest, RatiosCountCharactersNotBytes) {
    struct Case {
        const char* text;
        const char* english;
        int ratio;
    };
    const Case cases[] = {
        {" Compression ", " Compress ", 130},
        {" Συμπίεση ", " Compress ", 100},  // 10 characters in 18 bytes
        {"ab", "abc", 66},                  // truncated, not rounded
        {"", "abc", 0},
        {"abc", "", 0},  // nothing to compare with
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LengthRatio(c.text, c.english), c.ratio) << c.text;
    }
}

TEST_F(TranslationExportTest, EqualTextsOfALanguageWithItselfListEveryExportedSlot) {
    const std::string same =
        Export([](const std::string& path) { return ExportEqualTexts(kEnglish, kEnglish, path); });
    EXPECT_EQ(MarkedSlots(same), ExportedSlots(kEnglish));
    EXPECT_EQ(same.rfind(" Compress  [[String #0]]\n-\n Compress \n-\n-\n", 0), 0u);
}

TEST_F(TranslationExportTest, EqualTextsIgnoreCaseOnly) {
    const std::string diff = Export(
        [](const std::string& path) { return ExportEqualTexts(kPortuguese, kBrazilian, path); });
    const std::vector<int> slots = MarkedSlots(diff);
    const std::set<int> listed(slots.begin(), slots.end());
    // " kB" and " KB" differ only in case.
    ASSERT_NE(Catalogue.At(104, kPortuguese), Catalogue.At(104, kBrazilian));
    EXPECT_TRUE(listed.contains(104));
    for (int slot : ExportedSlots(kPortuguese)) {
        EXPECT_EQ(listed.contains(slot), EqualIgnoringCase(Catalogue.At(slot, kPortuguese),
                                                           Catalogue.At(slot, kBrazilian)))
            << slot;
    }
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"ÉCRAN", "écran", true}, {"Ελληνικά", "ΕΛΛΗΝΙΚΆ", true}, {"Файл", "ФАЙЛ", true},
        {"é", "e", false},        {"abc", "abd", false},          {"a b", "ab", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EqualIgnoringCase(c.a, c.b), c.equal) << c.a << " " << c.b;
    }
}

TEST_F(TranslationExportTest, AFileThatCannotBeMadeWritesNothing) {
    const std::string path = dir_.File("no such folder/langue.txt");
    EXPECT_FALSE(ExportLanguage(kEnglish, path));
    EXPECT_FALSE(ExportAgainstEnglish(kEnglish, path));
    EXPECT_FALSE(ExportEqualTexts(kEnglish, kFrench, path));
    // An existing file is emptied and rewritten, not added to.
    const std::string file = dir_.Write("langue.txt", "old contents\n");
    ASSERT_TRUE(ExportLanguage(kFrench, file));
    EXPECT_EQ(test::ReadFile(file).rfind(" Compression \n-\n", 0), 0u);
}

}  // namespace
}  // namespace ostrel
