// Column 1 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Français"},
    {299, "àâéèêëïîùüûçœæÿ"},
};

}  // namespace

const LanguageColumn kFrenchColumn{1, kTexts};

}  // namespace ostrel
