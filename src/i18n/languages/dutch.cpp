// Column 9 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Nederlands"},
    {299, ""},
};

}  // namespace

const LanguageColumn kDutchColumn{9, kTexts};

}  // namespace ostrel
