/*
 * Parses the simulator's command line with QCommandLineParser into a TOpcoesLinhaComando. The
 * result holds the front-end paths, the simulated device's identity and stream settings, the
 * initial fault injection and the timed cable pull. Every option is declared first and the whole
 * list parsed. Then only options actually given overwrite the result's defaults, each value
 * checked against its range by the shared value readers. The help text is always filled in, so the
 * caller can print it when Ajuda is set.
 */
#include "linha_comando.h"

#include "common/falha.h"
#include "texto_injecao.h"
#include "valores_opcao.h"

#include <QCommandLineParser>

namespace travenix {

namespace {

// Names accepted by --tipo, where a name's position is the type byte stored: "TarvikV2" gives 3.
// Reordering the list changes the meaning of every name.
const QStringList TiposEquipamento = {QStringLiteral("VersaoDesc"),  QStringLiteral("VersaoDesc2"),
                                      QStringLiteral("VersaoDesc3"), QStringLiteral("TarvikV2"),
                                      QStringLiteral("TarvikV3"),    QStringLiteral("Dunmore2"),
                                      QStringLiteral("TarvikRDS"),   QStringLiteral("TarvikPad"),
                                      QStringLiteral("TarvikV4"),    QStringLiteral("TarvikPad2")};

// Labels an option as typed, such as "--semente", for error messages.
QString Rotulo(const QString& opcao) {
    return QStringLiteral("--") + opcao;
}

// Reads the option's value as an integer within [minimo, maximo], passing the label so a failure
// can name the option.
qint64 Inteiro(const QCommandLineParser& leitor, const QString& opcao, qint64 minimo,
               qint64 maximo) {
    return LeInteiro(Rotulo(opcao), leitor.value(opcao), minimo, maximo);
}

// The value is read by LeSegundos; callers store the result in the millisecond fields of the
// options.
qint64 Segundos(const QCommandLineParser& leitor, const QString& opcao) {
    return LeSegundos(Rotulo(opcao), leitor.value(opcao));
}

} // namespace

TOpcoesLinhaComando LeLinhaComando(const QStringList& argumentos) {
    QCommandLineParser leitor;
    leitor.setApplicationDescription(
        QStringLiteral("Simulador do dispositivo Tarvik num pseudo-terminal."));
    // Declares one option: a non-empty value name makes it take a value, and an empty one makes it
    // a plain flag, as with cadencia and divide-blocos.
    auto opcao = [&leitor](const QString& nome, const QString& descricao,
                           const QString& valor = {}) {
        leitor.addOption(QCommandLineOption(nome, descricao, valor));
    };
    const QString ajuda = QStringLiteral("help");
    // Help is declared as an ordinary option, so parsing only records it: nothing is printed and
    // the program does not exit here.
    leitor.addOption(
        QCommandLineOption({QStringLiteral("h"), ajuda}, QStringLiteral("Mostra as opções.")));
    opcao(QStringLiteral("link"), QStringLiteral("Link simbólico para o escravo do pty."),
          QStringLiteral("caminho"));
    opcao(QStringLiteral("log"),
          QStringLiteral("Arquivo do tráfego (\"> \" do PC, \"< \" do dispositivo)."),
          QStringLiteral("arquivo"));
    opcao(QStringLiteral("socket-bt"), QStringLiteral("Socket local do rádio Bluetooth simulado."),
          QStringLiteral("caminho"));
    opcao(QStringLiteral("controle"),
          QStringLiteral("Socket local de comandos: injeção de falhas e cabo durante a execução."),
          QStringLiteral("caminho"));
    opcao(QStringLiteral("nr-serie"), QStringLiteral("Número de série."), QStringLiteral("n"));
    opcao(QStringLiteral("tipo"), QStringLiteral("Tipo do equipamento (nome ou 0 a 9)."),
          QStringLiteral("tipo"));
    opcao(QStringLiteral("firmware"), QStringLiteral("Versão do firmware, MM.mm."),
          QStringLiteral("versao"));
    opcao(QStringLiteral("service-pack"), QStringLiteral("Service pack."), QStringLiteral("n"));
    opcao(QStringLiteral("idioma"), QStringLiteral("PT, ES ou EN."), QStringLiteral("idioma"));
    opcao(QStringLiteral("empresa"), QStringLiteral("Empresa (byte)."), QStringLiteral("n"));
    opcao(QStringLiteral("arquivo"), QStringLiteral("Arquivo guardado no início (repetível)."),
          QStringLiteral("arquivo"));
    opcao(QStringLiteral("armazenamento"),
          QStringLiteral("Pasta onde os arquivos do dispositivo ficam."), QStringLiteral("pasta"));
    opcao(QStringLiteral("cadencia"), QStringLiteral("Saída no ritmo de uma linha de 57600 baud."));
    opcao(QStringLiteral("taxa-continuo"),
          QStringLiteral("Frames de dados por segundo; 0: o máximo que o link leva."),
          QStringLiteral("n"));
    opcao(QStringLiteral("registros-por-frame"),
          QStringLiteral("Registros de parâmetro por frame de dados (1 a 36)."),
          QStringLiteral("n"));
    opcao(QStringLiteral("semente"), QStringLiteral("Semente dos números aleatórios."),
          QStringLiteral("n"));
    opcao(QStringLiteral("divide-blocos"), QStringLiteral("Corta frames em pedaços."));
    opcao(QStringLiteral("corrompe"),
          QStringLiteral("Probabilidade de alterar um byte de um frame."), QStringLiteral("p"));
    opcao(QStringLiteral("descarta"),
          QStringLiteral("Probabilidade de perder um byte de um frame."), QStringLiteral("p"));
    opcao(QStringLiteral("lixo"),
          QStringLiteral("Probabilidade de bytes soltos antes de um frame."), QStringLiteral("p"));
    opcao(QStringLiteral("silencio-apos"), QStringLiteral("Segundos até o dispositivo se calar."),
          QStringLiteral("s"));
    opcao(QStringLiteral("sem-resposta"),
          QStringLiteral("Comandos ignorados, em hexadecimal (13,72)."), QStringLiteral("codigos"));
    opcao(QStringLiteral("recusa-carga"), QStringLiteral("Cargas de script recusadas com 5Ah."),
          QStringLiteral("n"));
    opcao(QStringLiteral("puxa-cabo-apos"), QStringLiteral("Segundos até fechar o pty."),
          QStringLiteral("s"));
    opcao(QStringLiteral("religa-apos"),
          QStringLiteral("Segundos com o cabo fora antes de reabrir."), QStringLiteral("s"));

    // A program name goes in front because parse treats the first entry as the executable. Unknown
    // options or missing values become a Falha carrying the parser's text.
    if (!leitor.parse(QStringList{QStringLiteral("tarvik-sim")} + argumentos))
        throw Falha(leitor.errorText());
    // Positional arguments are never accepted.
    if (!leitor.positionalArguments().isEmpty())
        throw Falha(QStringLiteral("Argumento inesperado: ") +
                    leitor.positionalArguments().first());

    TOpcoesLinhaComando resultado;
    // The help text is stored whether or not --help was given.
    resultado.Ajuda = leitor.isSet(ajuda);
    resultado.TextoAjuda = leitor.helpText();
    resultado.Link = leitor.value(QStringLiteral("link"));
    resultado.Log = leitor.value(QStringLiteral("log"));
    resultado.SocketBT = leitor.value(QStringLiteral("socket-bt"));
    resultado.Controle = leitor.value(QStringLiteral("controle"));
    TOpcoesSimulador& sim = resultado.Simulador;
    // Serial number 0 is rejected, since the range starts at 1.
    if (leitor.isSet(QStringLiteral("nr-serie")))
        sim.NrSerie =
            static_cast<quint32>(Inteiro(leitor, QStringLiteral("nr-serie"), 1, 0xFFFFFFFF));
    if (leitor.isSet(QStringLiteral("tipo"))) {
        const QString tipo = leitor.value(QStringLiteral("tipo"));
        // --tipo takes a listed name, matched case-sensitively, or its index 0 to 9; any other
        // value goes through Inteiro with that range.
        const qsizetype indice = TiposEquipamento.indexOf(tipo);
        sim.TipoEquipamento = static_cast<quint8>(
            indice >= 0 ? indice
                        : Inteiro(leitor, QStringLiteral("tipo"), 0, TiposEquipamento.size() - 1));
    }
    if (leitor.isSet(QStringLiteral("firmware"))) {
        // Firmware must be exactly two dot-separated numbers of at most 99 each. "12.05" gives 12
        // and 5, while "12", "1.2.3" or "100.0" are reported through ValorInvalido.
        const QStringList partes = leitor.value(QStringLiteral("firmware")).split(QLatin1Char('.'));
        bool ok1 = false, ok2 = false;
        const uint maior = partes.value(0).toUInt(&ok1), menor = partes.value(1).toUInt(&ok2);
        if (partes.size() != 2 || !ok1 || !ok2 || maior > 99 || menor > 99)
            ValorInvalido(Rotulo(QStringLiteral("firmware")),
                          leitor.value(QStringLiteral("firmware")));
        sim.FirmwareMaior = static_cast<quint8>(maior);
        sim.FirmwareMenor = static_cast<quint8>(menor);
    }
    if (leitor.isSet(QStringLiteral("service-pack")))
        sim.ServicePack =
            static_cast<quint16>(Inteiro(leitor, QStringLiteral("service-pack"), 0, 0xFFFF));
    if (leitor.isSet(QStringLiteral("idioma"))) {
        // The language is matched case-insensitively by position: PT gives 0, ES 1 and EN 2.
        const qsizetype idioma =
            QStringList{QStringLiteral("PT"), QStringLiteral("ES"), QStringLiteral("EN")}.indexOf(
                leitor.value(QStringLiteral("idioma")).toUpper());
        if (idioma < 0)
            ValorInvalido(Rotulo(QStringLiteral("idioma")), leitor.value(QStringLiteral("idioma")));
        sim.Idioma = static_cast<quint8>(idioma);
    }
    if (leitor.isSet(QStringLiteral("empresa")))
        sim.EmpresaID = static_cast<quint8>(Inteiro(leitor, QStringLiteral("empresa"), 0, 0xFF));
    // --arquivo may repeat: every occurrence is kept in order, and an absent option gives an empty
    // list.
    sim.ArquivosIniciais = leitor.values(QStringLiteral("arquivo"));
    sim.PastaArmazenamento = leitor.value(QStringLiteral("armazenamento"));
    sim.Cadencia57600 = leitor.isSet(QStringLiteral("cadencia"));
    if (leitor.isSet(QStringLiteral("taxa-continuo")))
        sim.TaxaContinuo =
            static_cast<int>(Inteiro(leitor, QStringLiteral("taxa-continuo"), 0, 100000));
    if (leitor.isSet(QStringLiteral("registros-por-frame")))
        sim.RegistrosPorFrame =
            static_cast<int>(Inteiro(leitor, QStringLiteral("registros-por-frame"), 1, 36));
    if (leitor.isSet(QStringLiteral("semente")))
        sim.Semente =
            static_cast<quint32>(Inteiro(leitor, QStringLiteral("semente"), 0, 0xFFFFFFFF));

    TInjecaoFalhas& injecao = sim.Injecao;
    // divide-blocos is a flag on the command line but takes on or off on the control socket.
    injecao.DivideBlocos = leitor.isSet(QStringLiteral("divide-blocos"));
    // Each name from NomesInjecaoComValor is looked up as an option, so those names must match
    // options declared above. Values are set by the same DefineInjecao the control socket uses,
    // labelled here in their -- form.
    for (const QString& nome : NomesInjecaoComValor())
        if (leitor.isSet(nome))
            DefineInjecao(injecao, nome, leitor.value(nome), Rotulo(nome));
    // silencio-apos counts from the start, whereas the control socket's silencio counts from the
    // device's present time.
    if (leitor.isSet(QStringLiteral("silencio-apos")))
        injecao.SilencioAposMs = Segundos(leitor, QStringLiteral("silencio-apos"));
    if (leitor.isSet(QStringLiteral("puxa-cabo-apos")))
        resultado.PuxaCaboAposMs = Segundos(leitor, QStringLiteral("puxa-cabo-apos"));
    if (leitor.isSet(QStringLiteral("religa-apos")))
        resultado.ReligaAposMs = Segundos(leitor, QStringLiteral("religa-apos"));
    return resultado;
}

} // namespace travenix
