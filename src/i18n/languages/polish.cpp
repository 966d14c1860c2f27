// Column 8 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Polski"},
};

}  // namespace

const LanguageColumn kPolishColumn{8, kTexts};

}  // namespace ostrel
