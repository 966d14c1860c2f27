// Column 1 of the catalogue. The translated texts are added here slot by slot.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {240, "Français"},
    {299, "àâéèêëïîùüûçœæÿ"},
    {300,
     "La ligne de commande de cette tâche serait trop longue pour les outils (2047 octets au "
     "plus).\nVeuillez choisir des noms de fichiers ou de dossiers plus courts.\n"
     "La tâche a été annulée"},
    {301,
     "Ce chemin contient les caractères ?\" qui ne peuvent pas être transmis à un outil.\n"
     "Veuillez renommer le fichier ou son dossier.\nLa tâche a été annulée"},
};

}  // namespace

const LanguageColumn kFrenchColumn{1, kTexts};

}  // namespace ostrel
