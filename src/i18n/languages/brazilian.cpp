// Column 7 of the catalogue: the Brazilian Portuguese texts.
#include "i18n/languages/columns.h"

namespace ostrel {

namespace {

const CatalogueEntry kTexts[] = {
    {0, " Compactar "},
    {1, " Arquivos "},
    {2, "Arquivo ISO de entrada"},
    {3, "Arquivo µ de saída"},
    {4, " Opções "},
    {5, "Nível de compactação"},
    {6, "1: o mais rápido"},
    {7, "9: o melhor"},
    {8, "Prioridade da compactação"},
    {9, "Após a compactação"},
    {10, "Iniciar a proteção de tela"},
    {11, "Excluir o ISO ao terminar"},
    {12, "Verificar o arquivo ao terminar"},
    {13, "Salvar log"},
    {14, " Status da compactação "},
    {15, "Arquivo de entrada:"},
    {16, "Arquivo de saída:"},
    {17, "Tempo restante: "},
    {18, "Taxa de compactação"},
    {19, "Progresso da compactação"},
    {20, "Iniciar"},
    {21, "Pausar"},
    {22, "Parar"},
    {23, "Continuar"},
    {24, "Prioridade de CPU baixa"},
    {25, "Prioridade de CPU normal"},
    {26, "Prioridade de CPU alta"},
    {27, " Informações do sistema "},
    {28, " Escolha seu tema "},
    {29, "Escrever da direita para a esquerda (persa)"},
    {30, " Gostei deste tema! "},
    {32, "Escolha um arquivo de imagem µ"},
    {34, "Escolha um arquivo de imagem CSO, DAX ou JSO"},
    {36, "\nTarefa cancelada pelo usuário\n"},
    {37, "Arquivo de entrada\nArquivo compactado\nTaxa de compactação\nTempo decorrido"},
    {38, "Arquivo compactado\nArquivo descompactado\nTaxa de compactação\nTempo decorrido"},
    {39,
     "\nO arquivo de saída é o mesmo que o de entrada.\n"
     "Escolha outro nome para o arquivo de saída\n"},
    {40,
     "\nO arquivo de entrada parece não existir.\n"
     "Verifique o caminho do arquivo ou as permissões de acesso\n"},
    {41,
     "\nO arquivo de entrada está vazio.\n"
     "Talvez esteja corrompido ou você não tenha permissão para acessá-lo\n"},
    {42,
     "\nDigite nomes de arquivo válidos ou clique\n"
     "nos botões para usar o seletor de arquivos\n"
     "Você também pode arrastar&&soltar!\n"},
    {43, "O arquivo de saída já existe.\nDeseja substituí-lo?"},
    {44,
     "Deseja cancelar a tarefa em andamento?\n"
     "Se escolher Sim, o arquivo ficará inutilizável"},
    {45, "Versão:"},
    {46, "Site:"},
    {47, "Programador:"},
    {48, "Ferramentas:"},
    {49, "Créditos:"},
    {50, " Sobre "},
    {51, " Descompactação "},
    {52, "Arquivo CSO, DAX ou JSO para descompactar"},
    {54, "Excluir o arquivo de entrada ao terminar"},
    {55, "Prioridade da descompactação"},
    {56, "Após a descompactação"},
    {57, " Status da descompactação "},
    {58, "Arquivo de entrada:"},
    {59, "Progresso da descompactação"},
    {60, "Escolha arquivos µ"},
    {61, "Arquivos µ (#)~#~Todos os arquivos (*.*)~*.*~"},
    {62,
     "\nO Ciso.exe não aceita nomes de arquivos e pastas Unicode.\n"
     "Mova e/ou renomeie o arquivo:\n"},
    {63,
     "\nAqui você só pode soltar arquivos\n"
     "Para trabalhar com pastas, use a conversão em lote\n"},
    {64, "Escolha uma pasta que contenha arquivos ISO, CSO, DAX ou JSO"},
    {65, "Adicionar arquivos"},
    {66, "Adicionar pasta"},
    {67, "Procurar em subpastas"},
    {68, "ISO"},
    {69, "CSO"},
    {70, "Pasta de saída"},
    {71, " Conversão em lote "},
    {72, "Tarefas simultâneas"},
    {73, "1 (recomendado, 1 cpu)"},
    {74, "2 (hyperthreading, 2 núcleos)"},
    {75, "4 (2 cpus & 2 núcleos)"},
    {76, "Progresso total das tarefas"},
    {77, " Andamento da tarefa "},
    {78, "O Ciso.exe não aceita\narquivos maiores que 2 GB"},
    {79, "Excluir arquivos de entrada"},
    {80, " Arquivo "},
    {81, " Andamento "},
    {82, " Taxa "},
    {83, " Restante "},
    {84, " Tamanho inicial "},
    {85, " Tamanho final "},
    {86, " Decorrido "},
    {87, "Use o arrastar&soltar!"},
    {88,
     "\nNenhuma pasta de saída selecionada.\n"
     "O Ostrel vai gravar os arquivos de saída na\n"
     "mesma pasta dos arquivos de entrada.\n"},
    {89,
     "Número de arquivos\nTamanho total descompactado\nTamanho total compactado\n"
     "Taxa média de compactação\nTempo decorrido"},
    {90, "Nenhum arquivo selecionado"},
    {91, "Prioridade do lote"},
    {92, "Após o processamento em lote"},
    {93, "Pasta inválida"},
    {94, "Erro ao excluir\n"},
    {95, " Aguarde "},
    {96, "\nA pasta de saída não existe\n"},
    {97, " Interrompido "},
    {98, " Concluído "},
    {100, "0.4.0.3 (January 2008)"},
    {101,
     "ciso && skelda: os compactadores CSO do projeto Ostrel\n"
     "daxcr && jiso: os compactadores DAX e JSO do projeto Ostrel\n"
     "sluv: o repassador de saída do projeto Ostrel\n"
     "Baseado em zlib, libdeflate, LZO && libarchive"},
    {102, " bytes ("},
    {103, " B"},
    {104, " KB"},
    {105, " MB"},
    {106, " GB"},
    {107,
     "English: a equipe do Ostrel ({site})\n"
     "Français: os tradutores do francês ({site}/fr)\n"
     "Español: os tradutores do espanhol ({site}/es)\n"
     "Italiano: os tradutores do italiano ({site}/it)\n"
     "Português: os tradutores do português de Portugal\n"
     "Deutsch: os tradutores do alemão ({site}/de)\n"
     "Suomi: os tradutores do finlandês\n"
     "Português-BR: os tradutores do português do Brasil ({site}/br)\n"
     "Polski: os tradutores do polonês ({site}/pl)\n"
     "Nederlands: os tradutores do holandês\n"
     "Srpski: os tradutores do sérvio ({site}/sr)\n"
     "Русский: os tradutores do russo ({site}/ru)\n"},
    {108, "Interrompido em "},
    {109,
     "A tarefa terminou e a saída foi gravada por completo.\n"
     "Deseja excluir o arquivo de entrada?"},
    {110, " Procurando arquivos "},
    {111, " Log de erros "},
    {112, "Formato"},
    {113, "Unicode : "},
    {114, "Acesso   : "},
    {115, "Marcar tudo"},
    {116, "Desmarcar tudo"},
    {117, "Limpar lista"},
    {118, "Opções avançadas"},
    {120, "Nível"},
    {121, "Vídeos em área NC"},
    {122, "Áudios em área NC"},
    {123, "Nível de compactação"},
    {124, "Áreas não compactadas"},
    {125, "Ignorado"},
    {126, "Modo simulação"},
    {127, "Algoritmo"},
    {128, "Nível"},
    {129, "Modo de cabeçalho de bloco"},
    {130, "Tamanho do bloco"},
    {131, "Limite"},
    {132, "Avançado"},
    {133, " Compactadores "},
    {138, "\nErro ao iniciar o compactador\nEntre em contato com o autor\n"},
    {139, "\nFormato desconhecido\n"},
    {150, "\nSua versão\nÚltima versão disponível\nÚltima versão beta\n\n"},
    {151, "Procurar versão nova"},
    {152, "\nFalha na conexão.\nVerifique sua conexão ou tente mais tarde\n"},
    {153, "arquivos de mídia em áreas NC"},
    {154, "Analisando arquivo..."},
    {155, "Compactando..."},
    {156, "Áreas NC: "},
    {157, "N/D"},
    {160, "DAX"},
    {161, "JSO"},
    {162, "Processo ocioso do sistema"},
    {163, "SIP"},
    {164, "Uso total da CPU"},
    {165, "TCU"},
    {166,
     "\nA pasta selecionada não existe.\n"
     "Se a unidade for removível, verifique\n"
     "se a mídia ainda está na unidade.\n"},
    {167,
     "\nO Ostrel não aceita nomes de arquivos Unicode.\n"
     "Renomeie a pasta ou o arquivo.\n"},
    {168, "Enviar para o PSP"},
    {169, "Enviar para o PSP"},
    {170, " Pastas padrão "},
    {171, "ISO para compactar"},
    {172, "CSO, DAX, JSO para descompactar"},
    {173, "Temporária"},
    {174, "Unidade do PSP"},
    {175, "Detectar PSP"},
    {176, "Local dos ISO/CSO no PSP"},
    {177,
     "\nA pasta ISO do PSP não foi encontrada.\n"
     "A cópia foi cancelada.\n"
     "Verifique nas opções se o caminho está correto\n"},
    {178, "Cópia concluída"},
    {179, "Erro ao copiar"},
    {180, "\nLista de arquivos salva em:\n"},
    {181, "\nNenhuma unidade USB foi encontrada.\nVerifique a conexão com o PSP.\n"},
    {182, "\nA unidade %c: parece ser a do PSP\n"},
    {183,
     "Não há pasta \\ISO no Memory Stick\n"
     "Crie essa pasta ou escolha outra.\n"},
    {184, "\nNenhuma unidade do PSP encontrada\nVerifique a conexão com o PSP.\n"},
    {200,
     "Nenhum arquivo encontrado no RAR\n"
     "O RAR provavelmente está vazio ou corrompido..."},
    {201, "\nNenhum arquivo ISO dentro do RAR\n"},
    {202,
     "\nForam encontrados vários arquivos ISO.\n"
     "Somente o primeiro ISO será considerado\n"},
    {203, "Este arquivo foi encontrado no RAR:\n\n"},
    {204, "\n\nDeseja processar este arquivo?\n"},
    {210, "\nInforme qualquer bug ao autor\n{site}\n{contact}\n"},
    {211,
     "\nSe quiser traduzir o Ostrel para outro\nidioma, entre em contato com o autor\n"
     "{site}\n{contact}\n"},
    {227, "Permanecer no aplicativo"},
    {228, "Iniciar a proteção de tela"},
    {229, "Desligar o monitor"},
    {230, "Suspender o computador"},
    {231, "Desligar o computador"},
    {232, "Sair do aplicativo"},
    {240, "Português-BR"},
    {241, " Uso da CPU"},
    {242, "Qualidade"},
    {243, " Idioma "},
    {244, "Não perguntar novamente"},
    {245, "Multithread"},
    {246, "\nO arquivo %s não foi encontrado\n\n"},
    {247,
     "Sem raiz|Tipo desconhecido|Disco fixo|Disco removível|Disco de rede|CD/DVD-ROM|"
     "Disco RAM|"},
    {248, "Não está pronta|Pronta|Desconhecida|"},
    {249,
     "Unidade|Tipo|Nome do volume|Número de série|Status|Sistema de arquivos|Capacidade|"
     "Espaço livre|Bytes/setor|Setores/cluster|"},
    {250, "Não preencher automaticamente o arquivo de saída com base no de entrada"},
    {251, "Sempre usar as pastas padrão"},
    {252, "Permitir iniciar processos com prioridade alta"},
    {253, "Encerrar todos os processos em andamento antes de sair"},
    {254, "Forçar o fechamento dos aplicativos antes de desligar"},
    {255, "Perguntar antes de substituir um arquivo existente"},
    {256, "Perguntar antes de encerrar um processo em andamento"},
    {257, "Perguntar antes de excluir um arquivo"},
    {258, "Excluir de verdade (não enviar para a lixeira)"},
    {259, "Excluir arquivos incompletos (após encerrar um processo)"},
    {260, "Perguntar antes de desligar o monitor ou o computador"},
    {261, "Aguardar um pouco antes de suspender ou desligar o computador"},
    {262, " Transparência das janelas "},
    {263, "Janela principal"},
    {264, "Janela de andamento do lote"},
    {265, "Janela de uso da CPU"},
    {266, "Janela de opções avançadas"},
    {267,
     " Ciso / Skelda! | DAX / JSO | Arquivos & processos   | Interação | Aparência |"
     " Temas |"},
    {268, "30 segundos|1 minuto|3 minutos|10 minutos|30 minutos|"},
    {269, "Não redirecionar os compactadores na interface, mostrar as janelas do MS-DOS"},
    {270,
     "\nO arquivo:\n%s\njá está sendo usado por outro aplicativo.\n"
     "A tarefa foi cancelada\n"},
    {271,
     "Separe as extensões de arquivo com um ponto.\n"
     "Não se esqueça do primeiro ponto no início do texto.\n"
     "Ex.: .PRX.BIN.XPAC"},
    {275, "Marcar tudo"},
    {276, "Desmarcar tudo"},
    {277, "Limpar lista"},
    {278, "Ordenar por nome"},
    {279, "Ordenar por tamanho"},
    {280, "Salvar a lista em um arquivo"},
    {281, " Arquivos do lote "},
    {282,
     "Sim|Não|OK|Cancelar|Anular|Repetir|Ignorar|Todos|Não para todos|Sim para todos|"
     "Nenhum|Ajuda|"},
    {283, "Calcular CRC"},
    {291, "Otimizado"},
    {292, "Arquivos de vídeo"},
    {293, "Arquivos de áudio"},
    {294, "Atualização"},
    {295, "Compactar"},
    {296, "Não compactar\n(área NC)"},
    {297, "Não gravar\n(área perdida)"},
    {298, "Estas extensões"},
    {299, "àáâãçéêíóôõú"},
    {300,
     "A linha de comando desta tarefa ficaria longa demais para as ferramentas "
     "(no máximo 2047 bytes).\nEscolha nomes de arquivos ou pastas mais curtos.\n"
     "A tarefa foi cancelada"},
    {301,
     "Este caminho contém os caracteres ?\" que não podem ser passados para uma "
     "ferramenta.\nRenomeie o arquivo ou a pasta dele.\nA tarefa foi cancelada"},
    {302,
     "O firmware atual do PSP lê errado as áreas NC:\n"
     "um arquivo DAX criado com elas não funciona direito no PSP.\n"
     "Para um arquivo que funcione, escolha “Ignorado” e não marque nenhuma caixa."},
    {310, "Deseja mover este arquivo para a lixeira?\n"},
    {311, "Deseja excluir este arquivo definitivamente?\n"},
    {312,
     "Já existe um arquivo com esse nome na pasta do PSP:\n%s\n"
     "Deseja substituí-lo?\n"},
    // The batch grid's texts for a task that failed or was refused.
    {313, " Ignorada "},
    {314, "verificado, áreas perdidas como zeros (CRC32 %s)"},
    {330, "Falhou, código "},
    {331, " Falhou "},
    {332, "Sem saída"},
    {333, " Recusada "},
    {334, "Mesma saída que %s"},
    {335, "Sobrescreveria %s, a entrada de outra tarefa"},
    {336, "Linha de comando longa demais"},
    {337, "O caminho contém ?\""},
    {338, "O arquivo compactado também contém outros arquivos: foi mantido."},
    // A task refused by the file check; the unreadable input; a full PSP.
    {319,
     "\nVocê não tem permissão para ler o arquivo de entrada.\nVerifique as permissões de acesso "
     "deste arquivo\n"},
    {320,
     "A saída é a entrada|Entrada não encontrada|Entrada vazia|Entrada de 2 GB ou mais|Entrada "
     "ilegível|"},
    {321, "\nO PSP está cheio.\nFaltam %s de espaço livre para copiar este arquivo (%s).\n"},
    // What a CSO, DAX or JSO holds, whether a PSP reads it, and its check.
    {356, "Detalhes"},
    {357, " Detalhes do arquivo "},
    {358,
     "Formato\nVersão\nTamanho da imagem\nTamanho do bloco\nDeslocamento do "
     "índice\nMétodo\nCabeçalhos de bloco\nMD5\nÁreas NC\nBlocos\nComprimidos\nArmazenados\nNão "
     "comprimidos (NC)\nTamanho do arquivo\nMenor bloco\nMaior bloco\nÍndice\nVolume\nTítulo\nID "
     "do disco"},
    {359, "Roda no PSP: sim"},
    {360, "Roda no PSP: não"},
    {361, "intacto"},
    {362, "Verificar"},
    {363, "Verificando cada bloco..."},
    {364, "O arquivo está intacto. CRC32 da imagem: %s"},
    {365, "O arquivo está danificado: %s blocos não podem ser lidos."},
    {366, "O MD5 da imagem não confere com o que o arquivo guarda."},
    {367, "%s blocos estão armazenados como estão: danos dentro deles não podem ser vistos."},
    {368, "A verificação foi interrompida."},
    {369, "Não foi possível fazer a verificação: %s"},
    {370,
     "A imagem tem %s bytes, não um número inteiro de setores de 2048 bytes: o PSP lê setores "
     "inteiros.\nTamanho de bloco %s: firmwares antigos do PSP só leem 2048.\nÁreas NC: o PSP lê "
     "errado %s delas.\n%s quadros de exatamente 8192 bytes comprimidos: o PSP os copia sem "
     "descomprimir.\nBlocos zlib com cabeçalho zlib: o PSP não consegue lê-los.\nCabeçalhos de "
     "bloco: o PSP interpreta errado %s blocos.\nO último bloco está armazenado curto: o PSP o "
     "descomprime.\nO emulador de PSP só lê arquivos CSO."},
    {371,
     "o arquivo termina dentro do índice\no índice aponta para o cabeçalho\no índice está fora de "
     "ordem\no índice aponta além do fim do arquivo\no índice dá a ele mais bytes do que um bloco "
     "pode ter\numa área NC passa do fim da imagem\nele não descomprime para o seu tamanho"},
    {373, "Bloco %s: "},
    {374, "Roda no PSP"},
    {376, "danificado"},
    // Why the transparency sliders are disabled.
    {372,
     "Esta área de trabalho não consegue exibir janelas transparentes: é preciso um gerenciador de "
     "janelas com composição."},
    // An address no program on this desktop opens.
    {393, "Nenhum programa foi encontrado para abrir este endereço:\n%s"},
    // A conversion read back before its input may go.
    {380, "Verificação"},
    {381, "verificado (CRC32 %s)"},
    {382, "CRC32 diferente (%s)"},
    {383, "não foi possível verificar"},
    {384, "O arquivo de entrada foi mantido."},
    {385, "Verificando o arquivo de saída..."},
    {386, " Não verificado "},
    {342, "A ferramenta foi encerrada à força (sinal %s)"},
    {343, "O sistema de arquivos é somente leitura."},
    // How a job or a batch ended, as the desktop's notification says.
    {346, "Compactação concluída"},
    {347, "Descompactação concluída"},
    {348, "Conversão em lote concluída"},
    {349, "Falha na compactação"},
    {350, "Falha na descompactação"},
    // The Options page's notification switch.
    {351, "Notificar quando uma tarefa terminar com a janela em segundo plano"},
    // A paused job's status.
    {352, "Pausado"},
    // Why the program keeps the machine from sleeping.
    {353, "Uma imagem de PSP está sendo convertida"},
    // The notification's button.
    {354, "Mostrar a janela"},
    // The running work's names in the window title.
    {355, "Compactação|Descompactação|Conversão em lote|"},
};

}  // namespace

const LanguageColumn kBrazilianColumn{7, kTexts};

}  // namespace ostrel
