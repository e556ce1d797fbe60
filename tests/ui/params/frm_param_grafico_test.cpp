// The graph screen offscreen over a real session on the device simulator in process (its
// timers on the simulator's clock): the charts and their series for one to four parameters,
// the split charts and the sliding time axis on every chart.
#include "params/sessao_grafico_teste.h"
#include "ui/params/frm_param_grafico.h"
#include "ui/params/grafico_parametros.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/overlay.h"

#include <QChart>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QValueAxis>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Each test opens the screen through Abre and keeps it in Tela. TearDown destroys the screen
// before the fixture's own members go away.
class FrmParamGraficoTest : public SessaoGraficoTest {
protected:
    void TearDown() override { Tela.reset(); }

    // The order matters: communication, then the parameter choice, then the screen over that
    // session. Events are recorded before IniciarGraf so none are lost, and the screen counts as
    // running once rdrPausar is enabled. An ASSERT here only returns from Abre, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void Abre(const QList<int>& ids) {
        ASSERT_NO_FATAL_FAILURE(Comunica());
        ASSERT_NO_FATAL_FAILURE(EscolheParametros(ids));
        Tela = std::make_unique<TfrmParamGrafico>(Logica->Ambiente());
        Tela->resize(1366, 768);
        GravaEventos(*Tela);
        Tela->IniciarGraf();
        ASSERT_TRUE(RodaAte([&] { return Botao("rdrPausar")->isEnabled(); }, 3000));
    }
    // Lets the graph run until ms after its start, then repaints.
    void RodaAteSegundos(qint64 ms) {
        // Runs only what is left, measured from Inicio on the simulator clock: if 300 ms have
        // passed, RodaAteSegundos(2000) runs 1700 more.
        Roda(ms - (Sim->Agora() - Inicio));
        // Repaints so the series and axes show every record read so far.
        Tela->Desenha();
    }
    TGraficoParametros* Grafico(const char* nome) const {
        return Tela->findChild<TGraficoParametros*>(QString::fromLatin1(nome));
    }
    QPushButton* Botao(const char* nome) const {
        return Tela->findChild<QPushButton*>(QString::fromLatin1(nome));
    }
    // Names the page of the tbcGrafico stack that is showing: tbiGrafUnico, tbi2Graf or tbi4Graf
    // in these tests.
    QString AbaVisivel() const {
        return Tela->findChild<QStackedWidget*>(QStringLiteral("tbcGrafico"))
            ->currentWidget()
            ->objectName();
    }

    std::unique_ptr<TfrmParamGrafico> Tela;
};

TEST_F(FrmParamGraficoTest, OneParameterHasOneSeriesAndNoSplitButton) {
    ASSERT_NO_FATAL_FAILURE(Abre({1}));
    EXPECT_FALSE(Botao("rdrSeparar")->isVisible());
    EXPECT_FALSE(Botao("rdrIniciar")->isEnabled());
    EXPECT_TRUE(Botao("rdrVoltar")->isEnabled());
    EXPECT_EQ(AbaVisivel(), QStringLiteral("tbiGrafUnico"));
    TGraficoParametros* g = Grafico("chtParam");
    ASSERT_EQ(g->QtdSeries(), 1);
    EXPECT_EQ(g->Serie(0)->name(), QString::fromUtf8("rotação"));
    EXPECT_EQ(g->Serie(0)->pen().color(), QColor::fromRgba(0xFF00FFFF));
    EXPECT_EQ(g->Serie(0)->pen().width(), 1);
    EXPECT_EQ(g->chart()->legend()->alignment(), Qt::AlignTop);

    // At fifty records a second, two seconds give about 100 points. The check asks only for more
    // than 50, which leaves room for the start.
    RodaAteSegundos(2000);
    // One record a frame, fifty frames a second.
    EXPECT_EQ(Tela->findChild<QLabel*>(QStringLiteral("lblTaxa"))->text(),
              QStringLiteral("50 valores/s"));
    EXPECT_GT(g->Serie(0)->count(), 50);
    EXPECT_EQ(g->Serie(0)->at(g->Serie(0)->count() - 1).y(), 800);
    // The value axis holds the value with room around it.
    EXPECT_LT(g->EixoValor()->min(), 800);
    EXPECT_GT(g->EixoValor()->max(), 800);
    // Just running the graph raises no event.
    EXPECT_TRUE(Eventos.isEmpty());
}

