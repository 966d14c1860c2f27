// Column 12 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Српски-Ћир"},
};

}  // namespace

const LanguageColumn kSerbianCyrillicColumn{12, kTexts};

}  // namespace ostrel
