// The translated columns compiled into the program, one data file per language.
// Adding a language's texts is adding entries to its file.
#pragma once

#include <span>

#include "i18n/catalogue.h"

namespace ostrel {

extern const LanguageColumn kEnglishColumn;
extern const LanguageColumn kFrenchColumn;
extern const LanguageColumn kSpanishColumn;
extern const LanguageColumn kItalianColumn;
extern const LanguageColumn kPortugueseColumn;
extern const LanguageColumn kGermanColumn;
extern const LanguageColumn kFinnishColumn;
extern const LanguageColumn kBrazilianColumn;
extern const LanguageColumn kPolishColumn;
extern const LanguageColumn kDutchColumn;
extern const LanguageColumn kPersianColumn;
extern const LanguageColumn kSerbianLatinColumn;
extern const LanguageColumn kSerbianCyrillicColumn;
extern const LanguageColumn kRussianColumn;
extern const LanguageColumn kGreekColumn;

// Languages 0 to 14 in their column order; the Debug column has no data.
std::span<const LanguageColumn* const> TranslatedColumns();

}  // namespace ostrel
