// Column 13 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Русский"},
};

}  // namespace

const LanguageColumn kRussianColumn{13, kTexts};

}  // namespace ostrel
