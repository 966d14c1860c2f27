#include "i18n/languages/columns.h"

#include <array>

namespace ostrel {

std::span<const LanguageColumn* const> TranslatedColumns() {
    static const std::array<const LanguageColumn*, 15> columns = {
        &kEnglishColumn,         &kFrenchColumn,  &kSpanishColumn, &kItalianColumn,
        &kPortugueseColumn,      &kGermanColumn,  &kFinnishColumn, &kBrazilianColumn,
        &kPolishColumn,          &kDutchColumn,   &kPersianColumn, &kSerbianLatinColumn,
        &kSerbianCyrillicColumn, &kRussianColumn, &kGreekColumn};
    return columns;
}

}  // namespace ostrel
