// The live parameter screen's logic on the hub and the device simulator in process, its timers
// on the simulator's clock: pages both ways and the lists, the way to the graph and back and
// its refusals, the silence watch and its banner, "Finalizar" against a device that keeps
// streaming, and the recording read back from its file.
#include "params/logica_param_valores.h"
#include "sessao_grafico_teste.h"
#include "support/temp_base.h"
#include "vista_param_valores_gravada.h"

#include <QTemporaryDir>

using namespace travenix;
using namespace travenix::teste;

namespace {

const QString Fechou = QStringLiteral("Close");
// One tile per page: 100 of buttons beside a 298 x 198 grid.
const QSizeF TelaPequena(400, 200);
constexpr std::array<bool, 3> Lendo{true, true, false};

class LogicaParamValoresTest : public SessaoGraficoTest {
protected:
    void TearDown() override {
        Tela.reset();
        View.reset();
    }

    // These parameters ticked on the tab (known numeric ones, as the device sends them).
    void Marca(const QList<int>& ids) {
        Diag->ResetParamVisible();
        const auto marca = [&](const auto& lista) {
            for (const auto& p : lista)
                p->SetSelecionado(ids.contains(static_cast<int>(p->ID())));
        };
        marca(Diag->ParametrosSVG());
        marca(Diag->ParametrosCVG());
        for (int id : ids)
            Diag->GetParam(static_cast<quint32>(id))->SetFormato(0x82);
    }
    void Abre(const QList<int>& ids, QSizeF tela = TelaPequena) {
        Tela.reset();
        ASSERT_NO_FATAL_FAILURE(Marca(ids));
        Eventos.clear();
        View = std::make_unique<TVistaParamValoresGravada>(Logica->Ambiente(), tela);
        Tela = std::make_unique<TLogicaParamValores>(Logica->Ambiente(), *View,
                                                     Pasta.path() + QStringLiteral("/"));
        Tela->SetEvent_Close([this] { Eventos.append(Fechou); });
        Tela->SetEvent_PerdaComunicacao([this] { Eventos.append(Perda); });
        ASSERT_TRUE(Tela->IniciarParam());
    }
    // Open and reading: the buttons enabled and values coming to the tiles.
    void Le(const QList<int>& ids, QSizeF tela = TelaPequena) {
        ASSERT_NO_FATAL_FAILURE(Abre(ids, tela));
        ASSERT_TRUE(RodaAte([&] { return View->BotoesEstado[0]; }, 3000));
        ASSERT_NO_FATAL_FAILURE(AtualizaDeNovo());
    }
    void AtualizaDeNovo() {
        const int antes = View->Atualizacoes;
        ASSERT_TRUE(RodaAte([&] { return View->Atualizacoes > antes + 10; }, 2000));
    }
    // Marked for the graph on the tiles (numeric, as the device sends them).
    void MarcaGrafico(const QList<int>& ids) {
        for (int id : ids) {
            Diag->GetParam(static_cast<quint32>(id))->SetFormato(0x82);
            Diag->GetParam(static_cast<quint32>(id))->SetGraficoSelecionado(true);
        }
    }
    float Valor(int id) const { return HexaToSingle(Diag->GetParam(id)->Value()); }

    QTemporaryDir Pasta;
    std::unique_ptr<TVistaParamValoresGravada> View;
    std::unique_ptr<TLogicaParamValores> Tela;
};

TEST_F(LogicaParamValoresTest, PagesTurnBothWaysEachReadAfreshAndTheListsSwitch) {
    ASSERT_NO_FATAL_FAILURE(Comunica());
    ASSERT_NO_FATAL_FAILURE(Le({1, 3, 4}));
    EXPECT_EQ(Tela->LarguraTab(), 298);
    EXPECT_EQ(Tela->AlturaTab(), 198);
    ASSERT_EQ(View->QtdPaginas(), 3);
    EXPECT_EQ(View->BotoesEstado, Lendo); // one list ticked: no list buttons
    EXPECT_EQ(View->IDsPagina(), TArrayInteiro{1});
    EXPECT_EQ(Valor(1), 800);
    EXPECT_TRUE(Diag->GetParam(4)->Value().isEmpty()); // not on the page: not read

    const struct {
        void (TLogicaParamValores::*acao)();
        int pagina;
        int id;
        float valor;
    } passos[] = {
        {&TLogicaParamValores::Proximo, 1, 3, 90},  {&TLogicaParamValores::Proximo, 2, 4, 35},
        {&TLogicaParamValores::Proximo, 0, 1, 800}, {&TLogicaParamValores::Anterior, 2, 4, 35},
        {&TLogicaParamValores::Anterior, 1, 3, 90},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.pagina);
        Enviados.clear();
        (Tela.get()->*p.acao)();
        EXPECT_EQ(View->PaginaAtual(), p.pagina);
        EXPECT_EQ(View->IDsPagina(), TArrayInteiro{p.id});
        // Paused: the stream stopped and its parameters cleared before the page turned.
        ASSERT_GE(Enviados.size(), 2);
        EXPECT_EQ(Enviados.mid(0, 2),
                  (QStringList{Codigo(Parada), Codigo(ComandoTarvik::LimpaPIDS)}));
        EXPECT_EQ(View->Linhas.last(), QStringLiteral("EscondeStatus"));
        ASSERT_NO_FATAL_FAILURE(AtualizaDeNovo());
        EXPECT_FALSE(Tela->Pausado());
        EXPECT_EQ(Valor(p.id), p.valor);
    }

