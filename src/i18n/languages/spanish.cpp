// Column 2 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Español"},
};

}  // namespace

const LanguageColumn kSpanishColumn{2, kTexts};

}  // namespace ostrel
