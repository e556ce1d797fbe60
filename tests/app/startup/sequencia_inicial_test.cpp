/*
 * Drives TSequenciaInicial through creation, the show and the initialization timer's tick against
 * the demo base, reading each screen call from tela.Chamadas. The tests cover the offline path to
 * the selection, scale and partner logo, failures during creation or at the database, and the
 * tracing decision and logs. They also cover the online stage's four calls, the production payload
 * and closing before the tick. In every failure case the message is shown and the screen closes
 * only after Confirma.
 */
#include "app/startup/producao.h"
#include "app/startup/sequencia_inicial.h"
#include "base_demo.h"
#include "etapa_online_falsa.h"
#include "support/espera_eventos.h"
#include "support/zip_teste.h"
#include "tela_inicial_falsa.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

using teste::EsperaAte;

class SequenciaInicialTest : public ::testing::Test {
protected:
    // Creation and first show, then the timer's tick when the show armed it.
    void Inicia() {
        sequencia.Cria();
        sequencia.Mostra();
        // A failed creation does not arm the timer, so the tick is fired only when the show did
        // arm it.
        if (tela.Chamadas.contains("ArmaInicializacao"))
            sequencia.tmrInicializaTimer();
    }

    bool Chamou(const QString& chamada) const { return tela.Chamadas.contains(chamada); }

    teste::TBaseDemo base;
    teste::TTelaInicialFalsa tela;
    bool internet = false;
    // The callback reads internet each time it is called, so tests set it before Inicia. base and
    // tela are declared first because the sequence is built on them.
    TSequenciaInicial sequencia{tela, [this] {
                                    return internet;
                                }};
};

TEST_F(SequenciaInicialTest, OfflineStartGoesStepByStepToTheSelectionScreen) {
    QStringList etapa;
    DefineFabricaEtapaOnline(
        [&](TTelaInicial&) { return std::make_unique<teste::TEtapaOnlineFalsa>(&etapa); });
    sequencia.Cria();
    // Creation only configures the dialogs at scale 1; nothing is shown yet.
    EXPECT_EQ(tela.Chamadas, QStringList{"ConfiguraDialogos 1"});
    sequencia.Mostra();
    sequencia.Mostra(); // a later show does not start again
    // The single effective show positions the window, shows and hides the Aguarde status while the
    // logs are emptied, and arms the timer.
    EXPECT_EQ(tela.Chamadas.mid(1), (QStringList{"Posiciona", "MostraStatus Aguarde",
                                                 "EscondeStatus", "ArmaInicializacao"}));
    tela.Chamadas.clear();
    sequencia.tmrInicializaTimer();
    // The tick stops the timer, reconfigures the dialogs at scale 1.4 and repositions. It then
    // connects the database under the ConectandoDTB status and opens the selection.
    EXPECT_EQ(tela.Chamadas,
              (QStringList{"ParaInicializacao", "ConfiguraDialogos 1.4", "Posiciona",
                           "MostraStatus ConectandoDTB", "EscondeStatus", "MostraSelecao"}));

    // Without the internet the online stage is never made, so nothing is downloaded.
    EXPECT_TRUE(etapa.isEmpty()) << etapa.join(", ").toStdString();
    const TContextoPrograma& ctx = Contexto();
    EXPECT_FALSE(ctx.InternetDisponivel);
    EXPECT_EQ(ctx.PastaBase, base.Base());
    // This is the screen size recorded in the context, with tela left at its default size.
    EXPECT_EQ(ctx.LarguraTela, 1366);
    EXPECT_EQ(ctx.AlturaTela, 768);
    EXPECT_EQ(TDicionario::IdiomaAtual(), "PT");
    EXPECT_NE(ConfLocais(), nullptr);
    EXPECT_TRUE(DmTravenix()->Conectado());
    EXPECT_FALSE(sequencia.SequenciaParada());
}

TEST_F(SequenciaInicialTest, ScaleFollowsTheScreensSize) {
    // A portrait 800×1280 screen gives a scale of 1.2 instead of 1.4.
    tela.Tamanho = QSize(800, 1280);
    Inicia();
    EXPECT_FLOAT_EQ(Contexto().FatorEscala, 1.2f);
    EXPECT_TRUE(Chamou("ConfiguraDialogos 1.2"));
}