    // Both lists ticked: the graph-limit page (one tile) comes first and the list buttons show.
    ASSERT_NO_FATAL_FAILURE(Le({1, 2, 3}));
    EXPECT_EQ(View->BotoesEstado, (std::array<bool, 3>{true, false, true}));
    EXPECT_TRUE(View->Grade->VisualGraph());
    EXPECT_EQ(View->IDsPagina(), TArrayInteiro{2});
    Tela->VisualGraph(false);
    EXPECT_EQ(View->IDsPagina(), TArrayInteiro{1});
    ASSERT_NO_FATAL_FAILURE(AtualizaDeNovo());
    Tela->VisualGraph(true);
    EXPECT_EQ(View->IDsPagina(), TArrayInteiro{2});
    ASSERT_NO_FATAL_FAILURE(AtualizaDeNovo());
    EXPECT_EQ(Valor(2), 12.5f);

    // A single page hides the page buttons.
    ASSERT_NO_FATAL_FAILURE(Le({1, 3}, QSizeF(1200, 800)));
    EXPECT_EQ(View->QtdPaginas(), 1);
    EXPECT_EQ(View->BotoesEstado, (std::array<bool, 3>{true, false, false}));
    Tela->Proximo();
    EXPECT_EQ(View->PaginaAtual(), 0);
    EXPECT_TRUE(Eventos.isEmpty());
}

TEST_F(LogicaParamValoresTest, TheGraphTakesOneToFourParametersAndComesBackToReading) {
    Executa(QStringLiteral("INSERT INTO PARAMETROS VALUES (5, 'carga', 'CRG', NULL);"
                           "INSERT INTO PARAMETROS_POR_GRUPO VALUES (5, 5, 'NOR', 4);"));
    ASSERT_NO_FATAL_FAILURE(Comunica());
    ASSERT_NO_FATAL_FAILURE(Le({1, 3}));

    Tela->Grafico(); // none marked
    EXPECT_EQ(View->Linhas.last(), QStringLiteral("Aviso Atencao NenhumParamSelecionadoGraf"));

    MarcaGrafico({1, 2, 3, 4, 5});
    Tela->Grafico(); // five
    EXPECT_EQ(View->Linhas.last(), QStringLiteral("Pergunta Atencao LimiteGrafSelecionado"));
    ASSERT_TRUE(View->AoConfirmar);
    View->AoConfirmar();
    EXPECT_EQ(Diag->GetQtdParamGrafSelecionados(), 0);
    Roda(500);
    EXPECT_EQ(View->GraficosAbertos, 0);

    MarcaGrafico({3});
    Paradas.clear();
    Tela->Grafico();
    EXPECT_FALSE(View->BotoesEstado[0]);
    ASSERT_TRUE(RodaAte([&] { return View->GraficosAbertos == 1; }, 5000));
    // The screen's reading ended, then the graph's start stopped the idle stream once more.
    EXPECT_EQ(Paradas.size(), 2);
    ASSERT_TRUE(RodaAte([&] { return View->VistaGrafico->Pontos() > 20; }, 3000));
    EXPECT_EQ(View->Grafico->ListaParamGraf(), TArrayInteiro{3});
    EXPECT_EQ(View->VistaGrafico->Series[0].Pontos.back().y(), 90);

    const int antes = View->Atualizacoes;
    View->Grafico->Voltar();
    ASSERT_TRUE(RodaAte([&] { return !View->Grafico && View->Atualizacoes > antes + 10; }, 6000));
    EXPECT_EQ(View->IDsPagina(), TArrayInteiro{1});
    EXPECT_TRUE(View->BotoesEstado[0]);
    // The screen's own device hooks are back: its messages reach it again.
    EXPECT_TRUE(Eventos.isEmpty());

    // The graph losing its link ends the screen with it.
    Tela->Grafico();
    ASSERT_TRUE(RodaAte(
        [&] {
            return View->GraficosAbertos == 2 && View->Grafico && View->VistaGrafico->Pontos() > 5;
        },
        5000));
    Sim->Injecao().SilencioAposMs = Sim->Agora();
    ASSERT_TRUE(RodaAte([&] { return !Eventos.isEmpty(); }, 10000));
    EXPECT_EQ(Eventos, QStringList{Perda});
    EXPECT_FALSE(View->Grafico);
    Roda(8000);
    EXPECT_EQ(Eventos, QStringList{Perda});
}

