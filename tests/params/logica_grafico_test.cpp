// The graph screen's logic on the hub and the device simulator in process, its timers on the
// simulator's clock: the charts for one to four parameters, the sliding window, pause and
// restart, the link watches, the kept history and the way back.
#include "params/logica_grafico.h"
#include "params/titulo_legenda.h"
#include "sessao_grafico_teste.h"
#include "vista_grafico_gravada.h"

using namespace travenix;
using namespace travenix::teste;

namespace {

// The BotoesAtivos states expected while plotting, while paused, and after the graph is left or
// fails to start. Only their equality is checked, not what each flag means.
constexpr std::array<bool, 3> BotoesLendo{true, true, false};
constexpr std::array<bool, 3> BotoesPausado{true, false, true};
constexpr std::array<bool, 3> BotoesNenhum{false, false, false};

class LogicaGraficoTest : public SessaoGraficoTest {
protected:
    // The graph is released at teardown, before the base fixture's members go away.
    void TearDown() override { Grafico.reset(); }

    // The previous graph goes first so it cannot draw into the fresh view. Events are recorded
    // before IniciarGraf so a failure during the start is seen, as
    // AStartTheDeviceDoesNotAnswerEndsTheGraphAtOnce needs.
    void Abre(const QList<int>& ids) {
        Grafico.reset();
        VistaGrafico = {};
        ASSERT_NO_FATAL_FAILURE(EscolheParametros(ids));
        Grafico = std::make_unique<TLogicaGrafico>(Logica->Ambiente(), VistaGrafico);
        GravaEventos(*Grafico);
        Grafico->IniciarGraf();
    }
    // Waits up to 3000 ms of simulated time for the buttons to show plotting.
    void Lendo(const QList<int>& ids) {
        ASSERT_NO_FATAL_FAILURE(Abre(ids));
        ASSERT_TRUE(RodaAte([&] { return VistaGrafico.BotoesAtivos == BotoesLendo; }, 3000));
    }

