// Column 11 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Srpski-Lat"},
    {299, ""},
};

}  // namespace

const LanguageColumn kSerbianLatinColumn{11, kTexts};

}  // namespace ostrel