TEST_F(LogicaParamValoresTest, SilenceIsALossAtSixSecondsUnlessTheKeepAliveIsStopped) {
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
        ASSERT_NO_FATAL_FAILURE(Le({1}));
        if (!c.perde) {
            ASSERT_TRUE(RodaAte([&] { return Tela->StopKeepAlive(); }, 5000));
        }
        Roda(500);
        Sim->Injecao().SilencioAposMs = Sim->Agora();
        const qint64 silencio = Sim->Agora();
        const bool perdeu = RodaAte([&] { return !Eventos.isEmpty(); }, 20000);
        EXPECT_EQ(perdeu, c.perde);
        if (perdeu) {
            EXPECT_EQ(Eventos, QStringList{Perda});
            EXPECT_GE(Sim->Agora() - silencio, 6000);
            EXPECT_LE(Sim->Agora() - silencio, 7100);
            const int atualizacoes = View->Atualizacoes;
            Roda(10000); // every timer is off
            EXPECT_EQ(Eventos, QStringList{Perda});
            EXPECT_EQ(View->Atualizacoes, atualizacoes);
        } else {
            EXPECT_LE(Diag->Tarvik().TempoUltComando(), 6); // the counter starts over
        }
        Tela.reset();
    }
}

TEST_F(LogicaParamValoresTest, TheWaitBannerShowsWhileValuesStopAndClosesWhenTheyComeBack) {
    ASSERT_NO_FATAL_FAILURE(Comunica(R"([{"apos_ms": 3000, "passos": [{"keepalive": false}]}])"));
    ASSERT_NO_FATAL_FAILURE(Le({1}));
    ASSERT_TRUE(RodaAte([&] { return Tela->StopKeepAlive(); }, 5000));
    Roda(500);
    View->Linhas.clear();
    Sim->Injecao().SilencioAposMs = Sim->Agora();
    Roda(4900);
    EXPECT_FALSE(View->Linhas.contains(QStringLiteral("Status Aguarde")));
    Roda(1200);
    ASSERT_TRUE(View->Linhas.contains(QStringLiteral("Status Aguarde")));
    EXPECT_EQ(View->Linhas.last(), QStringLiteral("Status Aguarde"));

    Sim->Injecao().SilencioAposMs = -1;
    const int antes = View->Atualizacoes;
    ASSERT_TRUE(RodaAte([&] { return View->Linhas.last() == "EscondeStatus"; }, 3000));
    EXPECT_GT(View->Atualizacoes, antes);
    const qsizetype linhas = View->Linhas.size();
    Roda(3000); // shown once, closed once
    EXPECT_EQ(View->Linhas.size(), linhas);
    EXPECT_TRUE(Eventos.isEmpty());
}

