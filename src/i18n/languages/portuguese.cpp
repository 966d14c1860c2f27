// Column 4 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Português"},
    {299, ""},
};

}  // namespace

const LanguageColumn kPortugueseColumn{4, kTexts};

}  // namespace ostrel
