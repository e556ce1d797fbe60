#include "diagnostico_cli.h"
#include "diagnostico_cli_teste.h"
#include "opcoes_cli.h"
#include "servidor_nuvem.h"
#include "support/espera_eventos.h"
#include "support/texto_pdf.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTimer>

using namespace travenix;
using namespace travenix::teste;

namespace {

TEST_F(DiagnosticoCli, UploadsTheScriptOverAnotherAndAnswersTheQuestionFromTheCommandLine) {
    // The device holds an older script under the system's name.
    const QString antigo = FPasta.filePath(QStringLiteral("01007.flx"));
    GravaArquivo(antigo, LeBytes(Script(1003)));
    Dispositivo({antigo});
    // The package set was built for the device's service pack: no question before the upload.
    const ResultadoCli r =
        Roda(Diagnostico(2000, 1007) << QStringLiteral("--info") << QStringLiteral("1=1"));
    EXPECT_EQ(r.Codigo, 0) << r.Erros << r.Saida;
    const QStringList fases = Fases(r.Saida);
    EXPECT_FALSE(fases.contains(QStringLiteral("question Atencao DispositivoDesatualizado")));
    EmOrdem(fases,
            {QStringLiteral("status VerificandoInfo"), QStringLiteral("status GravandoAtualizacao"),
             QStringLiteral("status CarregandoFalhas"),
             QStringLiteral("status ConfigurandoAdaptador"),
             QStringLiteral("status IniciandoCarga"), QStringLiteral("status ConfigurandoModelo"),
             QStringLiteral("question InfoAdicional O veículo possui ar condicionado? "
                            "[SIM|00 01] [NÃO|00 02]"),
             QStringLiteral("answer 1=1"), QStringLiteral("status IniciandoComunicacao"),
             QStringLiteral("info ProtocoloAtivo"), QStringLiteral("communication up"),
             QStringLiteral("diagnosis ended")});
}

TEST_F(DiagnosticoCli, SkipsTheUploadWhenTheDeviceHoldsTheListedScript) {
    Dispositivo({Script(1005)});
    const ResultadoCli r = Roda(Diagnostico(2001, 1005));
    EXPECT_EQ(r.Codigo, 0) << r.Erros << r.Saida;
    const QStringList fases = Fases(r.Saida);
    EmOrdem(fases, {QStringLiteral("status IniciandoCarga"), QStringLiteral("communication up"),
                    QStringLiteral("diagnosis ended")});
    EXPECT_FALSE(fases.contains(QStringLiteral("status GravandoAtualizacao"))) << r.Saida;
    // The only question is the way out, answered by the command itself.
    EXPECT_EQ(fases.filter(QRegularExpression(QStringLiteral("^question"))),
              QStringList{QStringLiteral("question Confirmacao ConfirmaFecharDiag")});
}

TEST_F(DiagnosticoCli, QuestionsTypedOnTheTerminalAndTheEndOfInputCancels) {
    Dispositivo({Script(1007)});
    // The question of kind 1 is asked on the terminal: "1" answers with the first button.
    const ResultadoCli digitado = Roda(Diagnostico(2000, 1007), "x\n1\n");
    EXPECT_EQ(digitado.Codigo, 0) << digitado.Erros << digitado.Saida;
    EmOrdem(Fases(digitado.Saida),
            {QStringLiteral("answer 00 01"), QStringLiteral("communication up")});
    EXPECT_TRUE(digitado.Saida.contains(QStringLiteral("\n  1 SIM\n  2 NÃO\n")));

    const ResultadoCli semResposta = Roda(Diagnostico(2000, 1007));
    EXPECT_EQ(semResposta.Codigo, 1);
    EXPECT_TRUE(Fases(semResposta.Saida).endsWith(QStringLiteral("cancelled")))
        << semResposta.Saida;
    EXPECT_FALSE(semResposta.Saida.contains(QStringLiteral("communication up")));
    EXPECT_EQ(semResposta.Erros, QStringLiteral("travenix-cli: cancelled\n"));
}

TEST_F(DiagnosticoCli, FaultsPrintTheirRawRecordsThenTheFrameLinesOnceTheLinkIsUp) {
    Dispositivo({Script(1003)});
    const ResultadoCli r = Roda(Diagnostico(2000, 1003) << QStringLiteral("--faults"));
    EXPECT_EQ(r.Codigo, 0) << r.Erros << r.Saida;
    EmOrdem(Fases(r.Saida), {QStringLiteral("communication up"), QStringLiteral("faults read"),
                             QStringLiteral("diagnosis ended")});
    // One line per fault frame, as the faults command prints them, between link and end.
    const QString registros = r.Saida.section(QStringLiteral("communication up\n"), 1)
                                  .section(QStringLiteral("faults read"), 0, 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^16 .* 96 B8 09 05$"),
                                   QRegularExpression::MultilineOption)
                    .match(registros)
                    .hasMatch())
        << r.Saida;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^16 .* 9A DC 01 01$"),
                                   QRegularExpression::MultilineOption)
                    .match(registros)
                    .hasMatch())
        << r.Saida;
    // Then each fault as the fault frame lists it (the demo catalogue's code, description,
    // message and status titles), bare on its line.
    const QStringList linhas = registros.split(u'\n').mid(2, 2);
    EXPECT_EQ(linhas,
              (QStringList{"B16B8 - Sensor de impacto lateral esquerdo - falha de comunicação - "
                           "Verifique o aterramento da unidade de comando - Pendente",
                           "B1ADC - Pré-tensionador do cinto esquerdo - sinal abaixo do limite - "
                           "Verifique o chicote e os conectores - Presente"}))
        << r.Saida;
    EXPECT_EQ(registros.count(u'\n'), 4) << "nothing else between the link and the end";
}