TEST_F(LogicaParamValoresTest, FinalizarEndsReadingAndWaitsBoundedForAStreamingDevice) {
    const struct {
        const char* caso;
        QSet<quint8> semResposta;
        bool reabre; // the second stop is answered
        QString evento;
        int paradas;
    } casos[] = {
        {"device stops", {}, false, Fechou, 1},
        {"second stop answered", {Parada, ComandoTarvik::LimpaPIDS}, true, Fechou, 2},
        {"device never stops", {Parada, ComandoTarvik::LimpaPIDS}, false, Perda, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_NO_FATAL_FAILURE(Comunica());
        ASSERT_NO_FATAL_FAILURE(Le({1}));
        MarcaGrafico({1});
        Paradas.clear();
        Sim->Injecao().ComandosSemResposta = c.semResposta;
        Tela->Finalizar();
        EXPECT_FALSE(View->BotoesEstado[0]);
        ASSERT_TRUE(RodaAte([&] { return !Paradas.isEmpty(); }, 1000));
        if (c.reabre)
            Sim->Injecao().ComandosSemResposta.clear();
        ASSERT_TRUE(RodaAte([&] { return !Eventos.isEmpty(); }, 60000));
        EXPECT_EQ(Eventos, QStringList{c.evento});
        EXPECT_EQ(Paradas.size(), c.paradas);
        EXPECT_EQ(Diag->GetQtdParamGrafSelecionados(), 0);
        if (c.paradas == 2) {
            // The unanswered stop and clearing hold the line for the engine's 10 s and 3 s,
            // then 5 s of data pass.
            EXPECT_GE(Paradas[1] - Paradas[0], 18000);
            EXPECT_LT(Paradas[1] - Paradas[0], 18600);
        } else {
            EXPECT_FALSE(Sim->EmContinuo());
        }
        Tela.reset();
    }
}

TEST_F(LogicaParamValoresTest, RecordingKeepsEveryValueOfThePageAndTheGraphAndExports) {
    ASSERT_NO_FATAL_FAILURE(Comunica());
    ASSERT_NO_FATAL_FAILURE(Le({1, 3}));
    EXPECT_FALSE(View->Exportavel);
    Tela->Gravar();
    ASSERT_TRUE(Tela->Gravando());
    EXPECT_EQ(View->OQue, QStringLiteral("Gravando a página 1 de 2"));
    EXPECT_TRUE(Tela->ArquivoGravacao().startsWith(Pasta.path() + QStringLiteral("/Parametros_")));
    const quint64 antes = Diag->QtdValoresRecebidos();
    Roda(1000);
    Tela->Proximo();
    EXPECT_EQ(View->OQue, QStringLiteral("Gravando a página 2 de 2"));
    Roda(1000);
    MarcaGrafico({3});
    Tela->Grafico();
    ASSERT_TRUE(RodaAte([&] { return View->Grafico && View->VistaGrafico->Pontos() > 40; }, 5000));
    EXPECT_EQ(View->OQue, QStringLiteral("Gravando o gráfico"));
    View->Grafico->Voltar();
    ASSERT_TRUE(RodaAte([&] { return !View->Grafico; }, 6000));
    Roda(500); // the page's values again, some not yet written out
    Tela->Gravar();
    EXPECT_FALSE(Tela->Gravando());
    EXPECT_TRUE(View->Exportavel);
    EXPECT_TRUE(View->OQue.isEmpty());
    const quint64 recebidos = Diag->QtdValoresRecebidos() - antes;
    // Stopped: the file is complete at once (header, lines, the last line's end).
    EXPECT_EQ(static_cast<quint64>(LeBytes(Tela->ArquivoGravacao()).count("\r\n")), recebidos + 1);
    Roda(1000); // no longer recorded

    View->Destino = Pasta.path() + QStringLiteral("/exportado.csv");
    Tela->Exportar();
    EXPECT_EQ(View->Sugestao, QFileInfo(Tela->ArquivoGravacao()).fileName());
    const QStringList linhas =
        QString::fromUtf8(LeBytes(View->Destino).mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_GT(linhas.size(), 100);
    EXPECT_EQ(linhas.first(), QStringLiteral("Tempo (s);Parâmetro;Valor;Unidade"));
    QMap<QString, int> porParametro;
    double anterior = 0;
    for (const QString& linha : linhas.mid(1, linhas.size() - 2)) {
        const QStringList campos = linha.split(u';');
        ASSERT_EQ(campos.size(), 4) << linha.toStdString();
        ++porParametro[campos[1] + u'=' + campos[2]];
        const double t = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(campos[0]);
        EXPECT_GE(t, anterior);
        anterior = t;
    }
    // Every value received while recording, the page's and then the graph's, and no other.
    EXPECT_EQ(static_cast<quint64>(linhas.size() - 2), recebidos);
    EXPECT_EQ(porParametro.keys(),
              (QStringList{QStringLiteral("TEMPERATURA DO LIQUIDO DE ARREFECIMENTO=90"),
                           QString::fromUtf8("rotação=800")}));
    EXPECT_TRUE(Eventos.isEmpty());
}

} // namespace
