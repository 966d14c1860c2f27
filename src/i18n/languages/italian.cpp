// Column 3 of the catalogue: the Italian texts.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {0, " Comprimi "},
    {1, " File "},
    {2, "File ISO di origine"},
    {3, "File µ di destinazione"},
    {4, " Opzioni "},
    {5, "Livello di compressione"},
    {6, "1: il più veloce"},
    {7, "9: il migliore"},
    {8, "Priorità di compressione"},
    {9, "Dopo la compressione"},
    {10, "Avvia il salvaschermo"},
    {11, "Elimina l'ISO al termine"},
    {12, "Verifica il file al termine"},
    {13, "Salva il registro"},
    {14, " Stato della compressione "},
    {15, "File di origine:"},
    {16, "File di destinazione:"},
    {17, "Tempo rimanente: "},
    {18, "Tasso di compressione"},
    {19, "Avanzamento della compressione"},
    {20, "Via!"},
    {21, "Pausa"},
    {22, "Ferma"},
    {23, "Riprendi"},
    {24, "Priorità CPU bassa"},
    {25, "Priorità CPU normale"},
    {26, "Priorità CPU alta"},
    {27, " Informazioni di sistema "},
    {28, " Scegli il tuo tema "},
    {29, "Scrivi da destra a sinistra (persiano)"},
    {30, " Mi piace questo tema! "},
    {32, "Scegli un file immagine µ"},
    {34, "Scegli un file immagine CSO, DAX o JSO"},
    {36, "\nOperazione annullata dall'utente\n"},
    {37, "File di origine\nFile compresso\nTasso di compressione\nTempo trascorso"},
    {38, "File compresso\nFile decompresso\nTasso di compressione\nTempo trascorso"},
    {39,
     "\nIl file di destinazione coincide con quello di origine.\n"
     "Scegli un altro nome per il file di destinazione\n"},
    {40,
     "\nIl file di origine sembra non esistere.\n"
     "Controlla il percorso del file o i permessi di accesso\n"},
    {41,
     "\nIl file di origine è vuoto.\n"
     "Forse è danneggiato o non hai i permessi per accedervi\n"},
    {42,
     "\nInserisci nomi di file validi o fai clic\n"
     "sui pulsanti per scegliere i file\n"
     "Puoi anche usare il trascina&&rilascia!\n"},
    {43, "Il file di destinazione esiste già.\nVuoi sovrascriverlo?"},
    {44, "Vuoi annullare l'operazione in corso?\nSe scegli Sì, il file sarà inutilizzabile"},
    {45, "Versione:"},
    {46, "Sito web:"},
    {47, "Programmatore:"},
    {48, "Strumenti:"},
    {49, "Crediti:"},
    {50, " Informazioni "},
    {51, " Decompressione "},
    {52, "File CSO, DAX o JSO da decomprimere"},
    {54, "Elimina il file di origine al termine"},
    {55, "Priorità di decompressione"},
    {56, "Dopo la decompressione"},
    {57, " Stato della decompressione "},
    {58, "File di origine:"},
    {59, "Avanzamento della decompressione"},
    {60, "Scegli i file µ"},
    {61, "File µ (#)~#~Tutti i file (*.*)~*.*~"},
    {62,
     "\nCiso.exe non supporta nomi di file e cartelle Unicode.\n"
     "Sposta e/o rinomina il file:\n"},
    {63,
     "\nQui puoi rilasciare solo file\n"
     "Per lavorare con le cartelle usa la conversione in serie\n"},
    {64, "Scegli una cartella che contenga file ISO, CSO, DAX o JSO"},
    {65, "Aggiungi file"},
    {66, "Aggiungi cartella"},
    {67, "Cerca nelle sottocartelle"},
    {68, "ISO"},
    {69, "CSO"},
    {70, "Cartella di destinazione"},
    {71, " Conversione in serie "},
    {72, "Operazioni simultanee"},
    {73, "1 (consigliato, 1 cpu)"},
    {74, "2 (hyperthreading, 2 core)"},
    {75, "4 (2 cpu & 2 core)"},
    {76, "Avanzamento complessivo"},
    {77, " Avanzamento operazione "},
    {78, "Ciso.exe non supporta\nfile più grandi di 2 GB"},
    {79, "Elimina i file di origine"},
    {80, " File "},
    {81, " Avanzamento "},
    {82, " Tasso "},
    {83, " Rimanente "},
    {84, " Dim. iniziale "},
    {85, " Dim. finale "},
    {86, " Trascorso "},
    {87, "Usa il trascina&rilascia!"},
    {88,
     "\nNessuna cartella di destinazione scelta.\n"
     "Ostrel scriverà i file di destinazione nella\n"
     "stessa cartella dei file di origine.\n"},
    {89,
     "Numero di file\nDimensione totale non compressa\nDimensione totale compressa\n"
     "Tasso di compressione medio\nTempo trascorso"},
    {90, "Nessun file selezionato"},
    {91, "Priorità della serie"},
    {92, "Dopo la conversione in serie"},
    {93, "Cartella non valida"},
    {94, "Errore durante l'eliminazione\n"},
    {95, " Attendere prego "},
    {96, "\nLa cartella di destinazione non esiste\n"},
    {97, " Interrotto "},
    {98, " Completato "},
    {100, "0.4.0.3 (January 2008)"},
    {101,
     "ciso && skelda: i compressori CSO del progetto Ostrel\n"
     "daxcr && jiso: i compressori DAX e JSO del progetto Ostrel\n"
     "sluv: il relay di output del progetto Ostrel\n"
     "Basato su zlib, libdeflate, LZO && libarchive"},
    {102, " byte ("},
    {103, " B"},
    {104, " kB"},
    {105, " MB"},
    {106, " GB"},
    {107,
     "English: il team di Ostrel ({site})\n"
     "Français: i traduttori francesi ({site}/fr)\n"
     "Español: i traduttori spagnoli ({site}/es)\n"
     "Italiano: i traduttori italiani ({site}/it)\n"
     "Português: i traduttori portoghesi\n"
     "Deutsch: i traduttori tedeschi ({site}/de)\n"
     "Suomi: i traduttori finlandesi\n"
     "Português-BR: i traduttori brasiliani ({site}/br)\n"
     "Polski: i traduttori polacchi ({site}/pl)\n"
     "Nederlands: i traduttori olandesi\n"
     "Srpski: i traduttori serbi ({site}/sr)\n"
     "Русский: i traduttori russi ({site}/ru)\n"},
    {108, "Interrotto a "},
    {109,
     "L'operazione è terminata e il file di destinazione è stato scritto per intero.\n"
     "Vuoi eliminare il file di origine?"},
    {110, " Ricerca dei file "},
    {111, " Registro errori "},
    {112, "Formato"},
    {113, "Unicode : "},
    {114, "Accesso  : "},
    {115, "Seleziona tutti"},
    {116, "Deseleziona tutti"},
    {117, "Svuota l'elenco"},
    {118, "Opzioni avanzate"},
    {120, "Livello"},
    {121, "Video nelle aree NC"},
    {122, "Audio nelle aree NC"},
    {123, "Livello di compressione"},
    {124, "Aree non compresse"},
    {125, "Ignorato"},
    {126, "Modalità simulazione"},
    {127, "Algoritmo"},
    {128, "Livello"},
    {129, "Intestazione dei blocchi"},
    {130, "Dimensione blocco"},
    {131, "Soglia"},
    {132, "Avanzate"},
    {133, " Compressori "},
    {138, "\nErrore durante l'avvio del compressore\nContatta l'autore\n"},
    {139, "\nFormato sconosciuto\n"},
    {150, "\nLa tua versione\nUltima versione disponibile\nUltima versione beta\n\n"},
    {151, "Cerca una nuova versione"},
    {152, "\nConnessione non riuscita.\nControlla la connessione o riprova più tardi\n"},
    {153, "file multimediali nelle aree NC"},
    {154, "Analisi del file..."},
    {155, "Compressione..."},
    {156, "Aree NC: "},
    {157, "N/D"},
    {160, "DAX"},
    {161, "JSO"},
    {162, "Processo inattivo del sistema"},
    {163, "SIP"},
    {164, "Utilizzo totale della CPU"},
    {165, "TCU"},
    {166,
     "\nLa cartella scelta non esiste.\n"
     "Se l'unità è rimovibile, controlla\n"
     "che il supporto sia ancora inserito.\n"},
    {167,
     "\nOstrel non gestisce nomi di file Unicode.\n"
     "Rinomina la cartella o il file.\n"},
    {168, "Invia alla PSP"},
    {169, "Invia alla PSP"},
    {170, " Cartelle predefinite "},
    {171, "ISO da comprimere"},
    {172, "CSO, DAX, JSO da decomprimere"},
    {173, "Temporanea"},
    {174, "Unità della PSP"},
    {175, "Rileva PSP"},
    {176, "Posizione degli ISO/CSO sulla PSP"},
    {177,
     "\nCartella ISO della PSP non trovata.\n"
     "La copia è stata annullata.\n"
     "Controlla nelle opzioni che il percorso sia corretto\n"},
    {178, "Copia completata"},
    {179, "Errore durante la copia"},
    {180, "\nElenco dei file salvato in:\n"},
    {181, "\nNessuna unità USB trovata.\nControlla il collegamento con la PSP.\n"},
    {182, "\nL'unità %c: sembra essere quella della PSP\n"},
    {183,
     "Sulla Memory Stick non c'è la cartella \\ISO\n"
     "Creala o scegli un'altra cartella.\n"},
    {184, "\nNessuna unità PSP trovata\nControlla il collegamento con la PSP.\n"},
    {200,
     "Nessun file trovato nell'archivio RAR\n"
     "Probabilmente il RAR è vuoto o danneggiato..."},
    {201, "\nNessun file ISO nel RAR\n"},
    {202,
     "\nSono stati trovati più file ISO.\n"
     "Verrà considerato solo il primo\n"},
    {203, "Nell'archivio è stato trovato questo file:\n\n"},
    {204, "\n\nVuoi elaborare questo file?\n"},
    {210, "\nSegnala qualsiasi errore all'autore\n{site}\n{contact}\n"},
    {211,
     "\nSe vuoi tradurre Ostrel in un'altra\nlingua, contatta l'autore\n"
     "{site}\n{contact}\n"},
    {227, "Resta nell'applicazione"},
    {228, "Avvia il salvaschermo"},
    {229, "Spegni lo schermo"},
    {230, "Sospendi il computer"},
    {231, "Spegni il computer"},
    {232, "Esci dall'applicazione"},
    {240, "Italiano"},
    {241, " Utilizzo CPU"},
    {242, "Qualità"},
    {243, " Lingua "},
    {244, "Non chiedere più"},
    {245, "Multithread"},
    {246, "\nManca il file %s\n\n"},
    {247,
     "Nessuna radice|Tipo sconosciuto|Disco fisso|Disco rimovibile|Disco di rete|"
     "CD/DVD-ROM|Disco RAM|"},
    {248, "Non pronta|Pronta|Sconosciuta|"},
    {249,
     "Unità|Tipo|Nome volume|Numero di serie|Stato|File system|Capacità|Spazio libero|"
     "Byte/settore|Settori/cluster|"},
    {250, "Non compilare automaticamente il file di destinazione da quello di origine"},
    {251, "Usa sempre le cartelle predefinite"},
    {252, "Consenti di avviare processi con priorità alta"},
    {253, "Termina tutti i processi in corso prima di uscire"},
    {254, "Forza la chiusura delle applicazioni prima dello spegnimento"},
    {255, "Chiedi prima di sovrascrivere un file esistente"},
    {256, "Chiedi prima di terminare un processo in corso"},
    {257, "Chiedi prima di eliminare un file"},
    {258, "Elimina davvero i file (non spostarli nel cestino)"},
    {259, "Elimina i file incompleti (dopo aver terminato un processo)"},
    {260, "Chiedi prima di spegnere lo schermo o il computer"},
    {261, "Attendi un po' prima di sospendere o spegnere il computer"},
    {262, " Trasparenza delle finestre "},
    {263, "Finestra principale"},
    {264, "Finestra avanzamento della serie"},
    {265, "Finestra utilizzo CPU"},
    {266, "Finestra opzioni avanzate"},
    {267,
     " Ciso / Skelda! | DAX / JSO | File & processi   | Interazioni | Aspetto |"
     " Temi |"},
    {268, "30 secondi|1 minuto|3 minuti|10 minuti|30 minuti|"},
    {269, "Non reindirizzare i compressori nell'interfaccia, mostra le finestre MS-DOS"},
    {270,
     "\nIl file:\n%s\nè già in uso da parte di un'altra applicazione.\n"
     "L'operazione è stata interrotta\n"},
    {271,
     "Separa le estensioni dei file con un punto.\n"
     "Non dimenticare il primo punto all'inizio della stringa.\n"
     "Es.: .PRX.BIN.XPAC"},
    {275, "Seleziona tutti"},
    {276, "Deseleziona tutti"},
    {277, "Svuota l'elenco"},
    {278, "Ordina per nome"},
    {279, "Ordina per dimensione"},
    {280, "Salva l'elenco in un file"},
    {281, " File da convertire "},
    {282,
     "Sì|No|OK|Annulla|Interrompi|Riprova|Ignora|Tutti|No a tutti|Sì a tutti|Nessuno|"
     "Guida|"},
    {283, "Calcola CRC"},
    {291, "Ottimizzato"},
    {292, "File video"},
    {293, "File audio"},
    {294, "Aggiornamento"},
    {295, "Comprimi"},
    {296, "Non comprimere\n(area NC)"},
    {297, "Non scrivere\n(area persa)"},
    {298, "Queste estensioni"},
    {299, ""},
    {300,
     "La riga di comando di questa operazione sarebbe troppo lunga per gli strumenti "
     "(al massimo 2047 byte).\nScegli nomi di file o di cartelle più brevi.\n"
     "L'operazione è stata interrotta"},
    {301,
     "Questo percorso contiene i caratteri ?\" che non si possono passare a uno strumento.\n"
     "Rinomina il file o la sua cartella.\nL'operazione è stata interrotta"},
    {302,
     "Il firmware attuale della PSP legge male le aree NC:\n"
     "un file DAX creato con esse non funziona correttamente su una PSP.\n"
     "Per un file che funzioni, scegliere «Ignorato» e non spuntare alcuna casella."},
    {310, "Vuoi spostare questo file nel cestino?\n"},
    {311, "Vuoi eliminare definitivamente questo file?\n"},
    {312,
     "Nella cartella della PSP c'è già un file con questo nome:\n%s\n"
     "Vuoi sostituirlo?\n"},
    // The batch grid's texts for a task that failed or was refused.
    {313, " Saltata "},
    {314, "verificato, aree perse come zeri (CRC32 %s)"},
    {330, "Errore, codice "},
    {331, " Errore "},
    {332, "Nessuna destinazione"},
    {333, " Rifiutata "},
    {334, "Stessa destinazione di %s"},
    {335, "Sovrascriverebbe %s, l'origine di un'altra operazione"},
    {336, "Riga di comando troppo lunga"},
    {337, "Il percorso contiene ?\""},
    {338, "L'archivio contiene anche altri file: è stato conservato."},
    // A task refused by the file check; the unreadable input; a full PSP.
    {319,
     "\nNon hai il permesso di leggere il file di origine.\nControlla i permessi di accesso a "
     "questo file\n"},
    {320,
     "L'uscita è l'origine|Origine mancante|Origine vuota|Origine di 2 GB o più|Origine non "
     "leggibile|"},
    {321, "\nLa PSP è piena.\nServono altri %s di spazio libero per copiare questo file (%s).\n"},
    // What a CSO, DAX or JSO holds, whether a PSP reads it, and its check.
    {356, "Dettagli"},
    {357, " Dettagli del file "},
    {358,
     "Formato\nVersione\nDimensione immagine\nDimensione blocco\nSpostamento "
     "indice\nMetodo\nIntestazioni dei blocchi\nMD5\nAree NC\nBlocchi\nCompressi\nMemorizzati\nNon "
     "compressi (NC)\nDimensione file\nBlocco più piccolo\nBlocco più "
     "grande\nIndice\nVolume\nTitolo\nID disco"},
    {359, "Funziona su PSP: sì"},
    {360, "Funziona su PSP: no"},
    {361, "integro"},
    {362, "Verifica"},
    {363, "Verifica di ogni blocco..."},
    {364, "Il file è integro. CRC32 dell'immagine: %s"},
    {365, "Il file è danneggiato: %s blocchi non si leggono."},
    {366, "L'MD5 dell'immagine non corrisponde a quello contenuto nel file."},
    {367,
     "%s blocchi sono memorizzati così come sono: un danno al loro interno non si può vedere."},
    {368, "La verifica è stata interrotta."},
    {369, "Impossibile eseguire la verifica: %s"},
    {370,
     "L'immagine è di %s byte, non un numero intero di settori da 2048 byte: la PSP legge settori "
     "interi.\nDimensione blocco %s: i firmware PSP più vecchi leggono solo 2048.\nAree NC: la PSP "
     "ne legge male %s.\n%s frame di esattamente 8192 byte compressi: la PSP li copia senza "
     "decomprimerli.\nBlocchi zlib con intestazione zlib: la PSP non può leggerli.\nIntestazioni "
     "dei blocchi: la PSP interpreta male %s blocchi.\nL'ultimo blocco è memorizzato corto: la PSP "
     "lo decomprime.\nL'emulatore PSP legge solo file CSO."},
    {371,
     "il file finisce dentro l'indice\nl'indice punta nell'intestazione\nl'indice non è in "
     "ordine\nl'indice punta oltre la fine del file\nl'indice gli dà più byte di quanti un blocco "
     "ne possa avere\nun'area NC va oltre l'immagine\nnon si decomprime alla sua dimensione"},
    {373, "Blocco %s: "},
    {374, "Funziona su PSP"},
    {376, "danneggiato"},
    // Why the transparency sliders are disabled.
    {372,
     "Questo desktop non può mostrare finestre trasparenti: serve un gestore di finestre con "
     "compositing."},
    // An address no program on this desktop opens.
    {393, "Nessun programma trovato per aprire questo indirizzo:\n%s"},
    // A conversion read back before its input may go.
    {380, "Verifica"},
    {381, "verificato (CRC32 %s)"},
    {382, "CRC32 diverso (%s)"},
    {383, "impossibile verificare"},
    {384, "Il file di origine è stato conservato."},
    {385, "Verifica del file di uscita..."},
    {386, " Non verificato "},
    {342, "Lo strumento è stato terminato forzatamente (segnale %s)"},
    {343, "Il file system è di sola lettura."},
    // How a job or a batch ended, as the desktop's notification says.
    {346, "Compressione completata"},
    {347, "Decompressione completata"},
    {348, "Conversione in serie completata"},
    {349, "Compressione non riuscita"},
    {350, "Decompressione non riuscita"},
    // The Options page's notification switch.
    {351, "Notifica la fine di un'operazione quando la finestra è in secondo piano"},
    // A paused job's status.
    {352, "In pausa"},
    // Why the program keeps the machine from sleeping.
    {353, "È in corso la conversione di un'immagine PSP"},
    // The notification's button.
    {354, "Mostra la finestra"},
    // The running work's names in the window title.
    {355, "Compressione|Decompressione|Conversione in serie|"},
};

}  // namespace

const LanguageColumn kItalianColumn{3, kTexts};

}  // namespace ostrel
