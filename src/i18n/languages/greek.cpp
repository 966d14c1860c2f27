// Column 14 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Ελληνικά"},
};

}  // namespace

const LanguageColumn kGreekColumn{14, kTexts};

}  // namespace ostrel