    TVistaGraficoGravada VistaGrafico;
    std::unique_ptr<TLogicaGrafico> Grafico;
};

// Titles of 25 or more characters are cut after the last blank or slash within the first 25 and
// get "...". With neither there, the first 25 characters are kept bare. Example: PRESSAO
// ABSOLUTA/COLETOR-ADMISSAO keeps PRESSAO ABSOLUTA/ and adds "...". The 26-character title whose
// 25th character is a blank keeps that blank.
TEST(TituloLegenda, LongTitlesAreCutAfterTheirLastBlankOrSlashWithinTwentyFive) {
    const struct {
        const char* titulo;
        const char* legenda;
    } casos[] = {
        {"TEMPERATURA DO LIQUIDO DE ARREFECIMENTO", "TEMPERATURA DO LIQUIDO ..."},
        {"PRESSAO ABSOLUTA/COLETOR-ADMISSAO", "PRESSAO ABSOLUTA/..."},
        {"ROTACAO DO MOTOR", "ROTACAO DO MOTOR"},
        {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWX"},          // 24: whole
        {"ABCDEFGHIJ LMNOPQRSTUVWXY", "ABCDEFGHIJ ..."},                   // 25: cut
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 4", "ABCDEFGHIJKLMNOPQRSTUVWXY"}, // no blank within 25
        {"ABCDEFGHIJKLMNOPQRSTUVWX Y", "ABCDEFGHIJKLMNOPQRSTUVWX ..."},    // blank at 25
        {"TENSÃO DA SONDA LAMBDA PRÉ-CATALISADOR", "TENSÃO DA SONDA LAMBDA ..."},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TituloLegenda(QString::fromUtf8(c.titulo)), QString::fromUtf8(c.legenda))
            << c.titulo;
}

// Registra adds a count at a time, and Taxa sums those within the window ending at the given time,
// as a rate per second. Trace: 10 at 0, 20 at 500 and 0 at 700 give 30 at 999. At 1000 the entry
// at 0 falls out, leaving 20.
TEST(MedidorTaxa, CountsTheValuesOfTheLastSecond) {
    TMedidorTaxa medidor;
    EXPECT_EQ(medidor.Taxa(0), 0);
    medidor.Registra(0, 10);
    medidor.Registra(500, 20);
    medidor.Registra(700, 0);
    EXPECT_EQ(medidor.Taxa(999), 30);
    EXPECT_EQ(medidor.Taxa(1000), 20); // the first second's values have left the window
    EXPECT_EQ(medidor.Taxa(1500), 0);
    medidor.Registra(2000, 5);
    medidor.Limpa();
    EXPECT_EQ(medidor.Taxa(2000), 0);

    TMedidorTaxa meioSegundo(500);
    meioSegundo.Registra(100, 10);
    EXPECT_EQ(meioSegundo.Taxa(200), 20); // per second, not per window
}

// The retention never goes below the window: asking for 5 s with a 20 s window keeps 20.
TEST(RetencaoPontos, KeepsTheSpanAndDropsInBatchesNeverBelowTheWindow) {
    EXPECT_EQ(TRetencaoPontos(600, 20).RetencaoSeg(), 600);
    EXPECT_EQ(TRetencaoPontos(5, 20).RetencaoSeg(), 20);

    // Trace with 30 s kept and points every 0.25 s: at 35.25 s the span would pass 35 s, so the 21
    // points before 5.25 s go. The next batches come at 40.5 s and 45.75 s, and the one after
    // would fall past 50 s.
    TRetencaoPontos retencao(30, 20);
    QList<int> descartes;
    int guardados = 0;
    for (int i = 0; i <= 200; ++i) { // 50 s of points every 250 ms
        const double t = i * 0.25;
        const int d = retencao.Adiciona(t);
        // Each call adds one point and returns how many it dropped, so guardados must follow Qtd.
        guardados += 1 - d;
        if (d)
            descartes.append(d);
        ASSERT_LE(t - retencao.MaisAntigo(), 35.0) << t;
        ASSERT_EQ(guardados, retencao.Qtd());
    }
    // Past 35 s, every 5 s: one batch of the points older than 30 s.
    EXPECT_EQ(descartes, (QList<int>{21, 21, 21}));
    EXPECT_GE(50 - retencao.MaisAntigo(), 30.0);
    retencao.Limpa();
    EXPECT_EQ(retencao.Qtd(), 0);
}

// Three and four parameters both split into four charts; a single parameter cannot be split.
TEST_F(LogicaGraficoTest, EachCountOfParametersGetsItsSeriesAndItsSplitCharts) {
    ASSERT_NO_FATAL_FAILURE(Comunica());
    const struct {
        QList<int> ids;
        QList<int> ordem; // graph-limit parameters first
        bool separavel;
        TDisposicaoGrafico separado;
    } casos[] = {
        {{1}, {1}, false, TDisposicaoGrafico::dgUnico},
        {{1, 2}, {2, 1}, true, TDisposicaoGrafico::dgDois},
        {{1, 2, 3}, {2, 1, 3}, true, TDisposicaoGrafico::dgQuatro},
        {{1, 2, 3, 4}, {2, 1, 3, 4}, true, TDisposicaoGrafico::dgQuatro},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ids.size());
        ASSERT_NO_FATAL_FAILURE(Lendo(c.ids));
        EXPECT_EQ(Grafico->ListaParamGraf(), c.ordem);
        EXPECT_EQ(int(Grafico->QtdParam()), c.ids.size());
        ASSERT_EQ(VistaGrafico.Series.size(), c.ids.size());
        for (int i = 0; i < c.ordem.size(); ++i)
            EXPECT_EQ(VistaGrafico.Series[i].Titulo, Diag->GetParam(c.ordem[i])->Titulo());
        EXPECT_EQ(VistaGrafico.SepararVisivel, c.separavel);
        EXPECT_EQ(VistaGrafico.TextoSeparar, QStringLiteral("Separar"));
        EXPECT_FALSE(VistaGrafico.ZoomPermitido);
        EXPECT_TRUE(Eventos.isEmpty());

        Roda(2000);
        // Every series gets a point per fresh value, the device's own value.
        ASSERT_GT(VistaGrafico.Pontos(), 50);
        for (int i = 0; i < c.ordem.size(); ++i) {
            EXPECT_EQ(VistaGrafico.Series[i].Pontos.size(), VistaGrafico.Pontos());
            EXPECT_FLOAT_EQ(VistaGrafico.Series[i].Pontos.back().y(),
                            HexaToSingle(Diag->GetParam(c.ordem[i])->Value()));
        }
        // The leading series' last value is the simulator's 12.5 when parameter 2 leads, and 800
        // otherwise.
        EXPECT_EQ(VistaGrafico.Series[0].Pontos.back().y(), c.ordem[0] == 2 ? 12.5 : 800.0);
        // Fifty frames a second of up to four records each.
        EXPECT_NEAR(VistaGrafico.Taxa, 50 * std::min<int>(4, c.ids.size()), 5);

        // Separar toggles: the first call splits and the second returns to one chart and its
        // Separar text. With one parameter, both calls leave dgUnico.
        Grafico->Separar();
        EXPECT_EQ(Grafico->Disposicao(), c.separado);
        EXPECT_EQ(VistaGrafico.Disposto, c.separado);
        const bool separou = c.separado != TDisposicaoGrafico::dgUnico;
        EXPECT_EQ(VistaGrafico.TextoSeparar,
                  separou ? QStringLiteral("Unir") : QStringLiteral("Separar"));
        EXPECT_EQ(VistaGrafico.ImagemSeparar,
                  separou ? QStringLiteral("unir") : QStringLiteral("separa"));
        Grafico->Separar();
        EXPECT_EQ(VistaGrafico.Disposto, TDisposicaoGrafico::dgUnico);
        EXPECT_EQ(VistaGrafico.TextoSeparar, QStringLiteral("Separar"));
        EXPECT_EQ(VistaGrafico.ImagemSeparar, QStringLiteral("separa"));
    }
}

TEST_F(LogicaGraficoTest, LegendsGetShortTitlesAndAClickShowsTheFullOnes) {
    ASSERT_NO_FATAL_FAILURE(Comunica());
    ASSERT_NO_FATAL_FAILURE(Lendo({1, 2, 3}));
    // The order is 2, 1, 3, so the third series holds the long title as cut by TituloLegenda.
    EXPECT_EQ(VistaGrafico.Series[2].Legenda, QStringLiteral("TEMPERATURA DO LIQUIDO ..."));
    EXPECT_EQ(VistaGrafico.Series[1].Legenda, QString::fromUtf8("rotação"));

    // A click on the single chart lists all three full titles separated by carriage returns. A
    // split chart shows only its own series. The fourth of four charts, empty with three
    // parameters, shows an empty text.
    Grafico->CliqueLegenda(TGraficoParam::chtParam);
    Grafico->CliqueLegenda(TGraficoParam::chtParam2Graf2);
    Grafico->CliqueLegenda(TGraficoParam::chtParam4Graf3);
    Grafico->CliqueLegenda(TGraficoParam::chtParam4Graf4);
    EXPECT_EQ(VistaGrafico.Linhas.mid(VistaGrafico.Linhas.size() - 4),
              (QStringList{QString::fromUtf8("Mensagem Informacao tensão da bateria\rrotação\r"
                                             "TEMPERATURA DO LIQUIDO DE ARREFECIMENTO"),
                           QString::fromUtf8("Mensagem Informacao rotação"),
                           QStringLiteral("Mensagem Informacao TEMPERATURA DO LIQUIDO DE "
                                          "ARREFECIMENTO"),
                           QStringLiteral("Mensagem Informacao ")}));
}

TEST_F(LogicaGraficoTest, DeviceMessagesShowOnTheGraphAndAreAnswered) {
    // A question three seconds into the link whose answer 1 closes it; then a notice.
    ASSERT_NO_FATAL_FAILURE(Comunica(R"([{"apos_ms": 3000, "passos": [{"mensagem": 503,
        "botoes": [1, 2], "respostas": {"1": [{"fecha_mensagem": true}]}}]},
        {"apos_ms": 6000, "passos": [{"mensagem": 504}]}])"));
    ASSERT_NO_FATAL_FAILURE(Lendo({1}));
    // The question has arrived once the view holds a button callback.
    ASSERT_TRUE(RodaAte([&] { return bool(VistaGrafico.Escolha); }, 4000));
    EXPECT_EQ(VistaGrafico.Linhas.last(),
              QString::fromUtf8("PerguntaBotoes Informacao Ligue a ignição [OK|00 01]"));
    // Only the frames sent after the answer are checked.
    const qsizetype antes = Enviados.size();
    VistaGrafico.Escolha(QStringLiteral("00 01"));
    EXPECT_TRUE(Enviados.mid(antes).contains(QStringLiteral("50")));
    EXPECT_TRUE(RodaAte([&] { return VistaGrafico.Linhas.last() == "EscondeStatus"; }, 1000))
        << "the device did not take answer 1";
    EXPECT_TRUE(RodaAte(
        [&] { return VistaGrafico.Linhas.last() == "Informacao Aguarde o motor aquecer"; }, 4000));
    EXPECT_TRUE(Eventos.isEmpty());
    EXPECT_GT(VistaGrafico.Pontos(), 200); // the graph went on meanwhile
}

