// travenix-cli diagnose --actuator / --adjustment: the test's screen on the terminal, against
// tarvik-sim on a pty; the simulator's traffic log tells which commands reached it.
#include "diagnostico_cli_teste.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace travenix;
using namespace travenix::teste;

namespace {

// The value the demo vehicle accepts at an adjustment's data request (the generator picks its
// criterion per vehicle): the first listed, else the range's lower bound.
QString ValorAceito(const QString& script, int ajuste) {
    const QJsonObject raiz = QJsonDocument::fromJson(LeBytes(script)).object();
    for (const QJsonValue& teste : raiz[QStringLiteral("ajustes")].toArray()) {
        if (teste[QStringLiteral("id")].toInt() != ajuste)
            continue;
        const QJsonValue pedido = teste[QStringLiteral("inicia")][0];
        const QJsonArray aceitas = pedido[QStringLiteral("aceitas")].toArray();
        if (!aceitas.isEmpty())
            return aceitas[0].toString();
        const qint64 de = pedido[QStringLiteral("de")].toInteger();
        return pedido[QStringLiteral("tipo")].toInt() == 1 ? QString::number(de, 16).toUpper()
                                                           : QString::number(de);
    }
    return {};
}

// Where "{aceito}" stands in the arguments and the lines, the accepted value goes.
const QString Aceito = QStringLiteral("{aceito}");

struct CasoTeste {
    const char* Nome;
    int Sistema;
    QStringList Argumentos;
    int Codigo;
    // Lines in this order (others may come between).
    QStringList Linhas;
    // Lines that must not appear.
    QStringList Ausentes;
    // Commands the device received, in this order, as its log writes them.
    QStringList Comandos;
    // The start of stderr; empty: nothing there.
    QString Erro;
    // A live parameter whose value lines must change while the test runs.
    QString Parametro;
};

void PrintTo(const CasoTeste& caso, std::ostream* os) {
    *os << caso.Nome;
}

class TesteCli : public DiagnosticoCli, public ::testing::WithParamInterface<CasoTeste> {};

TEST_P(TesteCli, RunsTheTestAsItsScreenDoes) {
    const CasoTeste& caso = GetParam();
    const QString log = FPasta.filePath(QStringLiteral("trafego.log"));
    Dispositivo({Script(caso.Sistema)}, {QStringLiteral("--log"), log});
    const qsizetype ajuste = caso.Argumentos.indexOf(QStringLiteral("--adjustment"));
    const QString aceito =
        ajuste < 0 ? QString()
                   : ValorAceito(Script(caso.Sistema), caso.Argumentos[ajuste + 1].toInt());
    QStringList argumentos = Diagnostico(2000, caso.Sistema) + caso.Argumentos;
    argumentos.replaceInStrings(Aceito, aceito);
    const ResultadoCli r = Roda(argumentos);
    EXPECT_EQ(r.Codigo, caso.Codigo) << r.Erros << r.Saida;
    if (caso.Erro.isEmpty())
        EXPECT_EQ(r.Erros, QString()) << r.Saida;
    else
        EXPECT_TRUE(r.Erros.startsWith(caso.Erro)) << r.Erros;

    const QStringList fases = Fases(r.Saida);
    QStringList linhas = caso.Linhas;
    EmOrdem(fases, linhas.replaceInStrings(Aceito, aceito));
    for (const QString& ausente : caso.Ausentes)
        EXPECT_FALSE(fases.contains(ausente)) << ausente.toStdString() << "\n"
                                              << r.Saida.toStdString();
    if (!caso.Parametro.isEmpty()) {
        const QStringList valores = fases.filter(QRegularExpression(
            u'^' + QRegularExpression::escape(caso.Parametro) + QStringLiteral(": \\d")));
        EXPECT_GE(valores.size(), 2) << r.Saida;
        EXPECT_NE(valores.value(0), valores.value(1)) << "a line only when the value changes";
    }

    QStringList recebidos;
    for (const QString& linha : QString::fromUtf8(LeBytes(log)).split(u'\n'))
        if (const qsizetype i = linha.indexOf(QStringLiteral(": > ")); i >= 0)
            recebidos << linha.mid(i + 4);
    EmOrdem(recebidos.replaceInStrings(QRegularExpression(QStringLiteral(" FF [0-9A-F]{2}$")),
                                       QString()),
            caso.Comandos);
}

// The demo's model is 00 01 on the device; commands are "<size> <code> <model> <test id>".
INSTANTIATE_TEST_SUITE_P(
    Tabela, TesteCli,
    ::testing::Values(
        // Configured with a question, started by the first press, stepped by the third button,
        // left after its second; the parameters stream all along.
        CasoTeste{"ActuatorPressesReachTheDevice",
                  1001,
                  {"--actuator", "3", "--press", "1,3", "--answer", "1", "--seconds", "1"},
                  0,
                  {"communication up", "test Bico injetor cilindro 1", "button 1 ACIONAR",
                   "button 2 PARAR", "button 3 REPETIR",
                   "question Informação: Desligue o motor e mantenha a ignição ligada [1 OK] "
                   "[2 Cancelar]",
                   "answer 1 OK", "press 1 ACIONAR", "notice Acionando o componente, aguarde...",
                   "press 3 REPETIR", "signal Acionando o componente, aguarde...", "exit",
                   "test ended", "diagnosis ended"},
                  {},
                  {"05 20 00 01 00 03", "05 50 00 01 00 01", "05 21 00 01 00 03",
                   "05 2D 00 01 00 03", "05 24 00 01 00 03"},
                  {},
                  "Rotação do motor (RPM)"},
        // The typed value is accepted: the device writes it and ends the adjustment itself.
        CasoTeste{"AdjustmentWithTypedDataAccepted",
                  1001,
                  {"--adjustment", "6", "--press", "1", "--input", Aceito, "--seconds", "4"},
                  0,
                  {"test Ajuste da rotação de marcha lenta", "button 1 AJUSTAR", "press 1 AJUSTAR",
                   "input ENTRADA DE DADOS: Digite a rotação de marcha lenta desejada em rpm "
                   "(4 chr)",
                   "typed " + Aceito, "notice Valor gravado na unidade de comando", "test ended",
                   "diagnosis ended"},
                  {"exit"},
                  {"05 28 00 01 00 06"},
                  {},
                  {}},
        // No value to type: the request is cancelled with an empty value, which the device
        // refuses after its own message.
        CasoTeste{"AdjustmentWithTheRequestCancelledIsRefused",
                  1001,
                  {"--adjustment", "7", "--press", "1", "--seconds", "3"},
                  1,
                  {"press 1 GRAVAR",
                   "input ENTRADA DE DADOS: Digite o código de classificação do injetor (6 chr)",
                   "input cancelled", "question Informação: Código do injetor inválido [1 OK]",
                   "answer 1 OK", "message Falha: Falha ao iniciar o teste.", "test ended",
                   "diagnosis ended"},
                  {"exit"},
                  {"05 28 00 01 00 07", "04 56 00 01 00", "05 50 00 01 00 01"},
                  "travenix-cli: FalhaAoIniciarTeste: Falha ao iniciar o teste.\n",
                  {}},
        CasoTeste{"ActuatorRefusedOnConfigure",
                  1007,
                  {"--info", "1=1", "--actuator", "7", "--press", "1"},
                  1,
                  {"test Compressor do ar condicionado", "button 1 LIGAR", "button 2 DESLIGAR",
                   "message Falha: Falha ao iniciar o teste.", "test ended", "diagnosis ended"},
                  {"press 1 LIGAR", "exit"},
                  {"05 20 00 01 00 07"},
                  "travenix-cli: FalhaAoIniciarTeste: Falha ao iniciar o teste.\n",
                  {}},
        // What the command line names must be on the system: nothing is sent for it.
        CasoTeste{"ActuatorNotOffered",
                  1007,
                  {"--info", "1=1", "--actuator", "9"},
                  2,
                  {"communication up"},
                  {"diagnosis ended"},
                  {},
                  "travenix-cli: actuator 9 is not offered by this system; it offers 2,7\n",
                  {}},
        CasoTeste{"AdjustmentNotOffered",
                  1007,
                  {"--info", "1=1", "--adjustment", "1"},
                  2,
                  {"communication up"},
                  {"diagnosis ended"},
                  {},
                  "travenix-cli: adjustment 1 is not offered by this system; it offers none\n",
                  {}},
        CasoTeste{"ButtonNotShown",
                  1007,
                  {"--info", "1=1", "--actuator", "2", "--press", "1,3"},
                  2,
                  {"communication up"},
                  {"test Eletroventilador", "diagnosis ended"},
                  {},
                  "travenix-cli: --press 3: actuator 2 has 2 buttons\n",
                  {}}),
    [](const ::testing::TestParamInfo<CasoTeste>& p) { return p.param.Nome; });

// The cable pulled while the test runs and streams, with no command on its way (a command
// would fail first and be told as such): the screen reports the lost link and the road ends
// with it, without the test's end.
TEST_F(DiagnosticoCli, ATestThatLosesTheLinkEndsTheRoad) {
    const QString controle = FPasta.filePath(QStringLiteral("controle"));
    Dispositivo({Script(1007)}, {QStringLiteral("--controle"), controle});
    QProcess cli;
    cli.start(QStringLiteral(TRAVENIX_CLI_EXE),
              Diagnostico(2000, 1007) +
                  QStringList{"--info", "1=1", "--actuator", "2", "--seconds", "30"});
    // The test's question answered: from here on the program only reads.
    const QString respondida = QStringLiteral("notice Teste concluído");
    QString saida;
    while (!saida.contains(respondida) && cli.waitForReadyRead(20000))
        saida += QString::fromUtf8(cli.readAllStandardOutput());
    ASSERT_TRUE(saida.contains(respondida)) << saida;
    EXPECT_EQ(FSim.Comando(QStringLiteral("puxa-cabo")), QStringLiteral("ok"));
    ASSERT_TRUE(cli.waitForFinished(30000));
    saida += QString::fromUtf8(cli.readAllStandardOutput());
    EXPECT_EQ(cli.exitCode(), 1) << saida;
    EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardError())
                    .startsWith(QStringLiteral("travenix-cli: PerdaDeComunicacao")));
    EXPECT_FALSE(Fases(saida).contains(QStringLiteral("test ended"))) << saida;
}

} // namespace
