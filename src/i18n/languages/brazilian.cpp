// Column 7 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Português-BR"},
};

}  // namespace

const LanguageColumn kBrazilianColumn{7, kTexts};

}  // namespace ostrel