// The axis stays 0 to 20 until the plot passes 20 s, then follows the newest point with a 20 s
// span.
TEST_F(LogicaGraficoTest, AfterTwentyFiveSecondsTheAxisShowsTheLastTwenty) {
    ASSERT_NO_FATAL_FAILURE(Comunica());
    ASSERT_NO_FATAL_FAILURE(Lendo({1, 2, 3, 4}));
    EXPECT_EQ(VistaGrafico.EixoMin, 0);
    EXPECT_EQ(VistaGrafico.EixoMax, 20);
    Roda(15000);
    EXPECT_EQ(VistaGrafico.EixoMax, 20); // not yet past the first window
    EXPECT_EQ(VistaGrafico.EixoMin, 0);
    // Runs to exactly 25 s after Inicio, whatever time Lendo already took.
    Roda(25000 - (Sim->Agora() - Inicio));
    EXPECT_NEAR(VistaGrafico.EixoMax, 25, 0.05);
    EXPECT_DOUBLE_EQ(VistaGrafico.EixoMin, VistaGrafico.EixoMax - 20);
    EXPECT_DOUBLE_EQ(VistaGrafico.EixoMax, VistaGrafico.Series[3].Pontos.back().x());
    EXPECT_EQ(Grafico->EixoMax(), VistaGrafico.EixoMax);
    EXPECT_EQ(Grafico->EixoMin(), VistaGrafico.EixoMin);
    EXPECT_TRUE(Eventos.isEmpty());
}

