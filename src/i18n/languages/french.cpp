// Column 1 of the catalogue: the French texts.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {0, " Compression "},
    {1, " Fichiers "},
    {2, "Fichier ISO source"},
    {3, "Fichier µ de sortie"},
    {4, " Options "},
    {5, "Niveau de compression"},
    {6, "1 : le plus rapide"},
    {7, "9 : le meilleur"},
    {8, "Priorité de compression"},
    {9, "Après la compression"},
    {10, "Lancer l'écran de veille"},
    {11, "Supprimer l'ISO à la fin"},
    {12, "Vérifier le fichier à la fin"},
    {13, "Créer un journal"},
    {14, " État de la compression "},
    {15, "Fichier source :"},
    {16, "Fichier de sortie :"},
    {17, "Temps restant : "},
    {18, "Taux de compression"},
    {19, "Avancement de la compression"},
    {20, "Go !"},
    {21, "Pause"},
    {22, "Arrêt"},
    {23, "Reprendre"},
    {24, "Priorité CPU basse"},
    {25, "Priorité CPU normale"},
    {26, "Priorité CPU haute"},
    {27, " Informations système "},
    {28, " Choisissez votre thème "},
    {29, "Écrire de droite à gauche (persan)"},
    {30, " OK, je prends ce thème ! "},
    {32, "Choisissez un fichier image µ"},
    {34, "Choisissez un fichier image CSO, DAX ou JSO"},
    {36, "\nTâche annulée par l'utilisateur\n"},
    {37, "Fichier source\nFichier compressé\nTaux de compression\nTemps écoulé"},
    {38, "Fichier compressé\nFichier décompressé\nTaux de compression\nTemps écoulé"},
    {39,
     "\nLe fichier de sortie est le même que le fichier source.\n"
     "Veuillez choisir un autre nom de fichier de sortie\n"},
    {40,
     "\nLe fichier source semble ne pas exister.\n"
     "Vérifiez le chemin du fichier ou vos droits d'accès à ce fichier\n"},
    {41,
     "\nLe fichier source est vide.\n"
     "Il est peut-être corrompu, ou vous n'avez pas le droit d'y accéder\n"},
    {42,
     "\nVeuillez saisir des noms de fichiers valides ou cliquer\n"
     "sur les boutons pour choisir les fichiers\n"
     "Vous pouvez aussi utiliser le glisser&&déposer !\n"},
    {43, "Le fichier de sortie existe déjà.\nVoulez-vous l'écraser ?"},
    {44,
     "Voulez-vous annuler la tâche en cours ?\n"
     "Si vous répondez Oui, le fichier sera inutilisable"},
    {45, "Version :"},
    {46, "Site web :"},
    {47, "Programmeur :"},
    {48, "Outils :"},
    {49, "Crédits :"},
    {50, " À propos "},
    {51, " Décompression "},
    {52, "Fichier CSO, DAX ou JSO à décompresser"},
    {54, "Supprimer le fichier source à la fin"},
    {55, "Priorité de décompression"},
    {56, "Après la décompression"},
    {57, " État de la décompression "},
    {58, "Fichier source :"},
    {59, "Avancement de la décompression"},
    {60, "Choisissez des fichiers µ"},
    {61, "Fichiers µ (#)~#~Tous les fichiers (*.*)~*.*~"},
    {62,
     "\nCiso.exe ne gère pas les noms de fichiers et de dossiers Unicode.\n"
     "Veuillez déplacer et/ou renommer le fichier :\n"},
    {63,
     "\nVous ne pouvez déposer ici que des fichiers\n"
     "Pour les dossiers, utilisez la conversion par lots\n"},
    {64, "Veuillez choisir un dossier contenant des fichiers ISO, CSO, DAX ou JSO"},
    {65, "Ajouter des fichiers"},
    {66, "Ajouter un dossier"},
    {67, "Chercher dans les sous-dossiers"},
    {68, "ISO"},
    {69, "CSO"},
    {70, "Dossier de sortie"},
    {71, " Conversion par lots "},
    {72, "Tâches simultanées"},
    {73, "1 (recommandé, 1 cpu)"},
    {74, "2 (hyperthreading, 2 cœurs)"},
    {75, "4 (2 cpu & 2 cœurs)"},
    {76, "Avancement global des tâches"},
    {77, " Avancement de la tâche "},
    {78, "Ciso.exe ne gère pas\nles fichiers de plus de 2 Go"},
    {79, "Supprimer les fichiers source"},
    {80, " Fichier "},
    {81, " Avancement "},
    {82, " Taux "},
    {83, " Restant "},
    {84, " Taille initiale "},
    {85, " Taille finale "},
    {86, " Écoulé "},
    {87, "Utilisez le glisser&déposer !"},
    {88,
     "\nAucun dossier de sortie choisi.\n"
     "Ostrel écrira les fichiers de sortie dans le\n"
     "même dossier que les fichiers source.\n"},
    {89,
     "Nombre de fichiers\nTaille totale non compressée\nTaille totale compressée\n"
     "Taux de compression moyen\nTemps écoulé"},
    {90, "Aucun fichier choisi"},
    {91, "Priorité du traitement"},
    {92, "Après le traitement"},
    {93, "Dossier non valide"},
    {94, "Erreur lors de la suppression\n"},
    {95, " Veuillez patienter "},
    {96, "\nLe dossier de sortie n'existe pas\n"},
    {97, " Arrêté "},
    {98, " Terminé "},
    {100, "0.4.0.3 (January 2008)"},
    {101,
     "ciso && skelda : les compresseurs CSO du projet Ostrel\n"
     "daxcr && jiso : les compresseurs DAX et JSO du projet Ostrel\n"
     "sluv : le relais de sortie du projet Ostrel\n"
     "Repose sur zlib, libdeflate, LZO && libarchive"},
    {102, " octets ("},
    {103, " o"},
    {104, " ko"},
    {105, " Mo"},
    {106, " Go"},
    {107,
     "English : l'équipe Ostrel ({site})\n"
     "Français : les traducteurs français ({site}/fr)\n"
     "Español : les traducteurs espagnols ({site}/es)\n"
     "Italiano : les traducteurs italiens ({site}/it)\n"
     "Português : les traducteurs portugais\n"
     "Deutsch : les traducteurs allemands ({site}/de)\n"
     "Suomi : les traducteurs finnois\n"
     "Português-BR : les traducteurs brésiliens ({site}/br)\n"
     "Polski : les traducteurs polonais ({site}/pl)\n"
     "Nederlands : les traducteurs néerlandais\n"
     "Srpski : les traducteurs serbes ({site}/sr)\n"
     "Русский : les traducteurs russes ({site}/ru)\n"},
    {108, "Arrêté à "},
    {109,
     "La tâche est terminée et le fichier de sortie est entièrement écrit.\n"
     "Voulez-vous supprimer le fichier source ?"},
    {110, " Recherche des fichiers "},
    {111, " Journal d'erreurs "},
    {112, "Format"},
    {113, "Unicode : "},
    {114, "Accès   : "},
    {115, "Tout cocher"},
    {116, "Tout décocher"},
    {117, "Tout effacer"},
    {118, "Options avancées"},
    {120, "Niveau"},
    {121, "Vidéos en zone NC"},
    {122, "Audio en zone NC"},
    {123, "Niveau de compression"},
    {124, "Zones non compressées"},
    {125, "Ignoré"},
    {126, "Mode simulation"},
    {127, "Algorithme"},
    {128, "Niveau"},
    {129, "Mode en-tête de bloc"},
    {130, "Taille de bloc"},
    {131, "Seuil"},
    {132, "Avancé"},
    {133, " Compresseurs "},
    {138, "\nErreur au lancement du compresseur\nVeuillez contacter l'auteur\n"},
    {139, "\nFormat inconnu\n"},
    {150, "\nVotre version\nDernière version disponible\nDernière version bêta\n\n"},
    {151, "Rechercher une nouvelle version"},
    {152, "\nLa connexion a échoué.\nVérifiez votre connexion ou réessayez plus tard\n"},
    {153, "fichiers multimédias en zones NC"},
    {154, "Analyse du fichier..."},
    {155, "Compression..."},
    {156, "Zones NC : "},
    {157, "N/D"},
    {160, "DAX"},
    {161, "JSO"},
    {162, "Processus inactif du système"},
    {163, "SIP"},
    {164, "Utilisation totale du CPU"},
    {165, "TCU"},
    {166,
     "\nLe dossier choisi n'existe pas.\n"
     "Si le lecteur est amovible, vérifiez\n"
     "que le support est toujours dans le lecteur.\n"},
    {167,
     "\nOstrel ne gère pas les noms de fichiers Unicode.\n"
     "Veuillez renommer le fichier ou son dossier.\n"},
    {168, "Envoyer sur la PSP"},
    {169, "Tout envoyer sur la PSP"},
    {170, " Dossiers par défaut "},
    {171, "ISO à compresser"},
    {172, "CSO, DAX, JSO à décompresser"},
    {173, "Temporaire"},
    {174, "Lecteur de la PSP"},
    {175, "Détecter la PSP"},
    {176, "Emplacement des ISO/CSO sur la PSP"},
    {177,
     "\nLe dossier ISO de la PSP est introuvable.\n"
     "La copie est annulée.\n"
     "Vérifiez dans les options que le chemin est correct\n"},
    {178, "Copie terminée"},
    {179, "Erreur lors de la copie"},
    {180, "\nListe des fichiers enregistrée dans :\n"},
    {181, "\nAucun lecteur USB n'a été trouvé.\nVérifiez la connexion avec la PSP.\n"},
    {182, "\nLe lecteur %c: semble être celui de la PSP\n"},
    {183,
     "Il n'y a pas de dossier \\ISO sur le Memory Stick\n"
     "Créez-le ou choisissez un autre dossier.\n"},
    {184, "\nAucun lecteur PSP trouvé\nVérifiez la connexion avec la PSP.\n"},
    {200,
     "Aucun fichier trouvé dans l'archive RAR\n"
     "Elle est sans doute vide ou corrompue..."},
    {201, "\nAucun fichier ISO dans le RAR\n"},
    {202,
     "\nPlusieurs fichiers ISO ont été trouvés.\n"
     "Seul le premier ISO sera pris en compte\n"},
    {203, "Ce fichier a été trouvé dans l'archive :\n\n"},
    {204, "\n\nVoulez-vous traiter ce fichier ?\n"},
    {210, "\nSignalez tout bogue à l'auteur\n{site}\n{contact}\n"},
    {211,
     "\nSi vous souhaitez traduire Ostrel dans une autre\nlangue, contactez l'auteur\n"
     "{site}\n{contact}\n"},
    {227, "Rester dans l'application"},
    {228, "Lancer l'écran de veille"},
    {229, "Éteindre l'écran"},
    {230, "Mettre en veille"},
    {231, "Éteindre l'ordinateur"},
    {232, "Quitter l'application"},
    {240, "Français"},
    {241, " Utilisation CPU"},
    {242, "Qualité"},
    {243, " Langue "},
    {244, "Ne plus me demander"},
    {245, "Multithread"},
    {246, "\nLe fichier %s est introuvable\n\n"},
    {247,
     "Pas de racine|Type inconnu|Disque fixe|Disque amovible|Disque réseau|CD/DVD-ROM|"
     "Disque RAM|"},
    {248, "Pas prêt|Prêt|Inconnu|"},
    {249,
     "Lecteur|Type|Nom de volume|Numéro de série|État|Système de fichiers|Capacité|"
     "Espace libre|Octets/secteur|Secteurs/cluster|"},
    {250, "Ne pas remplir automatiquement le nom de sortie d'après le nom source"},
    {251, "Toujours utiliser les dossiers par défaut"},
    {252, "Permettre de lancer un processus en priorité haute"},
    {253, "Arrêter tous les processus en cours avant de quitter"},
    {254, "Forcer la fermeture des applications avant l'arrêt"},
    {255, "Demander avant d'écraser un fichier existant"},
    {256, "Demander avant d'arrêter un processus en cours"},
    {257, "Demander avant de supprimer un fichier"},
    {258, "Supprimer réellement (ne pas mettre à la corbeille)"},
    {259, "Supprimer les fichiers incomplets (après l'arrêt d'un processus)"},
    {260, "Demander avant d'éteindre l'écran ou l'ordinateur"},
    {261, "Attendre un moment avant la mise en veille ou l'arrêt"},
    {262, " Transparence des fenêtres "},
    {263, "Fenêtre principale"},
    {264, "Fenêtre d'avancement des lots"},
    {265, "Fenêtre d'utilisation CPU"},
    {266, "Fenêtre des options avancées"},
    {267,
     " Ciso / Skelda! | DAX / JSO | Fichiers & processus   | Interactions | Apparence |"
     " Thèmes |"},
    {268, "30 secondes|1 minute|3 minutes|10 minutes|30 minutes|"},
    {269, "Ne pas rediriger les compresseurs dans l'interface, afficher les fenêtres MS-DOS"},
    {270,
     "\nLe fichier :\n%s\nest déjà utilisé par une autre application.\n"
     "La tâche a été annulée\n"},
    {271,
     "Séparez les extensions de fichier par un point.\n"
     "N'oubliez pas le premier point au début de la chaîne.\n"
     "Ex. : .PRX.BIN.XPAC"},
    {275, "Tout cocher"},
    {276, "Tout décocher"},
    {277, "Tout effacer"},
    {278, "Trier par nom"},
    {279, "Trier par taille"},
    {280, "Enregistrer la liste dans un fichier"},
    {281, " Fichiers à traiter "},
    {282,
     "Oui|Non|OK|Annuler|Abandonner|Réessayer|Ignorer|Tout|Non à tout|Oui à tout|Aucun|"
     "Aide|"},
    {283, "Calculer le CRC"},
    {291, "Optimisé"},
    {292, "Fichiers vidéo"},
    {293, "Fichiers audio"},
    {294, "Mise à jour"},
    {295, "Compresser"},
    {296, "Ne pas compresser\n(zone NC)"},
    {297, "Ne pas écrire\n(zone perdue)"},
    {298, "Ces extensions"},
    {299, "àâéèêëïîùüûçœæÿ"},
    {300,
     "La ligne de commande de cette tâche serait trop longue pour les outils (2047 octets au "
     "plus).\nVeuillez choisir des noms de fichiers ou de dossiers plus courts.\n"
     "La tâche a été annulée"},
    {301,
     "Ce chemin contient les caractères ?\" qui ne peuvent pas être transmis à un outil.\n"
     "Veuillez renommer le fichier ou son dossier.\nLa tâche a été annulée"},
    {302,
     "Le firmware actuel de la PSP lit mal les zones NC :\n"
     "un fichier DAX créé avec elles ne fonctionne pas correctement sur une PSP.\n"
     "Pour un fichier qui fonctionne, choisissez « Ignoré » et ne cochez aucune case."},
    {310, "Voulez-vous mettre ce fichier à la corbeille ?\n"},
    {311, "Voulez-vous supprimer ce fichier définitivement ?\n"},
    {312,
     "Un fichier de ce nom se trouve déjà dans le dossier de la PSP :\n%s\n"
     "Voulez-vous le remplacer ?\n"},
    // The batch grid's texts for a task that failed or was refused.
    {313, " Ignorée "},
    {314, "vérifié, zones perdues comme des zéros (CRC32 %s)"},
    {330, "Échec, code "},
    {331, " Échec "},
    {332, "Aucune sortie"},
    {333, " Refusée "},
    {334, "Même sortie que %s"},
    {335, "Écraserait %s, la source d'une autre tâche"},
    {336, "Ligne de commande trop longue"},
    {337, "Le chemin contient ?\""},
    {338, "L'archive contient aussi d'autres fichiers : elle a été conservée."},
    // A task refused by the file check; the unreadable input; a full PSP.
    {319,
     "\nVous n'avez pas le droit de lire le fichier source.\nVérifiez les permissions d'accès à ce "
     "fichier\n"},
    {320,
     "La sortie est la source|Source introuvable|Source vide|Source de 2 Go ou plus|Source "
     "illisible|"},
    {321, "\nLa PSP est pleine.\nIl faut encore %s d'espace libre pour copier ce fichier (%s).\n"},
    // What a CSO, DAX or JSO holds, whether a PSP reads it, and its check.
    {356, "Détails"},
    {357, " Détails du fichier "},
    {358,
     "Format\nVersion\nTaille de l'image\nTaille des blocs\nDécalage de l'index\nMéthode\nEn-têtes "
     "de blocs\nMD5\nZones NC\nBlocs\nCompressés\nStockés\nNon compressés (NC)\nTaille du "
     "fichier\nPlus petit bloc\nPlus grand bloc\nIndex\nVolume\nTitre\nID du disque"},
    {359, "Lisible sur PSP : oui"},
    {360, "Lisible sur PSP : non"},
    {361, "intact"},
    {362, "Vérifier"},
    {363, "Vérification de chaque bloc..."},
    {364, "Le fichier est intact. CRC32 de l'image : %s"},
    {365, "Le fichier est endommagé : %s blocs sont illisibles."},
    {366, "Le MD5 de l'image ne correspond pas à celui du fichier."},
    {367, "%s blocs sont stockés tels quels : un dommage à l'intérieur ne peut pas être vu."},
    {368, "La vérification a été arrêtée."},
    {369, "La vérification n'a pas pu être lancée : %s"},
    {370,
     "L'image fait %s octets, pas un nombre entier de secteurs de 2048 octets : la PSP lit des "
     "secteurs entiers.\nTaille de bloc %s : les anciens firmwares PSP ne lisent que 2048.\nZones "
     "NC : la PSP en lit mal %s.\n%s trames d'exactement 8192 octets compressés : la PSP les copie "
     "sans les décompresser.\nBlocs zlib avec en-tête zlib : la PSP ne peut pas les "
     "lire.\nEn-têtes de blocs : la PSP prend %s blocs de travers.\nLe dernier bloc est stocké "
     "court : la PSP le décode.\nL'émulateur PSP ne lit que les fichiers CSO."},
    {371,
     "le fichier se termine dans l'index\nl'index pointe dans l'en-tête\nl'index n'est pas dans "
     "l'ordre\nl'index pointe au-delà de la fin du fichier\nl'index lui donne plus d'octets qu'un "
     "bloc ne peut en prendre\nune zone NC dépasse l'image\nil ne se décompresse pas à sa taille"},
    {373, "Bloc %s : "},
    {374, "Lisible sur PSP"},
    {376, "endommagé"},
    // Why the transparency sliders are disabled.
    {372,
     "Ce bureau ne peut pas afficher de fenêtres transparentes : il lui faut un gestionnaire de "
     "fenêtres composite."},
    // An address no program on this desktop opens.
    {393, "Aucun programme n'a été trouvé pour ouvrir cette adresse :\n%s"},
    // A conversion read back before its input may go.
    {380, "Vérification"},
    {381, "vérifié (CRC32 %s)"},
    {382, "CRC32 différent (%s)"},
    {383, "n'a pas pu être vérifié"},
    {384, "Le fichier source a été conservé."},
    {385, "Vérification du fichier de sortie..."},
    {386, " Non vérifié "},
    {342, "L'outil a été tué (signal %s)"},
    {343, "Le système de fichiers est en lecture seule."},
    // How a job or a batch ended, as the desktop's notification says.
    {346, "Compression terminée"},
    {347, "Décompression terminée"},
    {348, "Conversion par lots terminée"},
    {349, "Échec de la compression"},
    {350, "Échec de la décompression"},
    // The Options page's notification switch.
    {351, "Notifier la fin d'une tâche quand la fenêtre est en arrière-plan"},
    // A paused job's status.
    {352, "En pause"},
    // Why the program keeps the machine from sleeping.
    {353, "Une conversion d'image PSP est en cours"},
    // The notification's button.
    {354, "Afficher la fenêtre"},
    // The running work's names in the window title.
    {355, "Compression|Décompression|Conversion par lots|"},
};

}  // namespace

const LanguageColumn kFrenchColumn{1, kTexts};

}  // namespace ostrel
