// Column 5 of the catalogue: the German texts.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {0, " Komprimieren "},
    {1, " Dateien "},
    {2, "ISO-Eingabedatei"},
    {3, "µ-Ausgabedatei"},
    {4, " Optionen "},
    {5, "Kompressionsstufe"},
    {6, "1: am schnellsten"},
    {7, "9: am besten"},
    {8, "Kompressionspriorität"},
    {9, "Nach der Kompression"},
    {10, "Bildschirmschoner starten"},
    {11, "ISO danach löschen"},
    {12, "Datei danach prüfen"},
    {13, "Logdatei speichern"},
    {14, " Kompressionsstatus "},
    {15, "Eingabedatei:"},
    {16, "Ausgabedatei:"},
    {17, "Restzeit: "},
    {18, "Kompressionsrate"},
    {19, "Kompressionsfortschritt"},
    {20, "Los!"},
    {21, "Pause"},
    {22, "Stopp"},
    {23, "Weiter"},
    {24, "Niedrige CPU-Priorität"},
    {25, "Normale CPU-Priorität"},
    {26, "Hohe CPU-Priorität"},
    {27, " Systeminformationen "},
    {28, " Skin auswählen "},
    {29, "Von rechts nach links schreiben (für Persisch)"},
    {30, " OK, dieser Skin gefällt mir! "},
    {32, "µ-Imagedatei auswählen"},
    {34, "CSO-, DAX- oder JSO-Imagedatei auswählen"},
    {36, "\nVorgang vom Benutzer abgebrochen\n"},
    {37, "Eingabedatei\nKomprimierte Datei\nKompressionsrate\nVerstrichene Zeit"},
    {38, "Komprimierte Datei\nEntpackte Datei\nKompressionsrate\nVerstrichene Zeit"},
    {39,
     "\nAusgabe- und Eingabedatei sind identisch.\n"
     "Bitte wählen Sie einen anderen Namen für die Ausgabedatei\n"},
    {40,
     "\nDie Eingabedatei scheint nicht zu existieren.\n"
     "Bitte prüfen Sie den Pfad und die Zugriffsrechte dieser Datei\n"},
    {41,
     "\nDie Eingabedatei ist leer.\n"
     "Vielleicht ist sie beschädigt, oder Sie haben keinen Zugriff darauf\n"},
    {42,
     "\nBitte geben Sie gültige Dateinamen ein oder nutzen Sie\n"
     "die Schaltflächen zur Dateiauswahl.\nSie können auch Drag&&Drop verwenden!\n"},
    {43, "Die Ausgabedatei existiert bereits.\nMöchten Sie sie überschreiben?"},
    {44,
     "Möchten Sie den laufenden Vorgang abbrechen?\n"
     "Wenn Sie Ja wählen, ist die Datei unbrauchbar"},
    {45, "Version:"},
    {46, "Webseite:"},
    {47, "Programmierung:"},
    {48, "Werkzeuge:"},
    {49, "Dank an:"},
    {50, " Über "},
    {51, " Entpacken "},
    {52, "Zu entpackende CSO-, DAX- oder JSO-Datei"},
    {54, "Eingabedatei danach löschen"},
    {55, "Entpackpriorität"},
    {56, "Nach dem Entpacken"},
    {57, " Entpackstatus "},
    {58, "Eingabedatei:"},
    {59, "Entpackfortschritt"},
    {60, "µ-Dateien auswählen"},
    {61, "µ-Dateien (#)~#~Alle Dateien (*.*)~*.*~"},
    {62,
     "\nCiso.exe unterstützt keine Unicode-Datei- und -Ordnernamen.\n"
     "Bitte verschieben Sie die Datei und/oder benennen Sie sie um:\n"},
    {63,
     "\nHier können nur Dateien abgelegt werden.\n"
     "Für Ordner verwenden Sie bitte die Stapelverarbeitung\n"},
    {64, "Bitte wählen Sie einen Ordner mit ISO-, CSO-, DAX- oder JSO-Dateien"},
    {65, "Dateien hinzufügen"},
    {66, "Ordner hinzufügen"},
    {67, "Unterordner durchsuchen"},
    {68, "ISO"},
    {69, "CSO"},
    {70, "Ausgabeordner"},
    {71, " Stapelverarbeitung "},
    {72, "Gleichzeitige Aufgaben"},
    {73, "1 (empfohlen, 1 CPU)"},
    {74, "2 (Hyperthreading, 2 Kerne)"},
    {75, "4 (2 CPUs & 2 Kerne)"},
    {76, "Gesamtfortschritt"},
    {77, " Aufgabenfortschritt "},
    {78, "Ciso.exe unterstützt keine\nDateien über 2 GB"},
    {79, "Eingabedateien löschen"},
    {80, " Datei "},
    {81, " Fortschritt "},
    {82, " Rate "},
    {83, " Restzeit "},
    {84, " Anfangsgröße "},
    {85, " Endgröße "},
    {86, " Dauer "},
    {87, "Drag&Drop verwenden!"},
    {88,
     "\nKein Ausgabeordner gewählt.\nOstrel schreibt die Ausgabedateien in\n"
     "den Ordner der Eingabedateien.\n"},
    {89,
     "Anzahl der Dateien\nGesamtgröße unkomprimiert\nGesamtgröße komprimiert\n"
     "Mittlere Kompressionsrate\nVerstrichene Zeit"},
    {90, "Keine Datei ausgewählt"},
    {91, "Stapelpriorität"},
    {92, "Nach der Stapelverarbeitung"},
    {93, "Ungültiger Ordner"},
    {94, "Fehler beim Löschen\n"},
    {95, " Bitte warten "},
    {96, "\nDer Ausgabeordner existiert nicht\n"},
    {97, " Gestoppt "},
    {98, " Fertig "},
    {100, "0.4.0.3 (January 2008)"},
    {102, " Bytes ("},
    {103, " B"},
    {104, " kB"},
    {105, " MB"},
    {106, " GB"},
    {108, "Gestoppt bei "},
    {109,
     "Der Vorgang ist beendet, die Ausgabe wurde vollständig geschrieben.\n"
     "Möchten Sie die Eingabedatei löschen?"},
    {110, " Suche nach Dateien "},
    {111, " Fehlerprotokoll "},
    {112, "Format"},
    {113, "Unicode : "},
    {114, "Zugriff : "},
    {115, "Alle markieren"},
    {116, "Keine markieren"},
    {117, "Alle entfernen"},
    {118, "Erweiterte Optionen"},
    {120, "Stufe"},
    {121, "Videos im NC-Bereich"},
    {122, "Audio im NC-Bereich"},
    {123, "Kompressionsstufe"},
    {124, "Nicht komprimierte Bereiche"},
    {125, "Ignoriert"},
    {126, "Simulationsmodus"},
    {127, "Algorithmus"},
    {128, "Stufe"},
    {129, "Block-Header-Modus"},
    {130, "Blockgröße"},
    {131, "Schwellwert"},
    {132, "Erweitert"},
    {133, " Kompressoren "},
    {138, "\nFehler beim Starten des Kompressors\nBitte wenden Sie sich an den Autor\n"},
    {139, "\nUnbekanntes Format\n"},
    {150, "\nIhre Version\nNeueste Version\nNeueste Beta-Version\n\n"},
    {151, "Nach neuer Version suchen"},
    {152,
     "\nVerbindung fehlgeschlagen.\n"
     "Prüfen Sie Ihre Verbindung oder versuchen Sie es später\n"},
    {153, "Mediendateien in NC-Bereichen"},
    {154, "Datei wird analysiert..."},
    {155, "Wird komprimiert..."},
    {156, "NC-Bereiche: "},
    {157, "n. v."},
    {160, "DAX"},
    {161, "JSO"},
    {162, "Leerlaufprozess"},
    {163, "Leerl."},
    {164, "CPU-Gesamtauslastung"},
    {165, "Ges."},
    {166,
     "\nDer gewählte Ordner existiert nicht.\n"
     "Bei einem Wechseldatenträger prüfen Sie bitte,\n"
     "ob das Medium noch im Laufwerk ist.\n"},
    {167,
     "\nOstrel unterstützt keine Unicode-Dateinamen.\n"
     "Bitte benennen Sie den Ordner oder die Datei um.\n"},
    {168, "Datei an PSP senden"},
    {169, "Dateien an PSP senden"},
    {170, " Standardordner "},
    {171, "Zu komprimierende ISO"},
    {172, "Zu entpackende CSO, DAX, JSO"},
    {173, "Temporärer Ordner"},
    {174, "PSP-Laufwerk"},
    {175, "PSP erkennen"},
    {176, "ISO/CSO-Ordner auf der PSP"},
    {177,
     "\nDer ISO-Ordner der PSP wurde nicht gefunden.\nDas Kopieren wird abgebrochen.\n"
     "Prüfen Sie in den Optionen, ob der Pfad richtig ist\n"},
    {178, "Kopieren abgeschlossen"},
    {179, "Fehler beim Kopieren"},
    {180, "\nDateiliste gespeichert unter:\n"},
    {181, "\nEs wurde kein USB-Laufwerk gefunden.\nBitte prüfen Sie die Verbindung zur PSP.\n"},
    {182, "\nLaufwerk %c: scheint die PSP zu sein\n"},
    {183,
     "Auf dem Memory Stick gibt es keinen Ordner \\ISO.\n"
     "Legen Sie ihn an oder wählen Sie einen anderen Ordner.\n"},
    {184, "\nKein PSP-Laufwerk gefunden\nBitte prüfen Sie die Verbindung zur PSP.\n"},
    {200,
     "Keine Datei im RAR-Archiv gefunden\n"
     "Das Archiv ist wahrscheinlich leer oder beschädigt..."},
    {201, "\nKeine ISO-Datei im RAR-Archiv\n"},
    {202, "\nEs wurden mehrere ISO-Dateien gefunden.\nNur die erste wird verwendet\n"},
    {203, "Diese Datei wurde im Archiv gefunden:\n\n"},
    {204, "\n\nMöchten Sie diese Datei verarbeiten?\n"},
    {227, "Im Programm bleiben"},
    {228, "Bildschirmschoner starten"},
    {229, "Monitor in Standby"},
    {230, "Computer in Standby"},
    {231, "Computer herunterfahren"},
    {232, "Programm beenden"},
    {240, "Deutsch"},
    {241, " CPU-Auslastung"},
    {242, "Qualität"},
    {243, " Sprache "},
    {244, "Nicht mehr fragen"},
    {245, "Multithreading"},
    {246, "\nDatei %s fehlt\n\n"},
    {247,
     "Kein Stammverzeichnis|Unbekannter Typ|Festplatte|Wechseldatenträger|Netzlaufwerk|"
     "CD/DVD-ROM|RAM-Disk|"},
    {248, "Nicht bereit|Bereit|Unbekannt|"},
    {249,
     "Laufwerk|Typ|Bezeichnung|Seriennummer|Status|Dateisystem|Kapazität|Freier Speicher|"
     "Bytes/Sektor|Sektoren/Cluster|"},
    {250, "Ausgabedateinamen nicht automatisch aus dem Eingabenamen bilden"},
    {251, "Immer die Standardordner verwenden"},
    {252, "Start mit hoher Priorität erlauben"},
    {253, "Laufende Prozesse vor dem Beenden abbrechen"},
    {254, "Programme beim Herunterfahren zwangsweise schließen"},
    {255, "Vor dem Überschreiben einer Datei fragen"},
    {256, "Vor dem Abbrechen eines laufenden Prozesses fragen"},
    {257, "Vor dem Löschen einer Datei fragen"},
    {258, "Dateien endgültig löschen (nicht in den Papierkorb)"},
    {259, "Unvollständige Dateien löschen (nach einem Abbruch)"},
    {260, "Vor dem Ausschalten von Monitor oder Computer fragen"},
    {261, "Vor Standby oder Ausschalten eine Wartezeit lassen"},
    {262, " Fenstertransparenz "},
    {263, "Hauptfenster"},
    {264, "Fenster Stapelfortschritt"},
    {265, "Fenster CPU-Auslastung"},
    {266, "Fenster Erweiterte Optionen"},
    {267,
     " Ciso / Skelda! | DAX / JSO | Dateien & Prozesse   | Rückfragen | Darstellung | Skins |"},
    {268, "30 Sekunden|1 Minute|3 Minuten|10 Minuten|30 Minuten|"},
    {269, "Ausgabe der Kompressoren nicht umleiten, MS-DOS-Fenster anzeigen"},
    {270,
     "\nDie Datei:\n%s\nwird bereits von einem anderen Programm verwendet.\n"
     "Der Vorgang wurde abgebrochen\n"},
    {271,
     "Bitte trennen Sie die Dateiendungen durch einen Punkt.\n"
     "Vergessen Sie nicht den Punkt ganz am Anfang.\nBeispiel: .PRX.BIN.XPAC"},
    {275, "Alle markieren"},
    {276, "Keine markieren"},
    {277, "Liste leeren"},
    {278, "Nach Name sortieren"},
    {279, "Nach Größe sortieren"},
    {280, "Liste in Datei speichern"},
    {281, " Dateien für den Stapel "},
    {282,
     "Ja|Nein|OK|Abbrechen|Abbruch|Wiederholen|Ignorieren|Alle|Nein, keine|Ja, alle|Keine|"
     "Hilfe|"},
    {283, "CRC berechnen"},
    {291, "Optimiert"},
    {292, "Videodateien"},
    {293, "Audiodateien"},
    {294, "Update-Daten"},
    {295, "Komprimieren"},
    {296, "Nicht komprimieren\n(NC-Bereich)"},
    {297, "Nicht schreiben\n(verlorener Bereich)"},
    {298, "Diese Endungen"},
    {299, ""},
    {101,
     "ciso && skelda: die CSO-Kompressoren des Ostrel-Projekts\n"
     "daxcr && jiso: die DAX- und JSO-Kompressoren des Ostrel-Projekts\n"
     "sluv: das Ausgabe-Relais des Ostrel-Projekts\n"
     "Basiert auf zlib, libdeflate, LZO && libarchive"},
    {107,
     "English: das Ostrel-Team ({site})\n"
     "Français: die französischen Übersetzer ({site}/fr)\n"
     "Español: die spanischen Übersetzer ({site}/es)\n"
     "Italiano: die italienischen Übersetzer ({site}/it)\n"
     "Português: die portugiesischen Übersetzer\n"
     "Deutsch: die deutschen Übersetzer ({site}/de)\n"
     "Suomi: die finnischen Übersetzer\n"
     "Português-BR: die brasilianischen Übersetzer ({site}/br)\n"
     "Polski: die polnischen Übersetzer ({site}/pl)\n"
     "Nederlands: die niederländischen Übersetzer\n"
     "Srpski: die serbischen Übersetzer ({site}/sr)\n"
     "Русский: die russischen Übersetzer ({site}/ru)\n"},
    {210, "\nBitte melden Sie Fehler dem Autor\n{site}\n{contact}\n"},
    {211,
     "\nWenn Sie Ostrel in eine andere Sprache\n"
     "übersetzen möchten, schreiben Sie dem Autor\n{site}\n{contact}\n"},
    {300,
     "Die Befehlszeile dieses Vorgangs wäre für die Werkzeuge zu lang (höchstens 2047 "
     "Bytes).\nBitte wählen Sie kürzere Datei- oder Ordnernamen.\n"
     "Der Vorgang wurde abgebrochen"},
    {301,
     "Dieser Pfad enthält eines der Zeichen ?\", die sich nicht an ein Werkzeug übergeben "
     "lassen.\nBitte benennen Sie die Datei oder ihren Ordner um.\n"
     "Der Vorgang wurde abgebrochen"},
    {302,
     "Die aktuelle Firmware der PSP liest NC-Bereiche falsch:\n"
     "eine damit erstellte DAX-Datei läuft auf einer PSP nicht richtig.\n"
     "Für eine Datei, die läuft, „Ignoriert“ wählen und kein Kästchen ankreuzen."},
    {310, "Möchten Sie diese Datei in den Papierkorb verschieben?\n"},
    {311, "Möchten Sie diese Datei endgültig löschen?\n"},
    {312,
     "Im PSP-Ordner gibt es bereits eine Datei dieses Namens:\n%s\n"
     "Möchten Sie sie ersetzen?\n"},
    // The batch grid's texts for a task that failed or was refused.
    {313, " Übersprungen "},
    {314, "geprüft, verlorene Bereiche als Nullen (CRC32 %s)"},
    {330, "Fehler, Code "},
    {331, " Fehler "},
    {332, "Keine Ausgabe"},
    {333, " Abgelehnt "},
    {334, "Gleiche Ausgabe wie %s"},
    {335, "Würde %s überschreiben, die Eingabe einer anderen Aufgabe"},
    {336, "Befehlszeile zu lang"},
    {337, "Pfad enthält ?\""},
    {338, "Das Archiv enthält noch andere Dateien: es wurde behalten."},
    // A task refused by the file check; the unreadable input; a full PSP.
    {319,
     "\nSie haben keine Berechtigung, die Eingabedatei zu lesen.\nBitte prüfen Sie die "
     "Zugriffsrechte dieser Datei\n"},
    {320,
     "Ausgabe ist die Eingabe|Eingabe fehlt|Eingabe leer|Eingabe 2 GB oder größer|Eingabe nicht "
     "lesbar|"},
    {321, "\nDie PSP ist voll.\nEs fehlen %s freier Speicher, um diese Datei zu kopieren (%s).\n"},
    // What a CSO, DAX or JSO holds, whether a PSP reads it, and its check.
    {356, "Details"},
    {357, " Dateidetails "},
    {358,
     "Format\nVersion\nAbbildgröße\nBlockgröße\nIndexverschiebung\nVerfahren\nBlockköpfe\nMD5\nNC-"
     "Bereiche\nBlöcke\nKomprimiert\nGespeichert\nNicht komprimiert (NC)\nDateigröße\nKleinster "
     "Block\nGrößter Block\nIndex\nDatenträger\nTitel\nDisc-ID"},
    {359, "Läuft auf einer PSP: ja"},
    {360, "Läuft auf einer PSP: nein"},
    {361, "intakt"},
    {362, "Prüfen"},
    {363, "Jeder Block wird geprüft..."},
    {364, "Die Datei ist intakt. CRC32 des Abbilds: %s"},
    {365, "Die Datei ist beschädigt: %s Blöcke lassen sich nicht lesen."},
    {366, "Die MD5 des Abbilds stimmt nicht mit der in der Datei überein."},
    {367, "%s Blöcke sind unverändert gespeichert: Schäden in ihnen sind nicht zu erkennen."},
    {368, "Die Prüfung wurde angehalten."},
    {369, "Die Prüfung konnte nicht laufen: %s"},
    {370,
     "Das Abbild hat %s Bytes, keine ganze Zahl von 2048-Byte-Sektoren: die PSP liest ganze "
     "Sektoren.\nBlockgröße %s: ältere PSP-Firmware liest nur 2048.\nNC-Bereiche: die PSP liest %s "
     "davon falsch.\n%s Frames mit genau 8192 komprimierten Bytes: die PSP kopiert sie "
     "ungepackt.\nzlib-Blöcke mit zlib-Kopf: die PSP kann sie nicht lesen.\nBlockköpfe: die PSP "
     "nimmt %s Blöcke falsch.\nDer letzte Block ist kurz gespeichert: die PSP entpackt ihn.\nDer "
     "PSP-Emulator liest nur CSO-Dateien."},
    {371,
     "die Datei endet im Index\nder Index zeigt in den Kopf\nder Index ist nicht in "
     "Reihenfolge\nder Index zeigt über das Dateiende hinaus\nder Index gibt ihm mehr Bytes, als "
     "ein Block haben kann\nein NC-Bereich reicht über das Abbild hinaus\ner entpackt sich nicht "
     "auf seine Größe"},
    {373, "Block %s: "},
    {374, "Läuft auf einer PSP"},
    {376, "beschädigt"},
    // Why the transparency sliders are disabled.
    {372,
     "Dieser Desktop kann keine transparenten Fenster anzeigen: Dazu ist ein "
     "Compositing-Fenstermanager nötig."},
    // An address no program on this desktop opens.
    {393, "Kein Programm zum Öffnen dieser Adresse gefunden:\n%s"},
    // A conversion read back before its input may go.
    {380, "Prüfung"},
    {381, "geprüft (CRC32 %s)"},
    {382, "CRC32 verschieden (%s)"},
    {383, "konnte nicht geprüft werden"},
    {384, "Die Eingabedatei wurde behalten."},
    {385, "Ausgabedatei wird geprüft..."},
    {386, " Nicht geprüft "},
    {342, "Das Werkzeug wurde gewaltsam beendet (Signal %s)"},
    {343, "Das Dateisystem ist schreibgeschützt."},
    // How a job or a batch ended, as the desktop's notification says.
    {346, "Komprimierung abgeschlossen"},
    {347, "Entpacken abgeschlossen"},
    {348, "Stapelverarbeitung abgeschlossen"},
    {349, "Komprimierung fehlgeschlagen"},
    {350, "Entpacken fehlgeschlagen"},
    // The Options page's notification switch.
    {351, "Benachrichtigen, wenn ein Auftrag endet, während das Fenster im Hintergrund ist"},
    // A paused job's status.
    {352, "Angehalten"},
    // Why the program keeps the machine from sleeping.
    {353, "Ein PSP-Abbild wird umgewandelt"},
    // The notification's button.
    {354, "Fenster anzeigen"},
    // The running work's names in the window title.
    {355, "Komprimierung|Entpacken|Stapelverarbeitung|"},
};

}  // namespace

const LanguageColumn kGermanColumn{5, kTexts};

}  // namespace ostrel