// Parar freezes the points and the axis while reading goes on. Iniciar clears the series and plots
// again from time 0.
TEST_F(LogicaGraficoTest, PauseKeepsReadingWithoutPlottingAndStartRestartsAtZero) {
    ASSERT_NO_FATAL_FAILURE(Comunica());
    ASSERT_NO_FATAL_FAILURE(Lendo({1, 2}));
    Roda(22000);
    Grafico->Parar();
    EXPECT_TRUE(Grafico->Pausado());
    EXPECT_EQ(VistaGrafico.BotoesAtivos, BotoesPausado);
    EXPECT_TRUE(VistaGrafico.ZoomPermitido);
    const qsizetype pontos = VistaGrafico.Pontos();
    const double eixo = VistaGrafico.EixoMax;
    const qint64 frames = Sim->FramesContinuo();
    const quint64 valores = Diag->QtdValoresRecebidos();

    Roda(8000); // longer than the silence the watch allows
    EXPECT_EQ(VistaGrafico.Pontos(), pontos);
    EXPECT_EQ(VistaGrafico.EixoMax, eixo);
    // The checks ask for more than 350 frames and 700 values in these eight seconds, with two
    // parameters per frame.
    EXPECT_GT(Sim->FramesContinuo(), frames + 350);        // the device streams on
    EXPECT_GT(Diag->QtdValoresRecebidos(), valores + 700); // and the program takes it in
    // Fifty frames of two records each, still counted while paused.
    EXPECT_NEAR(VistaGrafico.Taxa, 100, 5);
    EXPECT_TRUE(Eventos.isEmpty());

    Grafico->Iniciar();
    EXPECT_FALSE(Grafico->Pausado());
    EXPECT_EQ(VistaGrafico.BotoesAtivos, BotoesLendo);
    EXPECT_FALSE(VistaGrafico.ZoomPermitido);
    EXPECT_EQ(VistaGrafico.Pontos(), 0);
    EXPECT_EQ(VistaGrafico.EixoMin, 0);
    EXPECT_EQ(VistaGrafico.EixoMax, 20);
    Roda(1000);
    ASSERT_GT(VistaGrafico.Pontos(), 40);
    EXPECT_LT(VistaGrafico.Series[1].Pontos.front().x(), 0.05);
    EXPECT_LE(VistaGrafico.Series[1].Pontos.back().x(), 1.0);
    EXPECT_EQ(VistaGrafico.EixoMax, 20);
}

