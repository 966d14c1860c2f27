// Column 3 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Italiano"},
    {299, ""},
};

}  // namespace

const LanguageColumn kItalianColumn{3, kTexts};

}  // namespace ostrel