TEST_F(SequenciaInicialTest, PartnerMarkerAsksForThePartnerLogo) {
    QDir().mkpath(base.Base());
    teste::GravaArquivo(base.Base() + ArquivoMarcadorParceiro, "");
    // The marker is seen during creation, so no show or tick is needed for the logo.
    sequencia.Cria();
    EXPECT_TRUE(Contexto().EdicaoParceiro);
    EXPECT_TRUE(Chamou("MostraLogoParceiro"));
}

// Prepara damages the demo base before Cria, and Mensagem is matched as a prefix of the last call.
struct CasoFalhaCriacao {
    const char* Nome;
    std::function<void(const teste::TBaseDemo&)> Prepara;
    const char* Mensagem; // the start of the message
};

void PrintTo(const CasoFalhaCriacao& caso, std::ostream* os) {
    *os << caso.Nome;
}

class FalhaCriacaoTest : public SequenciaInicialTest,
                         public ::testing::WithParamInterface<CasoFalhaCriacao> {};

TEST_P(FalhaCriacaoTest, MessageWaitsForTheShowAndTheProgramEndsOnceAcknowledged) {
    GetParam().Prepara(base);
    sequencia.Cria();
    EXPECT_TRUE(sequencia.SequenciaParada());
    // Creation stops the sequence but holds its message back until the show.
    EXPECT_FALSE(tela.Chamadas.join('\n').contains("MostraMensagem"));

    sequencia.Mostra();
    ASSERT_FALSE(tela.Chamadas.isEmpty());
    EXPECT_TRUE(tela.Chamadas.last().startsWith(QString::fromUtf8(GetParam().Mensagem)))
        << tela.Chamadas.last().toStdString();
    // Nothing is armed after a failed creation, and the screen stays open until the message is
    // confirmed.
    EXPECT_FALSE(Chamou("ArmaInicializacao"));
    EXPECT_FALSE(Chamou("Fecha"));
    tela.Confirma();
    EXPECT_EQ(tela.Chamadas.last(), "Fecha");
    EXPECT_FALSE(DmTravenix()->Conectado());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaCriacaoTest,
    ::testing::Values(CasoFalhaCriacao{"MissingDictionary",
                                       [](const teste::TBaseDemo& b) {
                                           QFile::remove(b.Base() + "dic_travenix_msgs.ini");
                                       },
                                       "MostraMensagem Falha: Falha ao acessar Dicionário"},
                      CasoFalhaCriacao{"BrokenDictionary",
                                       [](const teste::TBaseDemo& b) {
                                           QFile::remove(b.Base() + "dic_travenix_msgs.ini");
                                           // A folder in place of the dictionary file means it
                                           // exists but cannot be read.
                                           QDir().mkpath(b.Base() + "dic_travenix_msgs.ini");
                                       },
                                       "MostraMensagem Falha: Não foi possível ler o arquivo"},
                      CasoFalhaCriacao{"BaseFolderCannotBeMade",
                                       [](const teste::TBaseDemo& b) {
                                           // The base folder is redirected below a regular file,
                                           // so it cannot be created.
                                           teste::GravaArquivo(b.Pasta() + "/arquivo", "");
                                           qputenv("TRAVENIX_BASE_DIR",
                                                   (b.Pasta() + "/arquivo/base/").toUtf8());
                                       },
                                       "MostraMensagem Falha: Não foi possível criar a pasta"}),
    [](const auto& parametro) { return std::string(parametro.param.Nome); });

struct CasoBanco {
    const char* Nome;
    std::function<void(const teste::TBaseDemo&)> Prepara;
};

void PrintTo(const CasoBanco& caso, std::ostream* os) {
    *os << caso.Nome;
}

class FalhaBancoTest : public SequenciaInicialTest,
                       public ::testing::WithParamInterface<CasoBanco> {};