// With keep-alive on, silence ends the graph as Perda after 5 to 7.1 s. Once the device has
// stopped the keep-alive, 20 s of silence bring no event.
TEST_F(LogicaGraficoTest, SilenceIsALossUnlessTheDeviceStoppedTheKeepAlive) {
    const struct {
        const char* caso;
        QByteArray mensagens;
        bool perde;
    } casos[] = {
        {"keep-alive on", "[]", true},
        {"keep-alive stopped", R"([{"apos_ms": 3000, "passos": [{"keepalive": false}]}])", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_NO_FATAL_FAILURE(Comunica(c.mensagens));
        ASSERT_NO_FATAL_FAILURE(Lendo({1}));
        if (!c.perde) {
            ASSERT_TRUE(RodaAte([&] { return Grafico->StopKeepAlive(); }, 5000));
        }
        Roda(1000);
        // The device goes silent from this moment of simulated time.
        Sim->Injecao().SilencioAposMs = Sim->Agora();
        const qint64 silencio = Sim->Agora();
        const bool perdeu = RodaAte([&] { return !Eventos.isEmpty(); }, 20000);
        EXPECT_EQ(perdeu, c.perde);
        if (perdeu) {
            EXPECT_EQ(Eventos, QStringList{Perda});
            EXPECT_GT(Sim->Agora() - silencio, 5000);
            EXPECT_LE(Sim->Agora() - silencio, 7100);
            const qsizetype pontos = VistaGrafico.Pontos();
            Roda(10000); // every timer is off: no second loss, no more points
            EXPECT_EQ(Eventos, QStringList{Perda});
            EXPECT_EQ(VistaGrafico.Pontos(), pontos);
        }
        // Released before the next case opens a new session.
        Grafico.reset();
    }
}

// At 600 s nothing has been dropped. By 660 s the oldest point is 600 to 605 s back, after 9 to 13
// discards reported to the view.
TEST_F(LogicaGraficoTest, OnlyTheLastTenMinutesOfPointsAreKept) {
    ASSERT_NO_FATAL_FAILURE(Comunica());
    ASSERT_NO_FATAL_FAILURE(Lendo({1}));
    // Runs to exactly 600 s after Inicio.
    Roda(600000 - (Sim->Agora() - Inicio));
    EXPECT_EQ(VistaGrafico.Descartes, 0);
    EXPECT_LT(VistaGrafico.Series[0].Pontos.front().x(), 0.1);
    Roda(60000);
    const QList<QPointF>& pontos = VistaGrafico.Series[0].Pontos;
    const double ultimo = pontos.back().x();
    EXPECT_NEAR(ultimo, 660, 0.1);
    // Ten minutes back, and at most a batch's few seconds more.
    EXPECT_LE(pontos.front().x(), ultimo - 600 + 0.1);
    EXPECT_GE(pontos.front().x(), ultimo - 605);
    EXPECT_LE(VistaGrafico.Descartes, 13);
    EXPECT_GT(VistaGrafico.Descartes, 8);
    EXPECT_TRUE(Eventos.isEmpty());

    // Pausing and restarting work on what is kept.
    Grafico->Parar();
    Grafico->Iniciar();
    Roda(1000);
    EXPECT_LT(VistaGrafico.Series[0].Pontos.front().x(), 0.05);
}

// Voltar turns every button off at once and sends one stop. Within 6 s the graph ends with
// FimGrafico and the device leaves continuous mode, with the status Aguarde shown and then hidden.
TEST_F(LogicaGraficoTest, VoltarEndsContinuousReadingAndTheGraph) {
    ASSERT_NO_FATAL_FAILURE(Comunica());
    ASSERT_NO_FATAL_FAILURE(Lendo({1, 2}));
    Roda(3000);
    // Only the stops sent from Voltar on are counted.
    Paradas.clear();
    Grafico->Voltar();
    EXPECT_EQ(VistaGrafico.BotoesAtivos, BotoesNenhum);
    const qint64 voltar = Sim->Agora();
    ASSERT_TRUE(RodaAte([&] { return !Eventos.isEmpty(); }, 6000));
    EXPECT_EQ(Eventos, QStringList{FimGrafico});
    EXPECT_EQ(Paradas.size(), 1);
    EXPECT_FALSE(Sim->EmContinuo());
    EXPECT_LT(Sim->Agora() - voltar, 3500); // the device went quiet: a second or two
    EXPECT_TRUE(VistaGrafico.Linhas.contains(QStringLiteral("Status Aguarde")));
    EXPECT_EQ(VistaGrafico.Linhas.last(), QStringLiteral("EscondeStatus"));
}

// A stop left unanswered is sent again 18 to 18.6 s later. If the device takes the second one, the
// graph ends with FimGrafico; if not, it ends with Perda.
TEST_F(LogicaGraficoTest, VoltarWhileDataKeepsComingSendsTheStopAgainThenGivesUp) {
    const struct {
        const char* caso;
        bool segundaAtendida;
        QString evento;
    } casos[] = {
        {"second stop answered", true, FimGrafico},
        {"device never stops", false, Perda},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_NO_FATAL_FAILURE(Comunica());
        ASSERT_NO_FATAL_FAILURE(Lendo({1}));
        Roda(2000);
        Paradas.clear();
        // Neither the stop nor the clearing of the selection reaches the device: it streams on.
        Sim->Injecao().ComandosSemResposta = {Parada, ComandoTarvik::LimpaPIDS};
        Grafico->Voltar();
        // The first stop has gone unanswered once the reading step is back.
        ASSERT_TRUE(RodaAte([&] { return !Paradas.isEmpty(); }, 1000));
        // Emptying the unanswered set lets the second stop be answered.
        if (c.segundaAtendida)
            Sim->Injecao().ComandosSemResposta.clear();
        ASSERT_TRUE(RodaAte([&] { return !Eventos.isEmpty(); }, 60000));
        EXPECT_EQ(Eventos, QStringList{c.evento});
        // Exactly two stops in either case: no third try.
        ASSERT_EQ(Paradas.size(), 2);
        // The unanswered stop and clearing hold the line for the engine's 10 s and 3 s, then
        // 5 s of data pass.
        EXPECT_GE(Paradas[1] - Paradas[0], 18000);
        EXPECT_LT(Paradas[1] - Paradas[0], 18600);
        Grafico.reset();
    }
}

// With Parada left unanswered before the graph opens, Abre already returns with FimGrafico, the
// status hidden and every button off. Eight seconds later there is still no second event and no
// point.
TEST_F(LogicaGraficoTest, AStartTheDeviceDoesNotAnswerEndsTheGraphAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Comunica());
    Sim->Injecao().ComandosSemResposta.insert(Parada);
    ASSERT_NO_FATAL_FAILURE(Abre({1}));
    EXPECT_EQ(Eventos, QStringList{FimGrafico});
    EXPECT_EQ(VistaGrafico.Linhas.last(), QStringLiteral("EscondeStatus"));
    EXPECT_EQ(VistaGrafico.BotoesAtivos, BotoesNenhum);
    Roda(8000); // no reading, no watch
    EXPECT_EQ(Eventos, QStringList{FimGrafico});
    EXPECT_EQ(VistaGrafico.Pontos(), 0);
}

} // namespace
