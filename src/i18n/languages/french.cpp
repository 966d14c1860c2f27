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
    {310, "Voulez-vous mettre ce fichier à la corbeille ?\n"},
    {311, "Voulez-vous supprimer ce fichier définitivement ?\n"},
    {312, "Un fichier de ce nom se trouve déjà dans le dossier de la PSP :\n%s\n"
          "Voulez-vous le remplacer ?\n"},
};

}  // namespace

const LanguageColumn kFrenchColumn{1, kTexts};

}  // namespace ostrel