TEST_F(FrmParamGraficoTest, TwoParametersSplitIntoTwoStackedCharts) {
    ASSERT_NO_FATAL_FAILURE(Abre({1, 2}));
    QPushButton* separar = Botao("rdrSeparar");
    EXPECT_TRUE(separar->isVisible());
    EXPECT_EQ(separar->text(), QStringLiteral("Separar"));
    // Separar toggles the view: with two parameters it shows the two-chart page and reads Unir,
    // and a second click goes back.
    separar->click();
    EXPECT_EQ(AbaVisivel(), QStringLiteral("tbi2Graf"));
    EXPECT_EQ(separar->text(), QStringLiteral("Unir"));
    TGraficoParametros* cima = Grafico("chtParam2Graf1");
    TGraficoParametros* baixo = Grafico("chtParam2Graf2");
    ASSERT_EQ(cima->QtdSeries(), 1);
    ASSERT_EQ(baixo->QtdSeries(), 1);
    EXPECT_EQ(cima->Serie(0)->name(), QString::fromUtf8("tensão da bateria"));
    EXPECT_EQ(baixo->Serie(0)->pen().color(), QColor::fromRgba(0xFFFF7F50));
    EXPECT_EQ(cima->width(), baixo->width());
    // The lower chart's top is past the middle of the upper one, so the two are stacked rather
    // than side by side. Their heights match within one pixel.
    EXPECT_GT(baixo->y(), cima->y() + cima->height() / 2);
    EXPECT_NEAR(cima->height(), baixo->height(), 1);

    RodaAteSegundos(1000);
    EXPECT_EQ(baixo->Serie(0)->at(baixo->Serie(0)->count() - 1).y(), 800);
    separar->click();
    EXPECT_EQ(AbaVisivel(), QStringLiteral("tbiGrafUnico"));
    EXPECT_EQ(separar->text(), QStringLiteral("Separar"));
}

TEST_F(FrmParamGraficoTest, ALegendClickShowsTheFullTitlesOfThatChart) {
    ASSERT_NO_FATAL_FAILURE(Abre({1, 3}));
    DefineHospedeOverlays(Tela.get());
    Botao("rdrSeparar")->click();
    TGraficoParametros* g = Grafico("chtParam2Graf2");
    // The series name is cut with an ellipsis. Only a click on the legend shows the full title, in
    // the message form.
    EXPECT_EQ(g->Serie(0)->name(), QStringLiteral("TEMPERATURA DO LIQUIDO ..."));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->rect().center());
    EXPECT_FALSE(ControllerMensagemVisivel()); // the plot area is no legend

    // Maps the legend's centre from scene to view coordinates so the click lands on the legend.
    const QPoint legenda = g->mapFromScene(g->chart()->legend()->sceneBoundingRect().center());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, legenda);
    ASSERT_TRUE(ControllerMensagemVisivel());
    EXPECT_EQ(FormMensagem().findChild<QLabel*>(QStringLiteral("lblMensagem"))->text(),
              QStringLiteral("TEMPERATURA DO LIQUIDO DE ARREFECIMENTO"));
    ControllerHideMensagens();
    // Clears the overlay host, which points at a screen that TearDown destroys.
    DefineHospedeOverlays(nullptr);
}

