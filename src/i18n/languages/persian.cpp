// Column 10 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Persian"},
    {299, ""},
};

}  // namespace

const LanguageColumn kPersianColumn{10, kTexts};

}  // namespace ostrel
