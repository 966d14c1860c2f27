#include "i18n/catalogue.h"

#include "common/usage_texts.h"
#include "i18n/languages/columns.h"
#include "i18n/site_address.h"

namespace ostrel {

CatalogueTable Catalogue;
std::atomic<int> CurrentLanguage{0};

namespace {

void SetDebugLists() {
    Catalogue.Cell(247, kDebugLanguage) = "[247]a|[247]b|[247]c|[247]d|[247]e|[247]f|[247]g|";
    Catalogue.Cell(248, kDebugLanguage) = "[248]a|[248]b|[248]c|";
    Catalogue.Cell(249, kDebugLanguage) =
        "[249]a|[249]b|[249]c|[249]d|[249]e|[249]f|[249]g|[249]h|";
    Catalogue.Cell(267, kDebugLanguage) = " [267]a | [267]b | [267]c | [267]d | [267]e | [267]f |";
    Catalogue.Cell(268, kDebugLanguage) = "[268]a|[268]b|[268]c|[268]d|[268]e|";
    std::string credits = "[107]someone\n";
    for (int i = 0; i < 7; ++i) {
        credits += "someone\n";
    }
    Catalogue.Cell(107, kDebugLanguage) = credits;
}

void SetUsageTexts() {
    const std::string_view usage[] = {tools::kCisoUsage, tools::kDaxcrUsage, tools::kJisoUsage,
                                      tools::kSkeldaUsage};
    for (int i = 0; i < 4; ++i) {
        for (int language = 0; language < kDebugLanguage; ++language) {
            Catalogue.Cell(134 + i, language) = std::string(usage[i]);
        }
    }
}

// Our own slots are never exported for translation: a language that lacks
// one says it in English rather than with a bare slot number. The Debug
// column keeps its placeholders.
void SetOwnTextsFallback() {
    for (int slot = kFirstOwnSlot; slot < kCatalogueSlots; ++slot) {
        const std::string& english = Catalogue.At(slot, 0);
        if (english == Placeholder(slot)) {
            continue;
        }
        for (int language = 1; language < kDebugLanguage; ++language) {
            if (Catalogue.At(slot, language) == Placeholder(slot)) {
                Catalogue.Cell(slot, language) = english;
            }
        }
    }
}

}  // namespace

std::string ReplaceMark(std::string text, std::string_view mark, std::string_view value) {
    if (const auto at = text.find(mark); at != std::string::npos) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

std::string Placeholder(int slot) {
    return "[" + std::to_string(slot) + "]";
}

void BuildCatalogue() {
    for (int language = 0; language < kCatalogueLanguages; ++language) {
        for (int slot = 0; slot < kCatalogueSlots; ++slot) {
            Catalogue.Cell(slot, language) = Placeholder(slot);
        }
    }
    SetUsageTexts();
    SetDebugLists();
    for (const LanguageColumn* column : TranslatedColumns()) {
        for (const CatalogueEntry& entry : column->entries) {
            Catalogue.Cell(entry.slot, column->language) = ExpandSiteAddress(entry.text);
        }
    }
    SetOwnTextsFallback();
}

std::string CaptionText(int slot) {
    const int language = CurrentLanguage.load(std::memory_order_relaxed);
    if (slot < 0 || slot >= kCatalogueSlots || language < 0 || language >= kCatalogueLanguages) {
        return {};
    }
    return Catalogue.At(slot, language);
}

std::string CatalogueText(int slot) {
    std::string text = CaptionText(slot);
    for (size_t at = text.find("&&"); at != std::string::npos; at = text.find("&&", at + 1)) {
        text.erase(at, 1);
    }
    return text;
}

std::string ListField(std::string_view text, int k) {
    for (int i = 0; i < k; ++i) {
        const auto bar = text.find('|');
        if (bar == std::string_view::npos) {
            return {};
        }
        text.remove_prefix(bar + 1);
    }
    const auto bar = text.find('|');
    if (bar == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(0, bar));
}

std::string LineField(std::string_view text, int k) {
    for (int i = 0; i < k; ++i) {
        const auto lf = text.find('\n');
        if (lf == std::string_view::npos) {
            break;
        }
        text.remove_prefix(lf + 1);
    }
    return std::string(text.substr(0, text.find('\n')));
}

}  // namespace ostrel
