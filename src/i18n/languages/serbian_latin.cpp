// Column 11 of the catalogue: Serbian (Latin script).
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {0, " Kompresija "},
    {1, " Datoteke "},
    {2, "Ulazna ISO datoteka"},
    {3, "Izlazna µ datoteka"},
    {4, " Opcije "},
    {5, "Nivo kompresije"},
    {6, "1: najbrže"},
    {7, "9: najbolje"},
    {8, "Prioritet kompresije"},
    {9, "Posle kompresije"},
    {10, "Pokreni čuvar ekrana"},
    {11, "Obriši ISO po završetku"},
    {12, "Proveri datoteku po završetku"},
    {13, "Sačuvaj dnevnik"},
    {14, " Stanje kompresije "},
    {15, "Ulazna datoteka:"},
    {16, "Izlazna datoteka:"},
    {17, "Preostalo vreme: "},
    {18, "Stepen kompresije"},
    {19, "Napredak kompresije"},
    {20, "Kreni!"},
    {21, "Pauza"},
    {22, "Stop"},
    {23, "Nastavi"},
    {24, "Nizak prioritet procesora"},
    {25, "Normalan prioritet procesora"},
    {26, "Visok prioritet procesora"},
    {27, " Informacije o sistemu "},
    {28, " Izaberite temu "},
    {29, "Pisanje zdesna nalevo (za persijski)"},
    {30, " Odlično, sviđa mi se ova tema! "},
    {32, "Izaberite µ sliku diska"},
    {34, "Izaberite CSO, DAX ili JSO sliku diska"},
    {36, "\nKorisnik je otkazao zadatak\n"},
    {37, "Ulazna datoteka\nKompresovana datoteka\nStepen kompresije\nProteklo vreme"},
    {38, "Kompresovana datoteka\nDekompresovana datoteka\nStepen kompresije\nProteklo vreme"},
    {39, "\nIzlazna datoteka ima isto ime kao ulazna.\nIzaberite drugo ime za izlaznu datoteku\n"},
    {40,
     "\n"
     "Izgleda da ulazna datoteka ne postoji.\n"
     "Proverite putanju ili dozvole za pristup ovoj datoteci\n"},
    {41,
     "\n"
     "Ulazna datoteka je prazna.\n"
     "Možda je oštećena ili nemate dozvolu za pristup ovoj datoteci\n"},
    {42,
     "\n"
     "Unesite ispravna imena datoteka ili kliknite\n"
     "na dugmad za izbor datoteka\n"
     "Možete i da ih prevučete mišem (drag&&drop)!\n"},
    {43, "Izlazna datoteka već postoji.\nŽelite li da je zamenite?"},
    {44,
     "Želite li da otkažete zadatak koji je u toku?\n"
     "Ako izaberete Da, datoteka neće biti upotrebljiva"},
    {45, "Verzija:"},
    {46, "Veb-sajt:"},
    {47, "Programer:"},
    {48, "Alati:"},
    {49, "Prevod:"},
    {50, " O programu "},
    {51, " Dekompresija "},
    {52, "CSO, DAX ili JSO datoteka za dekompresiju"},
    {54, "Obriši ulaznu datoteku po završetku"},
    {55, "Prioritet dekompresije"},
    {56, "Posle dekompresije"},
    {57, " Stanje dekompresije "},
    {58, "Ulazna datoteka:"},
    {59, "Napredak dekompresije"},
    {60, "Izaberite µ datoteke"},
    {61, "µ datoteke (#)~#~Sve datoteke (*.*)~*.*~"},
    {62,
     "\n"
     "Ciso.exe ne podržava Unicode imena datoteka i fascikli.\n"
     "Premestite i/ili preimenujte datoteku:\n"},
    {63, "\nOvde možete prevući samo datoteke\nZa rad s fasciklama koristite grupnu obradu\n"},
    {64, "Izaberite fasciklu sa ISO, CSO, DAX ili JSO datotekama"},
    {65, "Dodaj datoteke"},
    {66, "Dodaj fasciklu"},
    {67, "Traži u podfasciklama"},
    {68, "ISO"},
    {69, "CSO"},
    {70, "Izlazna fascikla"},
    {71, " Grupna konverzija "},
    {72, "Istovremeni zadaci"},
    {73, "1 (preporučeno, 1 CPU)"},
    {74, "2 (Hyper-Threading, 2 jezgra)"},
    {75, "4 (2 CPU & 2 jezgra)"},
    {76, "Ukupni napredak zadataka"},
    {77, " Napredak zadatka "},
    {78, "Ciso.exe ne podržava\ndatoteke veće od 2 GB"},
    {79, "Obriši ulazne datoteke"},
    {80, " Datoteka "},
    {81, " Napredak "},
    {82, " Stepen "},
    {83, " Preostalo "},
    {84, " Početna veličina "},
    {85, " Konačna veličina "},
    {86, " Proteklo "},
    {87, "Prevucite datoteke mišem (drag&drop)!"},
    {88,
     "\n"
     "Nije izabrana izlazna fascikla.\n"
     "Ostrel će izlazne datoteke upisati u\n"
     "istu fasciklu u kojoj su ulazne.\n"},
    {89,
     "Broj datoteka\n"
     "Ukupna nekompresovana veličina\n"
     "Ukupna kompresovana veličina\n"
     "Prosečan stepen kompresije\n"
     "Proteklo vreme"},
    {90, "Nije izabrana nijedna datoteka"},
    {91, "Prioritet grupne obrade"},
    {92, "Posle grupne obrade"},
    {93, "Neispravna fascikla"},
    {94, "Greška pri brisanju\n"},
    {95, " Sačekajte "},
    {96, "\nIzlazna fascikla ne postoji\n"},
    {97, " Zaustavljeno "},
    {98, " Završeno "},
    {100, "0.4.0.3 (January 2008)"},
    {101,
     "ciso && skelda: CSO kompresori projekta Ostrel\n"
     "daxcr && jiso: DAX i JSO kompresori projekta Ostrel\n"
     "sluv: prenosnik izlaza projekta Ostrel\n"
     "Zasnovano na zlib, libdeflate, LZO && libarchive"},
    {102, " bajtova ("},
    {103, " B"},
    {104, " kB"},
    {105, " MB"},
    {106, " GB"},
    {107,
     "English: tim projekta Ostrel ({site})\n"
     "Français: prevod na francuski ({site}/fr)\n"
     "Español: prevod na španski ({site}/es)\n"
     "Italiano: prevod na italijanski ({site}/it)\n"
     "Português: prevod na portugalski\n"
     "Deutsch: prevod na nemački ({site}/de)\n"
     "Suomi: prevod na finski\n"
     "Português-BR: prevod na brazilski portugalski ({site}/br)\n"
     "Polski: prevod na poljski ({site}/pl)\n"
     "Nederlands: prevod na holandski\n"
     "Srpski: prevod na srpski ({site}/sr)\n"
     "Русский: prevod na ruski ({site}/ru)\n"},
    {108, "Zaustavljeno na "},
    {109,
     "Zadatak je završen i izlaz je u potpunosti upisan.\n"
     "Želite li da obrišete ulaznu datoteku?"},
    {110, " Pretraga datoteka "},
    {111, " Dnevnik grešaka "},
    {112, "Format"},
    {113, "Unicode : "},
    {114, "Pristup : "},
    {115, "Označi sve"},
    {116, "Poništi sve"},
    {117, "Obriši sve"},
    {118, "Napredne opcije"},
    {120, "Nivo"},
    {121, "Video u NC oblasti"},
    {122, "Audio u NC oblasti"},
    {123, "Nivo kompresije"},
    {124, "Nekompresovane oblasti"},
    {125, "Bez"},
    {126, "Režim simulacije"},
    {127, "Algoritam"},
    {128, "Nivo"},
    {129, "Zaglavlja blokova"},
    {130, "Veličina bloka"},
    {131, "Prag"},
    {132, "Napredno"},
    {133, " Kompresori "},
    {138, "\nGreška pri pokretanju kompresora\nObratite se autoru\n"},
    {139, "\nNepoznat format\n"},
    {150, "\nVaša verzija\nPoslednja dostupna verzija\nPoslednja beta verzija\n\n"},
    {151, "Potraži novu verziju"},
    {152, "\nPovezivanje nije uspelo.\nProverite vezu ili pokušajte kasnije\n"},
    {153, "medijskih datoteka u NC oblastima"},
    {154, "Analiza datoteke..."},
    {155, "Kompresovanje..."},
    {156, "NC oblasti : "},
    {157, "N/D"},
    {160, "DAX"},
    {161, "JSO"},
    {162, "Proces mirovanja sistema"},
    {163, "PMS"},
    {164, "Ukupno zauzeće procesora"},
    {165, "UZP"},
    {166,
     "\n"
     "Izabrana fascikla ne postoji.\n"
     "Ako je disk prenosivi, proverite\n"
     "da li je medijum još u uređaju.\n"},
    {167, "\nOstrel ne podržava Unicode imena datoteka.\nPromenite ime fascikle ili datoteke.\n"},
    {168, "Pošalji datoteku na PSP"},
    {169, "Pošalji datoteke na PSP"},
    {170, " Podrazumevane fascikle "},
    {171, "ISO za kompresiju"},
    {172, "CSO, DAX, JSO za dekompresiju"},
    {173, "Privremena"},
    {174, "PSP disk"},
    {175, "Pronađi PSP"},
    {176, "ISO/CSO fascikla na PSP-u"},
    {177,
     "\n"
     "Fascikla ISO na PSP-u nije pronađena.\n"
     "Kopiranje je otkazano.\n"
     "Proverite u opcijama da li je putanja ispravna\n"},
    {178, "Kopiranje je završeno"},
    {179, "Greška pri kopiranju"},
    {180, "\nSpisak datoteka je sačuvan u:\n"},
    {181, "\nNije pronađen nijedan USB disk.\nProverite vezu sa PSP-om.\n"},
    {182, "\nIzgleda da je disk %c: PSP\n"},
    {183,
     "Na MemoryStick-u ne postoji fascikla \\ISO\n"
     "Napravite je ili izaberite drugu fasciklu.\n"},
    {184, "\nPSP disk nije pronađen\nProverite vezu sa PSP-om.\n"},
    {200,
     "U RAR arhivi nije pronađena nijedna datoteka\n"
     "Arhiva je verovatno prazna ili oštećena..."},
    {201, "\nU RAR arhivi nema ISO datoteke\n"},
    {202, "\nPronađeno je više ISO datoteka.\nBiće obrađena samo prva\n"},
    {203, "U arhivi je pronađena ova datoteka:\n\n"},
    {204, "\n\nŽelite li da obradite ovu datoteku?\n"},
    {210, "\nPrijavite autoru svaku grešku\n{site}\n{contact}\n"},
    {211,
     "\n"
     "Ako želite da prevedete Ostrel na neki drugi\n"
     "jezik, obratite se autoru\n"
     "{site}\n"
     "{contact}\n"},
    {227, "Ostani u programu"},
    {228, "Pokreni čuvar ekrana"},
    {229, "Isključi monitor"},
    {230, "Uspavaj računar"},
    {231, "Isključi računar"},
    {232, "Zatvori program"},
    {240, "Srpski-Lat"},
    {241, " Zauzeće procesora"},
    {242, "Kvalitet"},
    {243, " Jezik "},
    {244, "Ne pitaj me ponovo"},
    {245, "Više niti"},
    {246, "\nNedostaje datoteka %s\n\n"},
    {247, "Nema korena|Nepoznat tip|Fiksni disk|Prenosivi disk|Mrežni disk|CD/DVD-ROM|RAM disk|"},
    {248, "Nije spreman|Spreman|Nepoznato|"},
    {249,
     "Disk|Tip diska|Naziv volumena|Serijski broj|Stanje|Sistem "
     "datoteka|Kapacitet|Slobodan prostor|Bajt/sektor|Sektora/klaster|"},
    {250, "Ne upisuj automatski ime izlazne datoteke prema ulaznoj"},
    {251, "Uvek koristi podrazumevane fascikle"},
    {252, "Dozvoli pokretanje procesa s visokim prioritetom"},
    {253, "Prekini sve procese pre izlaska"},
    {254, "Prisilno zatvori programe pre isključivanja"},
    {255, "Pitaj pre pisanja preko postojeće datoteke"},
    {256, "Pitaj pre prekidanja procesa"},
    {257, "Pitaj pre brisanja datoteke"},
    {258, "Trajno briši datoteke (bez slanja u korpu)"},
    {259, "Obriši nepotpune datoteke (posle prekida procesa)"},
    {260, "Pitaj pre isključivanja monitora ili računara"},
    {261, "Sačekaj malo pre spavanja ili isključivanja računara"},
    {262, " Providnost prozora "},
    {263, "Glavni prozor"},
    {264, "Prozor napretka grupne obrade"},
    {265, "Prozor zauzeća procesora"},
    {266, "Prozor naprednih opcija"},
    {267, " Ciso / Skelda! | DAX / JSO | Datoteke & procesi   | Interakcija | Izgled | Teme |"},
    {268, "30 sekundi|1 minut|3 minuta|10 minuta|30 minuta|"},
    {269, "Ne preusmeravaj izlaz kompresora u program, prikaži konzolne prozore"},
    {270, "\nDatoteku:\n%s\nveć koristi drugi program.\nZadatak je prekinut\n"},
    {271,
     "Razdvojite ekstenzije datoteka tačkom.\n"
     "Ne zaboravite tačku na samom početku.\n"
     "Primer: .PRX.BIN.XPAC"},
    {275, "Označi sve"},
    {276, "Poništi sve"},
    {277, "Očisti spisak"},
    {278, "Sortiraj po imenu"},
    {279, "Sortiraj po veličini"},
    {280, "Sačuvaj spisak u datoteku"},
    {281, " Datoteke za grupnu obradu "},
    {282, "Da|Ne|U redu|Otkaži|Prekini|Ponovi|Zanemari|Sve|Ne za sve|Da za sve|Ništa|Pomoć|"},
    {283, "Izračunaj CRC"},
    {291, "Optimizovano"},
    {292, "Video datoteke"},
    {293, "Audio datoteke"},
    {294, "Ažuriranje"},
    {295, "Kompresuj"},
    {296, "Ne kompresuj\n(NC oblast)"},
    {297, "Ne upisuj\n(izgubljena oblast)"},
    {298, "Ove ekstenzije"},
    {299, ""},
    // Our own texts.
    {300,
     "Komandna linija ovog zadatka bila bi predugačka za alate (najviše 2047 bajtova).\n"
     "Izaberite kraća imena datoteka ili fascikli.\n"
     "Zadatak je prekinut"},
    {301,
     "Ova putanja sadrži znakove ?\" koji se ne mogu proslediti alatu.\n"
     "Preimenujte datoteku ili njenu fasciklu.\n"
     "Zadatak je prekinut"},
    {302,
     "Trenutni firmver PSP-a pogrešno čita NC oblasti:\n"
     "DAX datoteka napravljena sa njima ne radi ispravno na PSP-u.\n"
     "Za datoteku koja radi izaberite „Bez“ i ne štiklirajte nijedno polje."},
    {310, "Želite li da premestite ovu datoteku u korpu?\n"},
    {311, "Želite li da trajno obrišete ovu datoteku?\n"},
    {312, "U fascikli na PSP-u već postoji datoteka tog imena:\n%s\nŽelite li da je zamenite?\n"},
    // The batch grid's texts for a task that failed or was refused.
    {313, " Preskočeno "},
    {314, "provereno, izgubljene oblasti kao nule (CRC32 %s)"},
    {330, "Greška, kod "},
    {331, " Greška "},
    {332, "Nema izlaza"},
    {333, " Odbijeno "},
    {334, "Isti izlaz kao %s"},
    {335, "Prepisalo bi %s, ulaz drugog zadatka"},
    {336, "Predugačka komandna linija"},
    {337, "Putanja sadrži ?\""},
    {338, "Arhiva sadrži i druge datoteke: sačuvana je."},
    // A task refused by the file check; the unreadable input; a full PSP.
    {319,
     "\nNemate dozvolu da čitate ulaznu datoteku.\nProverite dozvole pristupa ovoj datoteci\n"},
    {320, "Izlaz je ulaz|Ulaz nedostaje|Ulaz je prazan|Ulaz od 2 GB ili više|Ulaz nije čitljiv|"},
    {321, "\nPSP je pun.\nPotrebno je još %s slobodnog prostora za kopiranje ove datoteke (%s).\n"},
    // What a CSO, DAX or JSO holds, whether a PSP reads it, and its check.
    {356, "Detalji"},
    {357, " Detalji datoteke "},
    {358,
     "Format\nVerzija\nVeličina slike\nVeličina bloka\nPomak indeksa\nMetod\nZaglavlja "
     "blokova\nMD5\nNC oblasti\nBlokovi\nKompresovani\nSačuvani neizmenjeni\nNekompresovani "
     "(NC)\nVeličina datoteke\nNajmanji blok\nNajveći blok\nIndeks\nVolumen\nNaslov\nID diska"},
    {359, "Radi na PSP-u: da"},
    {360, "Radi na PSP-u: ne"},
    {361, "ispravan"},
    {362, "Proveri"},
    {363, "Proverava se svaki blok..."},
    {364, "Datoteka je ispravna. CRC32 slike: %s"},
    {365, "Datoteka je oštećena: %s blokova ne može da se pročita."},
    {366, "MD5 slike se ne slaže sa onim koji datoteka sadrži."},
    {367, "%s blokova je sačuvano neizmenjeno: oštećenje u njima ne može da se vidi."},
    {368, "Provera je zaustavljena."},
    {369, "Provera nije mogla da se izvrši: %s"},
    {370,
     "Slika ima %s bajtova, što nije ceo broj sektora od 2048 bajtova: PSP čita cele "
     "sektore.\nVeličina bloka %s: stariji PSP firmver čita samo 2048.\nNC oblasti: PSP pogrešno "
     "čita njih %s.\n%s okvira od tačno 8192 kompresovana bajta: PSP ih kopira "
     "neraspakovane.\nzlib blokovi sa zlib zaglavljem: PSP ne može da ih pročita.\nZaglavlja "
     "blokova: PSP pogrešno uzima %s blokova.\nPoslednji blok je sačuvan kratak: PSP ga "
     "raspakuje.\nPSP emulator čita samo CSO datoteke."},
    {371,
     "datoteka se završava unutar indeksa\nindeks pokazuje u zaglavlje\nindeks nije po "
     "redu\nindeks pokazuje iza kraja datoteke\nindeks mu daje više bajtova nego što blok može da "
     "ima\nNC oblast prelazi preko slike\nne raspakuje se na svoju veličinu"},
    {373, "Blok %s: "},
    {374, "Radi na PSP-u"},
    {376, "oštećen"},
    // Why the transparency sliders are disabled.
    {372,
     "Ova radna površina ne može da prikaže providne prozore: potreban je menadžer prozora sa "
     "kompozicijom."},
    // An address no program on this desktop opens.
    {393, "Nije pronađen program za otvaranje ove adrese:\n%s"},
    // A conversion read back before its input may go.
    {380, "Provera"},
    {381, "provereno (CRC32 %s)"},
    {382, "CRC32 se ne poklapa (%s)"},
    {383, "provera nije uspela"},
    {384, "Ulazna datoteka je sačuvana."},
    {385, "Provera izlazne datoteke..."},
    {386, " Nije provereno "},
    {342, "Alat je prinudno prekinut (signal %s)"},
    {343, "Sistem datoteka je samo za čitanje."},
    // How a job or a batch ended, as the desktop's notification says.
    {346, "Kompresija završena"},
    {347, "Dekompresija završena"},
    {348, "Grupna konverzija završena"},
    {349, "Kompresija nije uspela"},
    {350, "Dekompresija nije uspela"},
    // The Options page's notification switch.
    {351, "Obavesti kada se posao završi dok je prozor u pozadini"},
    // A paused job's status.
    {352, "Pauzirano"},
    // Why the program keeps the machine from sleeping.
    {353, "U toku je konverzija PSP slike"},
    // The notification's button.
    {354, "Prikaži prozor"},
    // The running work's names in the window title.
    {355, "Kompresija|Dekompresija|Grupna konverzija|"},
};

}  // namespace

const LanguageColumn kSerbianLatinColumn{11, kTexts};

}  // namespace ostrel
