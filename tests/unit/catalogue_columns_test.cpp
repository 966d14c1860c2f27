// Every translated column against English: the marks the program fills in or
// reads (substitution marks, printf conversions, line feeds, "|" fields,
// ampersands, surrounding spaces) stand in the translation as they stand in
// English; every slot with an English text is translated except the fixed
// Greek and Finnish gaps, which show their placeholders; and each language
// names itself and lists its own letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/catalogue.h"
#include "i18n/languages/columns.h"

namespace ostrel {
namespace {

// The tools' usage texts are copied into every column by the catalogue itself.
bool IsUsageSlot(int slot) {
    return slot >= 134 && slot <= 137;
}

std::map<int, std::string> Texts(const LanguageColumn& column) {
    std::map<int, std::string> texts;
    for (const CatalogueEntry& entry : column.entries) {
        texts[entry.slot] = entry.text;
    }
    return texts;
}

const std::map<int, std::string>& English() {
    static const std::map<int, std::string> texts = Texts(*TranslatedColumns()[0]);
    return texts;
}

size_t Count(std::string_view text, std::string_view mark) {
    size_t count = 0;
    for (auto at = text.find(mark); at != std::string_view::npos;
         at = text.find(mark, at + mark.size())) {
        ++count;
    }
    return count;
}

// Single "&" (an accelerator, or a lone ampersand before a space) apart from "&&".
size_t SingleAmpersands(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '&') {
            ++i;
        } else {
            ++count;
        }
    }
    return count;
}

// The printf conversions in order: "%s", "%c", ...
std::string Conversions(std::string_view text) {
    std::string found;
    for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 2)) {
        found += text.substr(at, 2);
    }
    return found;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

std::string Leading(std::string_view text) {
    size_t n = 0;
    while (n < text.size() && IsSpace(text[n])) {
        ++n;
    }
    return std::string(text.substr(0, n));
}

std::string Trailing(std::string_view text) {
    size_t n = text.size();
    while (n > 0 && IsSpace(text[n - 1])) {
        --n;
    }
    return std::string(text.substr(n));
}

size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

struct Rule {
    const char* name;
    std::function<std::string(std::string_view)> measure;
};

const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {
        {"\"µ\" marks", [](std::string_view t) { return std::to_string(Count(t, "µ")); }},
        {"printf conversions", [](std::string_view t) { return Conversions(t); }},
        {"\"#\" marks", [](std::string_view t) { return std::to_string(Count(t, "#")); }},
        {"\"~\" separators", [](std::string_view t) { return std::to_string(Count(t, "~")); }},
        {"line feeds", [](std::string_view t) { return std::to_string(Count(t, "\n")); }},
        {"leading spaces", [](std::string_view t) { return Leading(t); }},
        {"trailing spaces", [](std::string_view t) { return Trailing(t); }},
        {"\"|\" fields", [](std::string_view t) { return std::to_string(Count(t, "|")); }},
        {"\"&&\"", [](std::string_view t) { return std::to_string(Count(t, "&&")); }},
        {"single \"&\"", [](std::string_view t) { return std::to_string(SingleAmpersands(t)); }},
        {"site marks",
         [](std::string_view t) {
             return std::to_string(Count(t, "{site}")) + "/" +
                    std::to_string(Count(t, "{contact}"));
         }},
    };
    return rules;
}

std::string Shown(std::string_view text) {
    std::string shown;
    for (char c : text) {
        shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return "\"" + shown + "\"";
}

TEST(CatalogueColumnsTest, EveryTranslationKeepsTheMarksOfItsEnglishText) {
    std::vector<std::string> faults;
    for (const LanguageColumn* column : TranslatedColumns()) {
        if (column->language == 0) {
            continue;
        }
        for (const auto& [slot, text] : Texts(*column)) {
            const auto english = English().find(slot);
            if (english == English().end()) {
                continue;  // reported by the slot test below
            }
            for (const Rule& rule : Rules()) {
                if (rule.measure(text) != rule.measure(english->second)) {
                    faults.push_back("language " + std::to_string(column->language) + " slot " +
                                     std::to_string(slot) + ": " + rule.name + " differ in " +
                                     Shown(text));
                }
            }
        }
    }
    std::string report;
    for (const std::string& fault : faults) {
        report += fault + "\n";
    }
    EXPECT_TRUE(faults.empty()) << report;
}

TEST(CatalogueColumnsTest, EachColumnGivesASlotAtMostOnceAndOnlySlotsEnglishHas) {
    for (const LanguageColumn* column : TranslatedColumns()) {
        std::set<int> seen;
        for (const CatalogueEntry& entry : column->entries) {
            EXPECT_TRUE(seen.insert(entry.slot).second)
                << "language " << column->language << " gives slot " << entry.slot << " twice";
            EXPECT_TRUE(English().contains(entry.slot))
                << "language " << column->language << " slot " << entry.slot
                << " has no English text";
            EXPECT_FALSE(IsUsageSlot(entry.slot))
                << "language " << column->language << " repeats usage slot " << entry.slot;
        }
    }
}

TEST(CatalogueColumnsTest, OnlyTheFixedGapsLackATranslation) {
    constexpr int kFinnish = 6;
    constexpr int kGreek = 14;
    const std::map<int, std::set<int>> gaps = {
        {kFinnish, {138}},
        {kGreek, {117, 150, 155, 211, 248, 262, 291}},
    };
    BuildCatalogue();
    for (const LanguageColumn* column : TranslatedColumns()) {
        const auto texts = Texts(*column);
        const auto fixed = gaps.find(column->language);
        for (const auto& [slot, english] : English()) {
            if (IsUsageSlot(slot)) {
                continue;
            }
            const bool gap = fixed != gaps.end() && fixed->second.contains(slot);
            EXPECT_EQ(texts.contains(slot), !gap)
                << "language " << column->language << " slot " << slot
                << (gap ? " must keep its placeholder" : " has no translation");
            if (gap) {
                EXPECT_EQ(Catalogue.At(slot, column->language), Placeholder(slot));
            }
        }
    }
}

TEST(CatalogueColumnsTest, TheLanguagesSelfNamesAndOwnLetters) {
    const char* const names[] = {"English", "Français",   "Español",      "Italiano", "Português",
                                 "Deutsch", "Suomi",      "Português-BR", "Polski",   "Nederlands",
                                 "Persian", "Srpski-Lat", "Српски-Ћир",   "Русский",  "Ελληνικά"};
    for (const LanguageColumn* column : TranslatedColumns()) {
        const auto texts = Texts(*column);
        ASSERT_TRUE(texts.contains(240)) << "language " << column->language;
        EXPECT_EQ(texts.at(240), names[column->language]) << "language " << column->language;
    }
    const auto english = Texts(*TranslatedColumns()[0]);
    EXPECT_EQ(english.at(299), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(Texts(*TranslatedColumns()[1]).at(299), "àâéèêëïîùüûçœæÿ");
    for (int language : {3, 4, 5, 9, 10, 11}) {
        const auto texts = Texts(*TranslatedColumns()[language]);
        ASSERT_TRUE(texts.contains(299)) << "language " << language;
        EXPECT_EQ(texts.at(299), "") << "language " << language;
    }
    EXPECT_EQ(CodePoints(Texts(*TranslatedColumns()[1]).at(0)), 13u);
}

}  // namespace
}  // namespace ostrel