// Model 2000's injection system 1001: parameters 1–3 have graph limits, 14 has none.
TEST_F(DiagnosticoCli, ParametersStreamAsTheirTilesShowThemAndAreRecordedToTheCsv) {
    Dispositivo({Script(1001)});
    const QString csv = FPasta.filePath(QStringLiteral("valores.csv"));
    const ResultadoCli r =
        Roda(Diagnostico(2000, 1001)
             << QStringLiteral("--params") << QStringLiteral("1,2,3") << QStringLiteral("--csv")
             << csv << QStringLiteral("--seconds") << QStringLiteral("1"));
    EXPECT_EQ(r.Codigo, 0) << r.Erros << r.Saida;
    const QStringList fases = Fases(r.Saida);
    EmOrdem(fases, {QStringLiteral("communication up"), QStringLiteral("reading parameters"),
                    QStringLiteral("diagnosis ended")});
    // A line per change, as the tile shows the value; never the same text twice in a row.
    QMap<QString, QStringList> valores;
    static const QRegularExpression linha(QStringLiteral("^(\\d+) (.+) = (.+)$"));
    for (const QString& fase : fases)
        if (const auto m = linha.match(fase); m.hasMatch())
            valores[m.captured(1)] << m.captured(3);
    ASSERT_EQ(valores.keys(), (QStringList{"1", "2", "3"})) << r.Saida;
    // The engine speed ramps: it moves every few frames (the temperatures may hold their text).
    EXPECT_GE(valores.value("1").size(), 3) << r.Saida;
    for (const QStringList& textos : valores)
        for (qsizetype i = 1; i < textos.size(); ++i)
            EXPECT_NE(textos[i], textos[i - 1]);
    const qsizetype taxa =
        fases.indexOf(QRegularExpression(QStringLiteral("values per second: [1-9]\\d*")));
    EXPECT_GE(taxa, 0) << r.Saida;

    // The recording: a header, then a row per value with its time, in decimal commas.
    const QByteArray bytes = LeBytes(csv);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its mark, for spreadsheets";
    const QStringList linhas =
        QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GT(linhas.size(), 9);
    EXPECT_EQ(linhas[0], QStringLiteral("Tempo (s);Parâmetro;Valor;Unidade"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+,\\d{3};[^;]+;-?\\d+(,\\d+)?;"))
                    .match(linhas[1])
                    .hasMatch())
        << linhas[1];

    // One screen shows one list: graph-limit and plain parameters are not read together, and
    // an id the system does not offer is named with those it does.
    const ResultadoCli mistos =
        Roda(Diagnostico(2000, 1001) << QStringLiteral("--params") << QStringLiteral("1,14"));
    EXPECT_EQ(mistos.Codigo, 2);
    EXPECT_TRUE(mistos.Erros.contains(QStringLiteral("give them in two runs"))) << mistos.Erros;
    const ResultadoCli ausente =
        Roda(Diagnostico(2000, 1001) << QStringLiteral("--params") << QStringLiteral("33"));
    EXPECT_EQ(ausente.Codigo, 2);
    EXPECT_TRUE(ausente.Erros.contains(QStringLiteral("parameter 33 is not offered by this "
                                                      "system; it offers 1,2,3")))
        << ausente.Erros;
}

TEST_F(DiagnosticoCli, TheReportIsWrittenAsAPdfThatReadsBackTheFaults) {
    Dispositivo({Script(1003)});
    const QString pdf = FPasta.filePath(QStringLiteral("relatorio.pdf"));
    const ResultadoCli r =
        Roda(Diagnostico(2000, 1003)
             << QStringLiteral("--faults") << QStringLiteral("--report") << pdf
             << QStringLiteral("--workshop") << QStringLiteral("Auto Elétrica Sul"));
    EXPECT_EQ(r.Codigo, 0) << r.Erros << r.Saida;
    EmOrdem(Fases(r.Saida), {QStringLiteral("faults read"), QStringLiteral("diagnosis ended"),
                             QStringLiteral("report written: ") + pdf});
    const QString texto = FrasesPdf(pdf);
    for (const char* esperado :
         {"Auto Elétrica Sul", "Leitura 1", "B16B8", "Sensor de impacto lateral esquerdo",
          "falha de comunicação", "Pendente", "B1ADC", "Pré-tensionador do cinto esquerdo"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << texto.toStdString();

    // A file that cannot be written fails the road, after the diagnosis ended properly.
    const ResultadoCli falha =
        Roda(Diagnostico(2000, 1003)
             << QStringLiteral("--report") << FPasta.filePath(QStringLiteral("sem/pasta/r.pdf")));
    EXPECT_EQ(falha.Codigo, 1);
    EXPECT_TRUE(Fases(falha.Saida).contains(QStringLiteral("diagnosis ended")));
    EXPECT_TRUE(falha.Erros.contains(QStringLiteral("the report could not be written")))
        << falha.Erros;
}

TEST_F(DiagnosticoCli, RoadFailuresAndBadChoicesHaveTheirExitCodes) {
    // Two adapters and none named: both offered, before any device is looked for.
    FLink = FPasta.filePath(QStringLiteral("nada"));
    const ResultadoCli par = Roda(Diagnostico(2000, 1004));
    EXPECT_EQ(par.Codigo, 2);
    EXPECT_TRUE(par.Erros.contains(QStringLiteral("2 FIAT 3 PINOS, 6 ALIMENTAÇÃO BATERIA")))
        << par.Erros;
    const ResultadoCli outro =
        Roda(Diagnostico(2000, 1004) << QStringLiteral("--adapter") << QStringLiteral("1"));
    EXPECT_EQ(outro.Codigo, 2);
    EXPECT_TRUE(outro.Erros.contains(QStringLiteral("--adapter 1 is not an adapter")));
    const ResultadoCli semPar = Roda(Diagnostico(2000, 1005));
    EXPECT_EQ(semPar.Codigo, 2);
    EXPECT_TRUE(semPar.Erros.contains(QStringLiteral("no system 1005 for model 2000")));

    const ResultadoCli semDispositivo = Roda(Diagnostico(2000, 1003));
    EXPECT_EQ(semDispositivo.Codigo, 1);
    EXPECT_TRUE(semDispositivo.Erros.contains(QStringLiteral("no Tarvik device answered")));

    Dispositivo({Script(1003)}, {QStringLiteral("--recusa-carga"), QStringLiteral("2")});
    // The device lacks the script and so does the base folder: the launch's message.
    for (const QString& zip : ArquivosDe(FBase.filePath(QStringLiteral("files/zips")),
                                         QStringLiteral("01005_flx_*.zip")))
        ASSERT_TRUE(QFile::remove(FBase.filePath(QStringLiteral("files/zips/")) + zip));
    const ResultadoCli semScript = Roda(Diagnostico(2001, 1005));
    EXPECT_EQ(semScript.Codigo, 1) << semScript.Saida;
    EXPECT_TRUE(Fases(semScript.Saida).endsWith(QStringLiteral("message Atencao FlxNaoEncontrado")))
        << semScript.Saida;
    EXPECT_TRUE(semScript.Erros.startsWith(QStringLiteral("travenix-cli: FlxNaoEncontrado")))
        << semScript.Erros;

    // A device refusing the load twice: the hub's message is the road's failure.
    const ResultadoCli recusa = Roda(Diagnostico(2000, 1003));
    EXPECT_EQ(recusa.Codigo, 1) << recusa.Saida;
    EXPECT_TRUE(recusa.Erros.startsWith(QStringLiteral("travenix-cli: FalhaCarga")))
        << recusa.Erros;
    EXPECT_FALSE(recusa.Saida.contains(QStringLiteral("communication up")));
}

// The vehicle link never comes up and the device falls silent meanwhile: the hub's 30-second
// watch resets the device, hears nothing and ends in the loss of communication. Run in
// process on a clock five times as fast, so the watch is reached in six seconds.
// Pointed at a cloud service in this process, the road records the device's access as the
// program does.
TEST_F(DiagnosticoCli, PointedAtAServiceTheRoadRecordsTheAccess) {
    Dispositivo({Script(1005)});
    QTemporaryDir dados;
    TServidorNuvem servidor(dados.path());
    servidor.Escuta();
    qputenv("TRAVENIX_SERVICE_HOST", servidor.Endereco().toUtf8());
    QString erro;
    const auto opcoes =
        LeOpcoesCli(QStringList{QStringLiteral("travenix-cli")} + Diagnostico(2001, 1005), erro);
    ASSERT_TRUE(opcoes) << erro;
    QString saida, erros;
    QByteArray nada;
    QBuffer entrada(&nada);
    entrada.open(QIODevice::ReadOnly);
    QTextStream streamSaida(&saida), streamErros(&erros), streamEntrada(&entrada);

    const int codigo = ExecutaDiagnosticoCli(*opcoes, streamSaida, streamErros, streamEntrada);
    qunsetenv("TRAVENIX_SERVICE_HOST");

    EXPECT_EQ(codigo, 0) << erros << saida;
    const auto usos =
        servidor.Servico().Banco().Consulta(QStringLiteral("SELECT sw, serie FROM uso")).Linhas;
    ASSERT_EQ(usos.size(), 1u);
    EXPECT_EQ(usos[0][0].toString(), QStringLiteral("Travenix"));
    EXPECT_EQ(usos[0][1].toString(), QStringLiteral("100234"));
}

TEST_F(DiagnosticoCli, SilenceAfterTheStartEndsInTheThirtySecondWatch) {
    const QString controle = FPasta.filePath(QStringLiteral("controle"));
    Dispositivo({Script(1004)}, {QStringLiteral("--controle"), controle});
    QString erro;
    const auto opcoes =
        LeOpcoesCli(QStringList{QStringLiteral("travenix-cli")} + Diagnostico(2000, 1004)
                        << QStringLiteral("--adapter") << QStringLiteral("2"),
                    erro);
    ASSERT_TRUE(opcoes) << erro;
    QString saida, erros;
    QByteArray nada;
    QBuffer entrada(&nada);
    entrada.open(QIODevice::ReadOnly);
    QTextStream streamSaida(&saida), streamErros(&erros), streamEntrada(&entrada);
    // Silence once the hub has asked for the link.
    bool silencio = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!silencio && saida.contains(QStringLiteral("status IniciandoComunicacao"))) {
            silencio = true;
            EXPECT_EQ(FSim.Comando(QStringLiteral("silencio on")), QStringLiteral("ok"));
        }
    });
    vigia.start(20);
    QElapsedTimer real;
    real.start();
    const TRelogioMs monotonico = RelogioMonotonico();
    const qint64 inicio = monotonico();
    const int codigo = ExecutaDiagnosticoCli(*opcoes, streamSaida, streamErros, streamEntrada,
                                             {FabricaConexaoTarvik(), [&] {
                                                  return inicio + (monotonico() - inicio) * 5;
                                              }});
    EXPECT_TRUE(silencio);
    EXPECT_EQ(codigo, 1) << saida;
    EmOrdem(Fases(saida), {QStringLiteral("status IniciandoComunicacao"),
                           QStringLiteral("status AguardandoComunicacao 0")});
    EXPECT_FALSE(saida.contains(QStringLiteral("communication up")));
    EXPECT_TRUE(erros.startsWith(QStringLiteral("travenix-cli: PerdaDeComunicacao"))) << erros;
    EXPECT_LT(real.elapsed(), 20000);
}

} // namespace
