// Column 5 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Deutsch"},
    {299, ""},
};

}  // namespace

const LanguageColumn kGermanColumn{5, kTexts};

}  // namespace ostrel