// Database failures surface at the tick: the FalhaBancoDados message replaces the selection and
// the sequence stops.
TEST_P(FalhaBancoTest, ShowsFalhaBancoDadosInsteadOfTheSelectionAndEnds) {
    GetParam().Prepara(base);
    Inicia();
    EXPECT_FALSE(Chamou("MostraSelecao"));
    EXPECT_TRUE(sequencia.SequenciaParada());
    EXPECT_EQ(tela.Chamadas.last(), "MostraMensagem AplicativoSeraEncerrado: FalhaBancoDados");
    tela.Confirma();
    EXPECT_EQ(tela.Chamadas.last(), "Fecha");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaBancoTest,
    ::testing::Values(CasoBanco{"MissingConfJson",
                                [](const teste::TBaseDemo& b) {
                                    QFile::remove(b.Dados() + "conf.json");
                                }},
                      CasoBanco{"DatabaseWithoutCatalogue",
                                [](const teste::TBaseDemo& b) {
                                    // Removes the database file and leaves a conf.json whose table
                                    // list is empty.
                                    QFile::remove(b.Dados() + "Travenix.s3db");
                                    teste::GravaArquivo(b.Dados() + "conf.json",
                                                        R"({"listaDeTabelas":{"ownsObjects":true,)"
                                                        R"("listHelper":[1],"items":[]}})");
                                }}),
    [](const auto& parametro) { return std::string(parametro.param.Nome); });

// Serie is stored in the settings and Marcador writes the debug marker. DebugAtivo is the expected
// value of both DebugTotal and DebugAtivo.
struct CasoRastro {
    const char* Nome;
    const char* Serie;
    bool Marcador;
    bool DebugAtivo;
};

void PrintTo(const CasoRastro& caso, std::ostream* os) {
    *os << caso.Nome;
}

class RastroInicialTest : public SequenciaInicialTest,
                          public ::testing::WithParamInterface<CasoRastro> {};

TEST_P(RastroInicialTest, TracingDecisionAndLogsFolder) {
    const CasoRastro& caso = GetParam();
    QDir().mkpath(base.Logs());
    teste::GravaArquivo(base.Logs() + "anterior.ndbg", "linha");
    teste::GravaArquivo(base.Logs() + "anterior_Tag.dbg", "linha");
    if (caso.Marcador)
        teste::GravaArquivo(base.Base() + ArquivoMarcadorDebug, "");
    base.GravaSettings(caso.Serie);
    Inicia();
    EXPECT_TRUE(Chamou("MostraSelecao"));

    EXPECT_EQ(Contexto().DebugTotal, caso.DebugAtivo);
    EXPECT_EQ(Contexto().DebugAtivo, caso.DebugAtivo);
    const QStringList logs = teste::ArquivosDe(base.Logs(), "anterior*");
    // Earlier log files survive only when tracing is on; otherwise both are removed.
    EXPECT_EQ(logs.size(), caso.DebugAtivo ? 2 : 0) << logs.join(", ").toStdString();
    // The logs are emptied under the "Aguarde" status.
    EXPECT_EQ(Chamou("MostraStatus Aguarde"), !caso.DebugAtivo);
}

// CustomerUnitOffline has no internet, so no stage is asked about 1500 and tracing stays off.
// MarkerFile turns tracing on for the same serial.
INSTANTIATE_TEST_SUITE_P(Casos, RastroInicialTest,
                         ::testing::Values(CasoRastro{"NoSerial", "", false, false},
                                           CasoRastro{"MakersUnit55", "55", false, true},
                                           CasoRastro{"CustomerUnitOffline", "1500", false, false},
                                           CasoRastro{"MarkerFile", "1500", true, true}),
                         [](const auto& parametro) { return std::string(parametro.param.Nome); });

TEST_F(SequenciaInicialTest, OnlineStageJoinsAtItsFourPoints) {
    internet = true;
    QStringList etapa;
    DefineFabricaEtapaOnline([&](TTelaInicial&) {
        auto online = std::make_unique<teste::TEtapaOnlineFalsa>(&etapa);
        online->RespostaDebug = true;
        return online;
    });
    // Serial 1500 is not decided locally, so DecideDebug reaches the stage, whose true answer
    // turns tracing on.
    base.GravaSettings("1500");
    Inicia();
    EXPECT_TRUE(Contexto().InternetDisponivel);
    EXPECT_TRUE(Contexto().DebugAtivo);
    // The stage is called at four points, in exactly this order.
    EXPECT_EQ(etapa, (QStringList{"AtualizaDicionarios", "DecideDebug 1500", "VerificaVersao",
                                  "DownloadsEssenciais"}));
    EXPECT_TRUE(Chamou("MostraSelecao"));
}

