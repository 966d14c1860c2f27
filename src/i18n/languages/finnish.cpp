// Column 6 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Suomi"},
};

}  // namespace

const LanguageColumn kFinnishColumn{6, kTexts};

}  // namespace ostrel
