// Column 4 of the catalogue: the Portuguese (Portugal) texts.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {0, " Comprimir "},
    {1, " Ficheiros "},
    {2, "Ficheiro ISO de entrada"},
    {3, "Ficheiro µ de saída"},
    {4, " Opções "},
    {5, "Nível de compressão"},
    {6, "1: o mais rápido"},
    {7, "9: o melhor"},
    {8, "Prioridade da compressão"},
    {9, "Após a compressão"},
    {10, "Iniciar a proteção de ecrã"},
    {11, "Eliminar o ISO no fim"},
    {12, "Verificar o ficheiro no fim"},
    {13, "Guardar registo"},
    {14, " Estado da compressão "},
    {15, "Ficheiro de entrada:"},
    {16, "Ficheiro de saída:"},
    {17, "Tempo restante: "},
    {18, "Taxa de compressão"},
    {19, "Progresso da compressão"},
    {20, "Iniciar"},
    {21, "Pausa"},
    {22, "Parar"},
    {23, "Retomar"},
    {24, "Prioridade de CPU baixa"},
    {25, "Prioridade de CPU normal"},
    {26, "Prioridade de CPU alta"},
    {27, " Informações do sistema "},
    {28, " Escolha o seu tema "},
    {29, "Escrever da direita para a esquerda (persa)"},
    {30, " Gosto deste tema! "},
    {32, "Escolha um ficheiro de imagem µ"},
    {34, "Escolha um ficheiro de imagem CSO, DAX ou JSO"},
    {36, "\nTarefa cancelada pelo utilizador\n"},
    {37, "Ficheiro de entrada\nFicheiro comprimido\nTaxa de compressão\nTempo decorrido"},
    {38, "Ficheiro comprimido\nFicheiro descomprimido\nTaxa de compressão\nTempo decorrido"},
    {39,
     "\nO ficheiro de saída é o mesmo que o de entrada.\n"
     "Escolha outro nome para o ficheiro de saída\n"},
    {40,
     "\nO ficheiro de entrada parece não existir.\n"
     "Verifique o caminho do ficheiro ou as permissões de acesso\n"},
    {41,
     "\nO ficheiro de entrada está vazio.\n"
     "Talvez esteja danificado ou não tenha permissão para lhe aceder\n"},
    {42,
     "\nIntroduza nomes de ficheiro válidos ou clique\n"
     "nos botões para usar o seletor de ficheiros\n"
     "Também pode arrastar&&largar!\n"},
    {43, "O ficheiro de saída já existe.\nDeseja substituí-lo?"},
    {44, "Deseja cancelar a tarefa em curso?\nSe escolher Sim, o ficheiro ficará inutilizável"},
    {45, "Versão:"},
    {46, "Sítio web:"},
    {47, "Programador:"},
    {48, "Ferramentas:"},
    {49, "Créditos:"},
    {50, " Acerca de "},
    {51, " Descompressão "},
    {52, "Ficheiro CSO, DAX ou JSO a descomprimir"},
    {54, "Eliminar o ficheiro de entrada no fim"},
    {55, "Prioridade da descompressão"},
    {56, "Após a descompressão"},
    {57, " Estado da descompressão "},
    {58, "Ficheiro de entrada:"},
    {59, "Progresso da descompressão"},
    {60, "Escolha ficheiros µ"},
    {61, "Ficheiros µ (#)~#~Todos os ficheiros (*.*)~*.*~"},
    {62,
     "\nO Ciso.exe não suporta nomes de ficheiros e pastas Unicode.\n"
     "Mova e/ou mude o nome do ficheiro:\n"},
    {63,
     "\nAqui só pode largar ficheiros\n"
     "Para trabalhar com pastas, use a conversão em lote\n"},
    {64, "Escolha uma pasta que contenha ficheiros ISO, CSO, DAX ou JSO"},
    {65, "Adicionar ficheiros"},
    {66, "Adicionar pasta"},
    {67, "Procurar nas subpastas"},
    {68, "ISO"},
    {69, "CSO"},
    {70, "Pasta de saída"},
    {71, " Conversão em lote "},
    {72, "Tarefas simultâneas"},
    {73, "1 (recomendado, 1 cpu)"},
    {74, "2 (hyperthreading, 2 núcleos)"},
    {75, "4 (2 cpu & 2 núcleos)"},
    {76, "Progresso global das tarefas"},
    {77, " Progresso da tarefa "},
    {78, "O Ciso.exe não suporta\nficheiros com mais de 2 GB"},
    {79, "Eliminar ficheiros de entrada"},
    {80, " Ficheiro "},
    {81, " Progresso "},
    {82, " Taxa "},
    {83, " Restante "},
    {84, " Tamanho inicial "},
    {85, " Tamanho final "},
    {86, " Decorrido "},
    {87, "Use o arrastar&largar!"},
    {88,
     "\nNão foi selecionada nenhuma pasta de saída.\n"
     "O Ostrel vai gravar os ficheiros de saída na\n"
     "mesma pasta dos ficheiros de entrada.\n"},
    {89,
     "Número de ficheiros\nTamanho total sem compressão\nTamanho total comprimido\n"
     "Taxa de compressão média\nTempo decorrido"},
    {90, "Nenhum ficheiro selecionado"},
    {91, "Prioridade do lote"},
    {92, "Após o processamento em lote"},
    {93, "Pasta inválida"},
    {94, "Erro ao eliminar\n"},
    {95, " Aguarde, por favor "},
    {96, "\nA pasta de saída não existe\n"},
    {97, " Parado "},
    {98, " Concluído "},
    {100, "0.4.0.3 (January 2008)"},
    {101,
     "ciso && skelda: os compressores CSO do projeto Ostrel\n"
     "daxcr && jiso: os compressores DAX e JSO do projeto Ostrel\n"
     "sluv: o retransmissor de saída do projeto Ostrel\n"
     "Assente em zlib, libdeflate, LZO && libarchive"},
    {102, " bytes ("},
    {103, " B"},
    {104, " kB"},
    {105, " MB"},
    {106, " GB"},
    {107,
     "English: a equipa do Ostrel ({site})\n"
     "Français: os tradutores franceses ({site}/fr)\n"
     "Español: os tradutores espanhóis ({site}/es)\n"
     "Italiano: os tradutores italianos ({site}/it)\n"
     "Português: os tradutores portugueses\n"
     "Deutsch: os tradutores alemães ({site}/de)\n"
     "Suomi: os tradutores finlandeses\n"
     "Português-BR: os tradutores brasileiros ({site}/br)\n"
     "Polski: os tradutores polacos ({site}/pl)\n"
     "Nederlands: os tradutores neerlandeses\n"
     "Srpski: os tradutores sérvios ({site}/sr)\n"
     "Русский: os tradutores russos ({site}/ru)\n"},
    {108, "Parado em "},
    {109,
     "A tarefa terminou e a saída foi totalmente gravada.\n"
     "Deseja eliminar o ficheiro de entrada?"},
    {110, " A procurar ficheiros "},
    {111, " Registo de erros "},
    {112, "Formato"},
    {113, "Unicode : "},
    {114, "Acesso   : "},
    {115, "Marcar todos"},
    {116, "Desmarcar todos"},
    {117, "Limpar tudo"},
    {118, "Opções avançadas"},
    {120, "Nível"},
    {121, "Vídeos em zona NC"},
    {122, "Áudio em zona NC"},
    {123, "Nível de compressão"},
    {124, "Zonas não comprimidas"},
    {125, "Ignorado"},
    {126, "Modo de simulação"},
    {127, "Algoritmo"},
    {128, "Nível"},
    {129, "Modo de cabeçalho de bloco"},
    {130, "Tamanho do bloco"},
    {131, "Limiar"},
    {132, "Avançado"},
    {133, " Compressores "},
    {138, "\nErro ao iniciar o compressor\nContacte o autor\n"},
    {139, "\nFormato desconhecido\n"},
    {150, "\nA sua versão\nÚltima versão disponível\nÚltima versão beta\n\n"},
    {151, "Procurar nova versão"},
    {152, "\nA ligação falhou.\nVerifique a sua ligação ou tente mais tarde\n"},
    {153, "ficheiros multimédia em zonas NC"},
    {154, "A analisar o ficheiro..."},
    {155, "A comprimir..."},
    {156, "Zonas NC: "},
    {157, "N/D"},
    {160, "DAX"},
    {161, "JSO"},
    {162, "Processo inativo do sistema"},
    {163, "SIP"},
    {164, "Utilização total da CPU"},
    {165, "TCU"},
    {166,
     "\nA pasta selecionada não existe.\n"
     "Se a unidade for amovível, verifique\n"
     "se o suporte ainda está na unidade.\n"},
    {167,
     "\nO Ostrel não suporta nomes de ficheiros Unicode.\n"
     "Mude o nome da pasta ou do ficheiro.\n"},
    {168, "Enviar para a PSP"},
    {169, "Enviar para a PSP"},
    {170, " Pastas predefinidas "},
    {171, "ISO a comprimir"},
    {172, "CSO, DAX, JSO a descomprimir"},
    {173, "Temporária"},
    {174, "Unidade da PSP"},
    {175, "Detetar a PSP"},
    {176, "Localização dos ISO/CSO na PSP"},
    {177,
     "\nA pasta ISO da PSP não foi encontrada.\n"
     "A cópia foi cancelada.\n"
     "Verifique nas opções se o caminho está correto\n"},
    {178, "Cópia concluída"},
    {179, "Erro ao copiar"},
    {180, "\nLista de ficheiros guardada em:\n"},
    {181, "\nNão foi encontrada nenhuma unidade USB.\nVerifique a ligação à PSP.\n"},
    {182, "\nA unidade %c: parece ser a da PSP\n"},
    {183,
     "Não existe a pasta \\ISO no Memory Stick\n"
     "Crie-a ou escolha outra pasta.\n"},
    {184, "\nNão foi encontrada a unidade da PSP\nVerifique a ligação à PSP.\n"},
    {200,
     "Nenhum ficheiro encontrado no arquivo RAR\n"
     "O RAR está provavelmente vazio ou danificado..."},
    {201, "\nNenhum ficheiro ISO dentro do RAR\n"},
    {202,
     "\nForam encontrados vários ficheiros ISO.\n"
     "Só o primeiro ISO será considerado\n"},
    {203, "Este ficheiro foi encontrado no arquivo:\n\n"},
    {204, "\n\nDeseja processar este ficheiro?\n"},
    {210, "\nComunique qualquer erro ao autor\n{site}\n{contact}\n"},
    {211,
     "\nSe quiser traduzir o Ostrel para outro\nidioma, contacte o autor\n"
     "{site}\n{contact}\n"},
    {227, "Permanecer na aplicação"},
    {228, "Iniciar a proteção de ecrã"},
    {229, "Desligar o ecrã"},
    {230, "Suspender o computador"},
    {231, "Encerrar o computador"},
    {232, "Sair da aplicação"},
    {240, "Português"},
    {241, " Utilização da CPU"},
    {242, "Qualidade"},
    {243, " Idioma "},
    {244, "Não voltar a perguntar"},
    {245, "Multithread"},
    {246, "\nFalta o ficheiro %s\n\n"},
    {247,
     "Sem raiz|Tipo desconhecido|Disco fixo|Disco amovível|Disco de rede|CD/DVD-ROM|"
     "Disco RAM|"},
    {248, "Não pronta|Pronta|Desconhecida|"},
    {249,
     "Unidade|Tipo|Nome do volume|Número de série|Estado|Sistema de ficheiros|Capacidade|"
     "Espaço livre|Bytes/setor|Setores/cluster|"},
    {250, "Não preencher automaticamente o ficheiro de saída a partir do de entrada"},
    {251, "Usar sempre as pastas predefinidas"},
    {252, "Permitir iniciar processos com prioridade alta"},
    {253, "Terminar todos os processos em curso antes de sair"},
    {254, "Forçar o fecho das aplicações antes de encerrar"},
    {255, "Perguntar antes de substituir um ficheiro existente"},
    {256, "Perguntar antes de terminar um processo em curso"},
    {257, "Perguntar antes de eliminar um ficheiro"},
    {258, "Eliminar de vez (não enviar para o lixo)"},
    {259, "Eliminar os ficheiros incompletos (após terminar um processo)"},
    {260, "Perguntar antes de desligar o ecrã ou o computador"},
    {261, "Aguardar um pouco antes de suspender ou encerrar o computador"},
    {262, " Transparência das janelas "},
    {263, "Janela principal"},
    {264, "Janela de progresso do lote"},
    {265, "Janela de utilização da CPU"},
    {266, "Janela de opções avançadas"},
    {267,
     " Ciso / Skelda! | DAX / JSO | Ficheiros & processos   | Interação | Aspeto |"
     " Temas |"},
    {268, "30 segundos|1 minuto|3 minutos|10 minutos|30 minutos|"},
    {269, "Não redirecionar os compressores para a interface, mostrar as janelas MS-DOS"},
    {270,
     "\nO ficheiro:\n%s\njá está a ser usado por outra aplicação.\n"
     "A tarefa foi interrompida\n"},
    {271,
     "Separe as extensões de ficheiro com um ponto.\n"
     "Não se esqueça do primeiro ponto no início da cadeia.\n"
     "Ex.: .PRX.BIN.XPAC"},
    {275, "Marcar todos"},
    {276, "Desmarcar todos"},
    {277, "Limpar tudo"},
    {278, "Ordenar por nome"},
    {279, "Ordenar por tamanho"},
    {280, "Guardar a lista num ficheiro"},
    {281, " Ficheiros do lote "},
    {282,
     "Sim|Não|OK|Cancelar|Abortar|Repetir|Ignorar|Todos|Não a todos|Sim a todos|Nenhum|"
     "Ajuda|"},
    {283, "Calcular CRC"},
    {291, "Otimizado"},
    {292, "Ficheiros de vídeo"},
    {293, "Ficheiros de áudio"},
    {294, "Atualização"},
    {295, "Comprimir"},
    {296, "Não comprimir\n(zona NC)"},
    {297, "Não gravar\n(zona perdida)"},
    {298, "Estas extensões"},
    {299, ""},
    {300,
     "A linha de comandos desta tarefa seria demasiado longa para as ferramentas "
     "(2047 bytes no máximo).\nEscolha nomes de ficheiros ou pastas mais curtos.\n"
     "A tarefa foi interrompida"},
    {301,
     "Este caminho contém os caracteres ?\" que não podem ser passados a uma ferramenta.\n"
     "Mude o nome do ficheiro ou da sua pasta.\nA tarefa foi interrompida"},
    {302,
     "O firmware atual da PSP lê mal as zonas NC:\n"
     "um ficheiro DAX criado com elas não funciona corretamente numa PSP.\n"
     "Para um ficheiro que funcione, escolha «Ignorado» e não marque nenhuma caixa."},
    {310, "Deseja mover este ficheiro para o lixo?\n"},
    {311, "Deseja eliminar este ficheiro definitivamente?\n"},
    {312,
     "Já existe um ficheiro com esse nome na pasta da PSP:\n%s\n"
     "Deseja substituí-lo?\n"},
    // The batch grid's texts for a task that failed or was refused.
    {313, " Ignorada "},
    {314, "verificado, zonas perdidas como zeros (CRC32 %s)"},
    {330, "Falhou, código "},
    {331, " Falhou "},
    {332, "Sem saída"},
    {333, " Recusada "},
    {334, "Mesma saída que %s"},
    {335, "Substituiria %s, a entrada de outra tarefa"},
    {336, "Linha de comandos demasiado longa"},
    {337, "O caminho contém ?\""},
    {338, "O arquivo também contém outros ficheiros: foi mantido."},
    // A task refused by the file check; the unreadable input; a full PSP.
    {319,
     "\nNão tem permissão para ler o ficheiro de entrada.\nVerifique as permissões de acesso a "
     "este ficheiro\n"},
    {320,
     "A saída é a entrada|Entrada em falta|Entrada vazia|Entrada de 2 GB ou mais|Entrada "
     "ilegível|"},
    {321,
     "\nA PSP está cheia.\nSão precisos mais %s de espaço livre para copiar este ficheiro (%s).\n"},
    // What a CSO, DAX or JSO holds, whether a PSP reads it, and its check.
    {356, "Detalhes"},
    {357, " Detalhes do ficheiro "},
    {358,
     "Formato\nVersão\nTamanho da imagem\nTamanho do bloco\nDeslocamento do "
     "índice\nMétodo\nCabeçalhos de bloco\nMD5\nÁreas NC\nBlocos\nComprimidos\nGuardados\nNão "
     "comprimidos (NC)\nTamanho do ficheiro\nMenor bloco\nMaior bloco\nÍndice\nVolume\nTítulo\nID "
     "do disco"},
    {359, "Funciona numa PSP: sim"},
    {360, "Funciona numa PSP: não"},
    {361, "intacto"},
    {362, "Verificar"},
    {363, "A verificar cada bloco..."},
    {364, "O ficheiro está intacto. CRC32 da imagem: %s"},
    {365, "O ficheiro está danificado: %s blocos não se leem."},
    {366, "O MD5 da imagem não corresponde ao que o ficheiro contém."},
    {367, "%s blocos estão guardados tal como estão: um dano neles não pode ser visto."},
    {368, "A verificação foi interrompida."},
    {369, "Não foi possível fazer a verificação: %s"},
    {370,
     "A imagem tem %s bytes, não um número inteiro de setores de 2048 bytes: a PSP lê setores "
     "inteiros.\nTamanho de bloco %s: firmwares antigos da PSP só leem 2048.\nÁreas NC: a PSP lê "
     "mal %s delas.\n%s tramas de exatamente 8192 bytes comprimidos: a PSP copia-as sem "
     "descomprimir.\nBlocos zlib com cabeçalho zlib: a PSP não os consegue ler.\nCabeçalhos de "
     "bloco: a PSP interpreta mal %s blocos.\nO último bloco está guardado curto: a PSP "
     "descomprime-o.\nO emulador da PSP só lê ficheiros CSO."},
    {371,
     "o ficheiro termina dentro do índice\no índice aponta para o cabeçalho\no índice está fora de "
     "ordem\no índice aponta para além do fim do ficheiro\no índice dá-lhe mais bytes do que um "
     "bloco pode ter\numa área NC ultrapassa a imagem\nnão se descomprime para o seu tamanho"},
    {373, "Bloco %s: "},
    {374, "Funciona numa PSP"},
    {376, "danificado"},
    // Why the transparency sliders are disabled.
    {372,
     "Este ambiente de trabalho não consegue mostrar janelas transparentes: precisa de um gestor "
     "de janelas com composição."},
    // An address no program on this desktop opens.
    {393, "Não foi encontrado nenhum programa para abrir este endereço:\n%s"},
    // A conversion read back before its input may go.
    {380, "Verificação"},
    {381, "verificado (CRC32 %s)"},
    {382, "CRC32 diferente (%s)"},
    {383, "não foi possível verificar"},
    {384, "O ficheiro de entrada foi mantido."},
    {385, "A verificar o ficheiro de saída..."},
    {386, " Não verificado "},
    {342, "A ferramenta foi terminada à força (sinal %s)"},
    {343, "O sistema de ficheiros é só de leitura."},
    // How a job or a batch ended, as the desktop's notification says.
    {346, "Compressão concluída"},
    {347, "Descompressão concluída"},
    {348, "Conversão em lote concluída"},
    {349, "A compressão falhou"},
    {350, "A descompressão falhou"},
    // The Options page's notification switch.
    {351, "Notificar quando uma tarefa terminar com a janela em segundo plano"},
    // A paused job's status.
    {352, "Em pausa"},
    // Why the program keeps the machine from sleeping.
    {353, "Está a decorrer a conversão de uma imagem PSP"},
    // The notification's button.
    {354, "Mostrar a janela"},
    // The running work's names in the window title.
    {355, "Compressão|Descompressão|Conversão em lote|"},
};

}  // namespace

const LanguageColumn kPortugueseColumn{4, kTexts};

}  // namespace ostrel
