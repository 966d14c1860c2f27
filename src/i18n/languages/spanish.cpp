// Column 2 of the catalogue: the Spanish texts.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {0, " Comprimir "},
    {1, " Archivos "},
    {2, "Archivo ISO de entrada"},
    {3, "Archivo µ de salida"},
    {4, " Opciones "},
    {5, "Nivel de compresión"},
    {6, "1: el más rápido"},
    {7, "9: el mejor"},
    {8, "Prioridad de compresión"},
    {9, "Al terminar la compresión"},
    {10, "Iniciar el salvapantallas"},
    {11, "Borrar el ISO al terminar"},
    {12, "Verificar el archivo al terminar"},
    {13, "Guardar registro"},
    {14, " Estado de la compresión "},
    {15, "Archivo de entrada:"},
    {16, "Archivo de salida:"},
    {17, "Tiempo restante: "},
    {18, "Tasa de compresión"},
    {19, "Progreso de la compresión"},
    {20, "¡Adelante!"},
    {21, "Pausa"},
    {22, "Detener"},
    {23, "Reanudar"},
    {24, "Prioridad de CPU baja"},
    {25, "Prioridad de CPU normal"},
    {26, "Prioridad de CPU alta"},
    {27, " Información del sistema "},
    {28, " Elija su tema "},
    {29, "Escribir de derecha a izquierda (persa)"},
    {30, " ¡Me gusta este tema! "},
    {32, "Elija un archivo de imagen µ"},
    {34, "Elija un archivo de imagen CSO, DAX o JSO"},
    {36, "\nTarea cancelada por el usuario\n"},
    {37, "Archivo de entrada\nArchivo comprimido\nTasa de compresión\nTiempo transcurrido"},
    {38, "Archivo comprimido\nArchivo descomprimido\nTasa de compresión\nTiempo transcurrido"},
    {39,
     "\nEl archivo de salida es el mismo que el de entrada.\n"
     "Elija otro nombre para el archivo de salida\n"},
    {40,
     "\nEl archivo de entrada no parece existir.\n"
     "Compruebe la ruta o los permisos de acceso a este archivo\n"},
    {41,
     "\nEl archivo de entrada está vacío.\n"
     "Puede que esté dañado o que no tenga permiso para acceder a él\n"},
    {42,
     "\nIntroduzca nombres de archivo válidos o pulse\n"
     "los botones para usar el selector de archivos\n"
     "¡También puede arrastrar&&soltar!\n"},
    {43, "El archivo de salida ya existe.\n¿Desea sobrescribirlo?"},
    {44, "¿Desea cancelar la tarea en curso?\nSi elige Sí, el archivo quedará inutilizable"},
    {45, "Versión:"},
    {46, "Sitio web:"},
    {47, "Programador:"},
    {48, "Herramientas:"},
    {49, "Créditos:"},
    {50, " Acerca de "},
    {51, " Descompresión "},
    {52, "Archivo CSO, DAX o JSO a descomprimir"},
    {54, "Borrar el archivo de entrada al terminar"},
    {55, "Prioridad de descompresión"},
    {56, "Al terminar la descompresión"},
    {57, " Estado de la descompresión "},
    {58, "Archivo de entrada:"},
    {59, "Progreso de la descompresión"},
    {60, "Elija archivos µ"},
    {61, "Archivos µ (#)~#~Todos los archivos (*.*)~*.*~"},
    {62,
     "\nCiso.exe no admite nombres de archivo ni de carpeta Unicode.\n"
     "Mueva y/o cambie el nombre del archivo:\n"},
    {63,
     "\nAquí solo puede soltar archivos\n"
     "Para trabajar con carpetas, use la conversión por lotes\n"},
    {64, "Elija una carpeta que contenga archivos ISO, CSO, DAX o JSO"},
    {65, "Añadir archivos"},
    {66, "Añadir carpeta"},
    {67, "Buscar en subcarpetas"},
    {68, "ISO"},
    {69, "CSO"},
    {70, "Carpeta de salida"},
    {71, " Conversión por lotes "},
    {72, "Tareas simultáneas"},
    {73, "1 (recomendado, 1 cpu)"},
    {74, "2 (hyperthreading, 2 núcleos)"},
    {75, "4 (2 cpu & 2 núcleos)"},
    {76, "Progreso total de las tareas"},
    {77, " Progreso de la tarea "},
    {78, "Ciso.exe no admite\narchivos de más de 2 GB"},
    {79, "Borrar los archivos de entrada"},
    {80, " Archivo "},
    {81, " Progreso "},
    {82, " Tasa "},
    {83, " Restante "},
    {84, " Tamaño inicial "},
    {85, " Tamaño final "},
    {86, " Transcurrido "},
    {87, "¡Use arrastrar&soltar!"},
    {88,
     "\nNo se ha elegido ninguna carpeta de salida.\n"
     "Ostrel escribirá los archivos de salida en la\n"
     "misma carpeta que los de entrada.\n"},
    {89,
     "Número de archivos\nTamaño total sin comprimir\nTamaño total comprimido\n"
     "Tasa de compresión media\nTiempo transcurrido"},
    {90, "Ningún archivo seleccionado"},
    {91, "Prioridad del lote"},
    {92, "Al terminar el lote"},
    {93, "Carpeta no válida"},
    {94, "Error al borrar\n"},
    {95, " Espere, por favor "},
    {96, "\nLa carpeta de salida no existe\n"},
    {97, " Detenido "},
    {98, " Terminado "},
    {100, "0.4.0.3 (January 2008)"},
    {101,
     "ciso && skelda: los compresores CSO del proyecto Ostrel\n"
     "daxcr && jiso: los compresores DAX y JSO del proyecto Ostrel\n"
     "sluv: el retransmisor de salida del proyecto Ostrel\n"
     "Basado en zlib, libdeflate, LZO && libarchive"},
    {102, " bytes ("},
    {103, " B"},
    {104, " kB"},
    {105, " MB"},
    {106, " GB"},
    {107,
     "English: el equipo de Ostrel ({site})\n"
     "Français: los traductores al francés ({site}/fr)\n"
     "Español: los traductores al español ({site}/es)\n"
     "Italiano: los traductores al italiano ({site}/it)\n"
     "Português: los traductores al portugués\n"
     "Deutsch: los traductores al alemán ({site}/de)\n"
     "Suomi: los traductores al finés\n"
     "Português-BR: los traductores al portugués de Brasil ({site}/br)\n"
     "Polski: los traductores al polaco ({site}/pl)\n"
     "Nederlands: los traductores al neerlandés\n"
     "Srpski: los traductores al serbio ({site}/sr)\n"
     "Русский: los traductores al ruso ({site}/ru)\n"},
    {108, "Detenido en "},
    {109,
     "La tarea ha terminado y la salida se ha escrito por completo.\n"
     "¿Desea borrar el archivo de entrada?"},
    {110, " Buscando archivos "},
    {111, " Registro de errores "},
    {112, "Formato"},
    {113, "Unicode : "},
    {114, "Acceso   : "},
    {115, "Marcar todo"},
    {116, "Desmarcar todo"},
    {117, "Borrar todo"},
    {118, "Opciones avanzadas"},
    {120, "Nivel"},
    {121, "Vídeo en zona NC"},
    {122, "Audio en zona NC"},
    {123, "Nivel de compresión"},
    {124, "Zonas sin comprimir"},
    {125, "Ignorado"},
    {126, "Modo simulación"},
    {127, "Algoritmo"},
    {128, "Nivel"},
    {129, "Modo de cabecera de bloque"},
    {130, "Tamaño de bloque"},
    {131, "Umbral"},
    {132, "Avanzado"},
    {133, " Compresores "},
    {138, "\nError al iniciar el compresor\nPóngase en contacto con el autor\n"},
    {139, "\nFormato desconocido\n"},
    {150, "\nSu versión\nÚltima versión disponible\nÚltima versión beta\n\n"},
    {151, "Buscar una versión nueva"},
    {152, "\nError de conexión.\nCompruebe su conexión o inténtelo más tarde\n"},
    {153, "archivos multimedia en zonas NC"},
    {154, "Analizando el archivo..."},
    {155, "Comprimiendo..."},
    {156, "Zonas NC: "},
    {157, "N/D"},
    {160, "DAX"},
    {161, "JSO"},
    {162, "Proceso inactivo del sistema"},
    {163, "SIP"},
    {164, "Uso total de la CPU"},
    {165, "TCU"},
    {166,
     "\nLa carpeta elegida no existe.\n"
     "Si la unidad es extraíble, compruebe\n"
     "que el soporte sigue en la unidad.\n"},
    {167,
     "\nOstrel no admite nombres de archivo Unicode.\n"
     "Cambie el nombre de la carpeta o del archivo.\n"},
    {168, "Enviar a la PSP"},
    {169, "Enviar a la PSP"},
    {170, " Carpetas predeterminadas "},
    {171, "ISO a comprimir"},
    {172, "CSO, DAX, JSO a descomprimir"},
    {173, "Temporal"},
    {174, "Unidad de la PSP"},
    {175, "Detectar PSP"},
    {176, "Ubicación de los ISO/CSO en la PSP"},
    {177,
     "\nNo se ha encontrado la carpeta ISO de la PSP.\n"
     "Se ha cancelado la copia.\n"
     "Compruebe en las opciones que la ruta es correcta\n"},
    {178, "Copia terminada"},
    {179, "Error al copiar"},
    {180, "\nLista de archivos guardada en:\n"},
    {181, "\nNo se ha encontrado ninguna unidad USB.\nCompruebe la conexión con la PSP.\n"},
    {182, "\nLa unidad %c: parece ser la de la PSP\n"},
    {183,
     "No hay ninguna carpeta \\ISO en la Memory Stick\n"
     "Créela o elija otra carpeta.\n"},
    {184, "\nNo se ha encontrado la unidad de la PSP\nCompruebe la conexión con la PSP.\n"},
    {200,
     "No se ha encontrado ningún archivo en el RAR\n"
     "Probablemente esté vacío o dañado..."},
    {201, "\nNo hay ningún archivo ISO en el RAR\n"},
    {202,
     "\nSe han encontrado varios archivos ISO.\n"
     "Solo se tendrá en cuenta el primero\n"},
    {203, "Se ha encontrado este archivo en el RAR:\n\n"},
    {204, "\n\n¿Desea procesar este archivo?\n"},
    {210, "\nInforme al autor de cualquier error\n{site}\n{contact}\n"},
    {211,
     "\nSi desea traducir Ostrel a otro\nidioma, póngase en contacto con el autor\n"
     "{site}\n{contact}\n"},
    {227, "Permanecer en la aplicación"},
    {228, "Iniciar el salvapantallas"},
    {229, "Apagar la pantalla"},
    {230, "Suspender el equipo"},
    {231, "Apagar el equipo"},
    {232, "Salir de la aplicación"},
    {240, "Español"},
    {241, " Uso de CPU"},
    {242, "Calidad"},
    {243, " Idioma "},
    {244, "No volver a preguntar"},
    {245, "Multihilo"},
    {246, "\nFalta el archivo %s\n\n"},
    {247,
     "Sin raíz|Tipo desconocido|Disco fijo|Disco extraíble|Disco de red|CD/DVD-ROM|"
     "Disco RAM|"},
    {248, "No preparada|Preparada|Desconocida|"},
    {249,
     "Unidad|Tipo|Nombre de volumen|Número de serie|Estado|Sistema de archivos|Capacidad|"
     "Espacio libre|Bytes/sector|Sectores/clúster|"},
    {250, "No rellenar automáticamente el archivo de salida a partir del de entrada"},
    {251, "Usar siempre las carpetas predeterminadas"},
    {252, "Permitir ejecutar procesos con prioridad alta"},
    {253, "Terminar todos los procesos en curso antes de salir"},
    {254, "Forzar el cierre de las aplicaciones antes de apagar"},
    {255, "Preguntar antes de sobrescribir un archivo"},
    {256, "Preguntar antes de terminar un proceso en curso"},
    {257, "Preguntar antes de borrar un archivo"},
    {258, "Borrar de verdad (no enviar a la papelera)"},
    {259, "Borrar los archivos incompletos (tras terminar un proceso)"},
    {260, "Preguntar antes de apagar la pantalla o el equipo"},
    {261, "Esperar un momento antes de suspender o apagar el equipo"},
    {262, " Transparencia de las ventanas "},
    {263, "Ventana principal"},
    {264, "Ventana de progreso del lote"},
    {265, "Ventana de uso de CPU"},
    {266, "Ventana de opciones avanzadas"},
    {267,
     " Ciso / Skelda! | DAX / JSO | Archivos & procesos   | Interacción | Aspecto |"
     " Temas |"},
    {268, "30 segundos|1 minuto|3 minutos|10 minutos|30 minutos|"},
    {269, "No redirigir los compresores a la interfaz, mostrar las ventanas de MS-DOS"},
    {270,
     "\nEl archivo:\n%s\nestá siendo usado por otra aplicación.\n"
     "Se ha cancelado la tarea\n"},
    {271,
     "Separe las extensiones de archivo con un punto.\n"
     "No olvide el primer punto al principio de la cadena.\n"
     "Ej.: .PRX.BIN.XPAC"},
    {275, "Marcar todo"},
    {276, "Desmarcar todo"},
    {277, "Vaciar la lista"},
    {278, "Ordenar por nombre"},
    {279, "Ordenar por tamaño"},
    {280, "Guardar la lista en un archivo"},
    {281, " Archivos del lote "},
    {282,
     "Sí|No|Aceptar|Cancelar|Anular|Reintentar|Omitir|Todo|No a todo|Sí a todo|Ninguno|"
     "Ayuda|"},
    {283, "Calcular CRC"},
    {291, "Optimizado"},
    {292, "Archivos de vídeo"},
    {293, "Archivos de audio"},
    {294, "Actualización"},
    {295, "Comprimir"},
    {296, "No comprimir\n(zona NC)"},
    {297, "No escribir\n(zona perdida)"},
    {298, "Estas extensiones"},
    {299, "áéíóúüñ"},
    {300,
     "La línea de órdenes de esta tarea sería demasiado larga para las herramientas "
     "(2047 bytes como máximo).\nElija nombres de archivo o de carpeta más cortos.\n"
     "Se ha cancelado la tarea"},
    {301,
     "Esta ruta contiene los caracteres ?\" que no se pueden pasar a una herramienta.\n"
     "Cambie el nombre del archivo o de su carpeta.\nSe ha cancelado la tarea"},
    {302,
     "El firmware actual de la PSP lee mal las zonas NC:\n"
     "un archivo DAX creado con ellas no funciona bien en una PSP.\n"
     "Para un archivo que funcione, elija «Ignorado» y no marque ninguna casilla."},
    {310, "¿Desea mover este archivo a la papelera?\n"},
    {311, "¿Desea borrar este archivo definitivamente?\n"},
    {312,
     "Ya hay un archivo con ese nombre en la carpeta de la PSP:\n%s\n"
     "¿Desea reemplazarlo?\n"},
    // The batch grid's texts for a task that failed or was refused.
    {313, " Omitida "},
    {314, "verificado, zonas perdidas como ceros (CRC32 %s)"},
    {330, "Error, código "},
    {331, " Error "},
    {332, "Sin salida"},
    {333, " Rechazada "},
    {334, "Misma salida que %s"},
    {335, "Sobrescribiría %s, la entrada de otra tarea"},
    {336, "Línea de órdenes demasiado larga"},
    {337, "La ruta contiene ?\""},
    {338, "El archivo comprimido contiene también otros archivos: se ha conservado."},
    // A task refused by the file check; the unreadable input; a full PSP.
    {319,
     "\nNo tiene permiso para leer el archivo de entrada.\nCompruebe los permisos de acceso de "
     "este archivo\n"},
    {320,
     "La salida es la entrada|Falta la entrada|Entrada vacía|Entrada de 2 GB o más|Entrada no "
     "legible|"},
    {321, "\nLa PSP está llena.\nFaltan %s de espacio libre para copiar este archivo (%s).\n"},
    // What a CSO, DAX or JSO holds, whether a PSP reads it, and its check.
    {356, "Detalles"},
    {357, " Detalles del archivo "},
    {358,
     "Formato\nVersión\nTamaño de la imagen\nTamaño de bloque\nDesplazamiento del "
     "índice\nMétodo\nCabeceras de bloque\nMD5\nÁreas NC\nBloques\nComprimidos\nAlmacenados\nSin "
     "comprimir (NC)\nTamaño del archivo\nBloque más pequeño\nBloque más "
     "grande\nÍndice\nVolumen\nTítulo\nID del disco"},
    {359, "Funciona en una PSP: sí"},
    {360, "Funciona en una PSP: no"},
    {361, "intacto"},
    {362, "Comprobar"},
    {363, "Comprobando cada bloque..."},
    {364, "El archivo está intacto. CRC32 de la imagen: %s"},
    {365, "El archivo está dañado: %s bloques no se pueden leer."},
    {366, "El MD5 de la imagen no coincide con el que guarda el archivo."},
    {367, "%s bloques están almacenados tal cual: no se puede ver un daño en ellos."},
    {368, "La comprobación se ha detenido."},
    {369, "No se pudo realizar la comprobación: %s"},
    {370,
     "La imagen tiene %s bytes, no un número entero de sectores de 2048 bytes: la PSP lee sectores "
     "enteros.\nTamaño de bloque %s: los firmwares antiguos de la PSP solo leen 2048.\nÁreas NC: "
     "la PSP lee mal %s de ellas.\n%s tramas de exactamente 8192 bytes comprimidos: la PSP las "
     "copia sin descomprimir.\nBloques zlib con cabecera zlib: la PSP no puede leerlos.\nCabeceras "
     "de bloque: la PSP interpreta mal %s bloques.\nEl último bloque está almacenado corto: la PSP "
     "lo descomprime.\nEl emulador de PSP solo lee archivos CSO."},
    {371,
     "el archivo termina dentro del índice\nel índice apunta a la cabecera\nel índice está "
     "desordenado\nel índice apunta más allá del final del archivo\nel índice le da más bytes de "
     "los que caben en un bloque\nun área NC sobrepasa la imagen\nno se descomprime a su tamaño"},
    {373, "Bloque %s: "},
    {374, "Funciona en una PSP"},
    {376, "dañado"},
    // Why the transparency sliders are disabled.
    {372,
     "Este escritorio no puede mostrar ventanas transparentes: necesita un gestor de ventanas con "
     "composición."},
    // An address no program on this desktop opens.
    {393, "No se encontró ningún programa para abrir esta dirección:\n%s"},
    // A conversion read back before its input may go.
    {380, "Verificación"},
    {381, "verificado (CRC32 %s)"},
    {382, "CRC32 distinto (%s)"},
    {383, "no se pudo verificar"},
    {384, "Se ha conservado el archivo de entrada."},
    {385, "Verificando el archivo de salida..."},
    {386, " No verificado "},
    {342, "La herramienta fue terminada a la fuerza (señal %s)"},
    {343, "El sistema de archivos es de solo lectura."},
    // How a job or a batch ended, as the desktop's notification says.
    {346, "Compresión completada"},
    {347, "Descompresión completada"},
    {348, "Conversión por lotes completada"},
    {349, "La compresión ha fallado"},
    {350, "La descompresión ha fallado"},
    // The Options page's notification switch.
    {351, "Avisar cuando termine una tarea con la ventana en segundo plano"},
    // A paused job's status.
    {352, "En pausa"},
    // Why the program keeps the machine from sleeping.
    {353, "Se está convirtiendo una imagen de PSP"},
    // The notification's button.
    {354, "Mostrar la ventana"},
    // The running work's names in the window title.
    {355, "Compresión|Descompresión|Conversión por lotes|"},
};

}  // namespace

const LanguageColumn kSpanishColumn{2, kTexts};

}  // namespace ostrel