TEST_F(FrmParamGraficoTest, AfterTwentyFiveSecondsEveryChartShowsFiveToTwentyFive) {
    const struct {
        QList<int> ids;
        int visiveis; // charts of the grid shown
    } casos[] = {{{1, 2, 3}, 3}, {{1, 2, 3, 4}, 4}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ids.size());
        ASSERT_NO_FATAL_FAILURE(Abre(c.ids));
        ASSERT_EQ(Grafico("chtParam")->QtdSeries(), c.ids.size());
        Botao("rdrSeparar")->click();
        EXPECT_EQ(AbaVisivel(), QStringLiteral("tbi4Graf"));
        for (int i = 0; i < 4; ++i) {
            TGraficoParametros* g =
                Grafico(qPrintable(QStringLiteral("chtParam4Graf%1").arg(i + 1)));
            EXPECT_EQ(g->isVisible(), i < c.visiveis) << i;
            EXPECT_EQ(g->QtdSeries(), i < c.visiveis ? 1 : 0) << i;
        }
        RodaAteSegundos(25000);
        TGraficoParametros* primeiro = Grafico("chtParam4Graf1");
        // The grid has two columns, so each chart is at most half the page width minus 4 pixels.
        EXPECT_LE(primeiro->width(),
                  Tela->findChild<QWidget*>(QStringLiteral("tbi4Graf"))->width() / 2 - 4);
        for (int i = 0; i < c.visiveis; ++i) {
            TGraficoParametros* g =
                Grafico(qPrintable(QStringLiteral("chtParam4Graf%1").arg(i + 1)));
            // The time axis is a 20 s window ending at the newest time, so at 25 s it spans 5 to
            // 25. The 0.05 s tolerance covers a couple of 20 ms frames.
            EXPECT_NEAR(g->EixoTempo()->max(), 25, 0.05) << i;
            EXPECT_DOUBLE_EQ(g->EixoTempo()->min(), g->EixoTempo()->max() - 20) << i;
        }
        // The single chart follows as soon as it shows again.
        Botao("rdrSeparar")->click();
        EXPECT_NEAR(Grafico("chtParam")->EixoTempo()->max(), 25, 0.05);
        EXPECT_DOUBLE_EQ(Grafico("chtParam")->EixoTempo()->min(),
                         Grafico("chtParam")->EixoTempo()->max() - 20);
        // Reset inside the loop, so the next case's Abre builds a new screen.
        Tela.reset();
    }
}

TEST_F(FrmParamGraficoTest, PauseAllowsZoomAndStartEmptiesTheCharts) {
    ASSERT_NO_FATAL_FAILURE(Abre({1, 2}));
    RodaAteSegundos(3000);
    TGraficoParametros* g = Grafico("chtParam");
    const int pontos = g->Serie(0)->count();
    ASSERT_GT(pontos, 100);
    // Pausing freezes the series, whose count stays the same over two more seconds, and turns on
    // rectangle zoom.
    Botao("rdrPausar")->click();
    EXPECT_TRUE(Botao("rdrIniciar")->isEnabled());
    EXPECT_FALSE(Botao("rdrPausar")->isEnabled());
    EXPECT_EQ(g->rubberBand(), QChartView::RectangleRubberBand);
    RodaAteSegundos(5000);
    EXPECT_EQ(g->Serie(0)->count(), pontos);

    // Iniciar empties every series and resets the time axis to 0..20. Recording restarts at zero:
    // one second later there are more than 40 points, and the first lies near x = 0.
    Botao("rdrIniciar")->click();
    Tela->Desenha();
    EXPECT_EQ(g->rubberBand(), QChartView::NoRubberBand);
    EXPECT_EQ(g->Serie(0)->count(), 0);
    EXPECT_EQ(g->Serie(1)->count(), 0);
    EXPECT_EQ(g->EixoTempo()->min(), 0);
    EXPECT_EQ(g->EixoTempo()->max(), 20);
    Roda(1000);
    Tela->Desenha();
    EXPECT_GT(g->Serie(1)->count(), 40);
    EXPECT_LT(g->Serie(1)->at(0).x(), 0.05);
}

TEST_F(FrmParamGraficoTest, VoltarRaisesTheEndOfTheGraph) {
    ASSERT_NO_FATAL_FAILURE(Abre({1}));
    Roda(1000);
    Botao("rdrVoltar")->click();
    EXPECT_FALSE(Botao("rdrVoltar")->isEnabled());
    // The end event arrives later, so the clock runs until something is recorded. The check then
    // requires exactly one FimGrafico.
    ASSERT_TRUE(RodaAte([&] { return !Eventos.isEmpty(); }, 5000));
    EXPECT_EQ(Eventos, QStringList{FimGrafico});
}

} // namespace