TEST_F(SequenciaInicialTest, OnlineStageCanEndTheProgramBeforeTheDatabase) {
    internet = true;
    QStringList etapa;
    DefineFabricaEtapaOnline([&](TTelaInicial&) {
        auto online = std::make_unique<teste::TEtapaOnlineFalsa>(&etapa);
        // The stage ends the program during the essential downloads, so the screen closes and the
        // database is never connected.
        online->EncerraNosDownloads = true;
        return online;
    });
    Inicia();
    EXPECT_EQ(etapa.last(), "DownloadsEssenciais");
    EXPECT_EQ(tela.Chamadas.last(), "Fecha");
    EXPECT_FALSE(Chamou("MostraSelecao"));
    EXPECT_FALSE(DmTravenix()->Conectado());
}

TEST_F(SequenciaInicialTest, ProductionPayloadIsUnpackedUnderItsStatusThenTheProgramEnds) {
    // The payload is placed in the common folder, and its files/ entry is expected in the data
    // folder after unpacking.
    teste::CriaZip(base.Comum() + ArquivoProducao, {{"files/extra.txt", "produção"}});
    Inicia();
    ASSERT_NE(sequencia.Producao(), nullptr);
    // Unpacking runs through the event loop, so the test waits until the screen closes.
    ASSERT_TRUE(EsperaAte([&] { return Chamou("Fecha"); }));
    EXPECT_EQ(teste::LeArquivo(base.Dados() + "extra.txt"), "produção");
    EXPECT_FALSE(QFileInfo::exists(base.Comum() + ArquivoProducao));
    EXPECT_EQ(tela.Chamadas.mid(tela.Chamadas.size() - 2), (QStringList{"EscondeStatus", "Fecha"}));
    // Exactly one status ends with (1/1) for this single-entry payload.
    EXPECT_EQ(tela.Chamadas.filter(QRegularExpression(R"(^MostraStatus .* \(1/1\)$)")).size(), 1)
        << tela.Chamadas.join(", ").toStdString();
    EXPECT_FALSE(Chamou("MostraSelecao"));
    EXPECT_FALSE(DmTravenix()->Conectado());
}

TEST_F(SequenciaInicialTest, UnsafeProductionPayloadShowsTheErrorAndEnds) {
    // The entry climbs two levels out of the base folder.
    teste::CriaZip(base.Comum() + ArquivoProducao, {{"../../fora.txt", "mal"}});
    Inicia();
    // Waits for the production object to stop before reading the last call.
    ASSERT_TRUE(EsperaAte([&] { return !sequencia.Producao()->Executando(); }));
    EXPECT_EQ(tela.Chamadas.last(),
              "MostraMensagem Falha: Entrada do arquivo zip fora da pasta de destino: "
              "../../fora.txt");
    EXPECT_FALSE(QFileInfo::exists(base.Pasta() + "/fora.txt"));
    EXPECT_TRUE(sequencia.SequenciaParada());
    tela.Confirma();
    EXPECT_EQ(tela.Chamadas.last(), "Fecha");
}

// Closing between the show and the tick stops the timer and runs the exit instead of the start:
// the dialogs are hidden and the selection is freed.
TEST_F(SequenciaInicialTest, ClosingBeforeTheTickStopsTheStartAndRunsTheExit) {
    sequencia.Cria();
    sequencia.Mostra();
    tela.Chamadas.clear();
    EXPECT_TRUE(sequencia.PodeFechar());
    EXPECT_EQ(tela.Chamadas,
              (QStringList{"ParaInicializacao", "EscondeDialogos", "LiberaSelecao"}));
    EXPECT_TRUE(sequencia.Encerrado());
}

} // namespace
