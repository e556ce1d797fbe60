/*
 * Builds the live graph screen: a column of buttons beside a stacked widget that holds three chart
 * layouts (one chart, two stacked, four in a 2×2 grid). TLogicaGrafico (FLogica) drives the screen
 * through the TVistaGrafico overrides below. It creates series, appends points to FPontos for up
 * to four parameters, drops old points and moves the time axis. Each of those only schedules a
 * repaint on the single-shot tmrDesenha, and Desenha then hands FPontos and the axis bounds to the
 * charts of the current layout. Button and legend clicks go back to FLogica, and each resize
 * switches between the landscape column and the portrait row.
 */
#include "ui/params/frm_param_grafico.h"

#include "context/program_context.h"
#include "i18n/dicionario.h"
#include "i18n/formata_texto.h"
#include "ui/images/dm_images.h"
#include "ui/params/grafico_parametros.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace travenix {

namespace {

// Ten repaints a second follow the data closely enough and leave the chart's geometry work
// independent of how fast values arrive.
constexpr int IntervaloDesenhoMs = 100;
// These sizes are in unscaled units; each goes through a TEscala (e(...)) before it reaches a
// widget or the stylesheet.
constexpr double LarguraBotoes = 96;
constexpr double AlturaBotao = 44;
constexpr double FonteBotao = 14;
constexpr double FonteTaxa = 12;
constexpr double Margem = 6;
// Half the width minus 4 for each chart of the grid.
constexpr int EspacoGrade = 8;

// Pages are appended in call order, so the stack holds the single, two- and four-chart pages in
// that order; the name becomes the objectName.
QWidget* CriaAba(const QString& nome, QStackedWidget* pai) {
    auto* aba = new QWidget(pai);
    aba->setObjectName(nome);
    pai->addWidget(aba);
    return aba;
}

} // namespace

// FLogica is given this screen as its view before any widget below exists; the view methods
// dereference those widget pointers, so they can only work once this constructor has run.
TfrmParamGrafico::TfrmParamGrafico(const TAmbienteDiagnostico& AAmbiente, QWidget* parent)
    : QWidget(parent), FLogica(AAmbiente, *this) {
    setObjectName(QStringLiteral("frmParamGrafico"));
    setAttribute(Qt::WA_StyledBackground);
    // Single-shot and only started when idle (see AgendaDesenho), so a burst of points yields one
    // repaint 100 ms after the first of them, not one per point.
    tmrDesenha.setSingleShot(true);
    tmrDesenha.setInterval(IntervaloDesenhoMs);
    connect(&tmrDesenha, &QTimer::timeout, this, &TfrmParamGrafico::Desenha);
    layPrincipal = new QBoxLayout(QBoxLayout::LeftToRight, this);
    CriaBotoes();
    CriaGraficos();
    // AplicaEscala must come before BotaoSeparar: the latter reads rdrSeparar's icon size, which
    // AplicaEscala sets, to render the icon at that size.
    AplicaEscala();
    BotaoSeparar(QStringLiteral("Separar"), QStringLiteral("separa"));
}

// Stops the logic even when the screen is destroyed without having been closed.
TfrmParamGrafico::~TfrmParamGrafico() {
    FLogica.Fecha();
}

void TfrmParamGrafico::CriaBotoes() {
    retBotoesGrafico = new QWidget(this);
    retBotoesGrafico->setObjectName(QStringLiteral("retBotoesGrafico"));
    rdrVoltar = CriaBotao(QStringLiteral("rdrVoltar"), QStringLiteral("Voltar"), retBotoesGrafico);
    rdrPausar = CriaBotao(QStringLiteral("rdrPausar"), QStringLiteral("Parar"), retBotoesGrafico);
    rdrIniciar =
        CriaBotao(QStringLiteral("rdrIniciar"), QStringLiteral("Iniciar"), retBotoesGrafico);
    rdrSeparar =
        CriaBotao(QStringLiteral("rdrSeparar"), QStringLiteral("Separar"), retBotoesGrafico);
    lblGravacao = new QLabel(retBotoesGrafico);
    lblGravacao->setObjectName(QStringLiteral("lblGravacao"));
    lblGravacao->setAlignment(Qt::AlignCenter);
    lblGravacao->setWordWrap(true);
    // Stays hidden until SetGravacao receives non-empty text.
    lblGravacao->hide();
    lblTaxa = new QLabel(retBotoesGrafico);
    lblTaxa->setObjectName(QStringLiteral("lblTaxa"));
    lblTaxa->setAlignment(Qt::AlignCenter);
    lblTaxa->setWordWrap(true);
    layBotoes = new QBoxLayout(QBoxLayout::TopToBottom, retBotoesGrafico);
    layBotoes->setContentsMargins(0, 0, 0, 0);
    // The stretch shares a portrait screen's row; in the column the buttons keep their height.
    for (QPushButton* botao : {rdrVoltar, rdrPausar, rdrIniciar, rdrSeparar})
        layBotoes->addWidget(botao, 1);
    // The stretch pushes the recording and rate labels to the far end of the column or row.
    layBotoes->addStretch(1);
    layBotoes->addWidget(lblGravacao);
    layBotoes->addWidget(lblTaxa);
    layPrincipal->addWidget(retBotoesGrafico);

    // The buttons only forward; whether each is enabled is decided by FLogica through Botoes.
    connect(rdrVoltar, &QPushButton::clicked, this, [this] { FLogica.Voltar(); });
    connect(rdrPausar, &QPushButton::clicked, this, [this] { FLogica.Parar(); });
    connect(rdrIniciar, &QPushButton::clicked, this, [this] { FLogica.Iniciar(); });
    connect(rdrSeparar, &QPushButton::clicked, this, [this] { FLogica.Separar(); });
}

void TfrmParamGrafico::CriaGraficos() {
    // No tab headers: the single chart and the split ones replace each other.
    tbcGrafico = new QStackedWidget(this);
    tbcGrafico->setObjectName(QStringLiteral("tbcGrafico"));
    tbiGrafUnico = CriaAba(QStringLiteral("tbiGrafUnico"), tbcGrafico);
    tbi2Graf = CriaAba(QStringLiteral("tbi2Graf"), tbcGrafico);
    tbi4Graf = CriaAba(QStringLiteral("tbi4Graf"), tbcGrafico);
    layPrincipal->addWidget(tbcGrafico, 1);

    // Ties a chart's legend click to FLogica with the TGraficoParam that names it, and returns the
    // chart so it can be stored inline.
    const auto liga = [this](TGraficoParametros* grafico, TGraficoParam qual) {
        connect(grafico, &TGraficoParametros::LegendaClicada, this,
                [this, qual] { FLogica.CliqueLegenda(qual); });
        return grafico;
    };
    chtParam = liga(new TGraficoParametros(QStringLiteral("chtParam"), tbiGrafUnico),
                    TGraficoParam::chtParam);
    auto* unico = new QVBoxLayout(tbiGrafUnico);
    unico->setContentsMargins(0, 0, 0, 0);
    unico->addWidget(chtParam);

    grid2Graf = new QGridLayout(tbi2Graf);
    grid2Graf->setObjectName(QStringLiteral("grid2Graf"));
    grid2Graf->setContentsMargins(0, 0, 0, 0);
    grid2Graf->setSpacing(EspacoGrade);
    for (int i = 0; i < 2; ++i) {
        // The enum value is chtParam2Graf1 + i, so TGraficoParam must keep the two-chart values
        // (and the four-chart ones below) consecutive.
        chtParam2Graf[static_cast<size_t>(i)] =
            liga(new TGraficoParametros(QStringLiteral("chtParam2Graf%1").arg(i + 1), tbi2Graf),
                 static_cast<TGraficoParam>(static_cast<int>(TGraficoParam::chtParam2Graf1) + i));
        grid2Graf->addWidget(chtParam2Graf[static_cast<size_t>(i)], i, 0);
    }

    grid4Graf = new QGridLayout(tbi4Graf);
    grid4Graf->setObjectName(QStringLiteral("grid4Graf"));
    grid4Graf->setContentsMargins(0, 0, 0, 0);
    grid4Graf->setSpacing(EspacoGrade);
    for (int i = 0; i < 4; ++i) {
        TGraficoParametros* g =
            liga(new TGraficoParametros(QStringLiteral("chtParam4Graf%1").arg(i + 1), tbi4Graf),
                 static_cast<TGraficoParam>(static_cast<int>(TGraficoParam::chtParam4Graf1) + i));
        // The fourth chart hides with three parameters; the others keep their quarter.
        QSizePolicy politica = g->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        g->setSizePolicy(politica);
        chtParam4Graf[static_cast<size_t>(i)] = g;
        // i / 2 and i % 2 fill the grid row by row: 0 → (0,0), 1 → (0,1), 2 → (1,0), 3 → (1,1).
        grid4Graf->addWidget(g, i / 2, i % 2);
    }
    // Equal stretch on every row and column gives each chart an equal share: two rows of one
    // column in grid2Graf, a 2×2 in grid4Graf.
    for (QGridLayout* grade : {grid2Graf, grid4Graf}) {
        for (int linha = 0; linha < grade->rowCount(); ++linha)
            grade->setRowStretch(linha, 1);
        for (int coluna = 0; coluna < grade->columnCount(); ++coluna)
            grade->setColumnStretch(coluna, 1);
    }
}

// ---- layout --------------------------------------------------------------------------------

void TfrmParamGrafico::AplicaEscala() {
    const TEscala e(Contexto().FatorEscala);
    // The first arg fills %1–%3 with the colours; %4 is e(6), used both as radius and as padding,
    // and min-height is the button height minus that padding top and bottom, so a button's total
    // height comes to e(AlturaBotao).
    setStyleSheet(
        QStringLiteral(
            "#frmParamGrafico { background: rgb(4, 18, 31); }"
            "#retBotoesGrafico QPushButton { color: %1; background: qlineargradient(x1:0, "
            "y1:0, x2:0, y2:1, stop:0 %2, stop:1 %3); border: none; border-radius: %4px; "
            "font-size: %5px; font-weight: bold; padding: %4px; min-height: %6px; }"
            "#retBotoesGrafico QPushButton:disabled { background: %7; color: #B0B0B0; }")
            .arg(CorCss(Tema::CorTextoClaro), CorCss(Tema::CorDestaque), CorCss(Tema::CorPrimaria))
            .arg(e(6))
            .arg(e(FonteBotao))
            .arg(e(AlturaBotao) - 2 * e(6))
            .arg(CorCss(Tema::CorBarra)));
    e.AplicaEstiloTexto(lblTaxa, Tema::CorTextoClaro, FonteTaxa);
    e.AplicaEstiloTexto(lblGravacao, Tema::CorAlarme, FonteTaxa, true);
    layPrincipal->setContentsMargins(e(Margem), e(Margem), e(Margem), e(Margem));
    layPrincipal->setSpacing(e(Margem));
    layBotoes->setSpacing(e(Margem));
    rdrSeparar->setIconSize(QSize(e(22), e(22)));
    // The charts take the same scale as the rest of the screen.
    chtParam->AplicaEscala(e);
    for (TGraficoParametros* g : chtParam2Graf)
        g->AplicaEscala(e);
    for (TGraficoParametros* g : chtParam4Graf)
        g->AplicaEscala(e);
}

void TfrmParamGrafico::resizeEvent(QResizeEvent*) {
    Posiciona();
}

// The buttons stand in a column beside the charts; on a portrait screen, in a row below them.
void TfrmParamGrafico::Posiciona() {
    const TEscala e(Contexto().FatorEscala);
    // Portrait only when height exceeds width; a square screen is laid out as landscape.
    const bool retrato = height() > width();
    // The button column is the first item of layPrincipal, so BottomToTop puts it under the
    // charts.
    layPrincipal->setDirection(retrato ? QBoxLayout::BottomToTop : QBoxLayout::LeftToRight);
    layBotoes->setDirection(retrato ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (retrato) {
        // Setting the maximum as a fixed width and then a zero minimum undoes the fixed width from
        // landscape, so the row may take the full width; the else branch does the same for height.
        retBotoesGrafico->setFixedWidth(QWIDGETSIZE_MAX);
        retBotoesGrafico->setMinimumWidth(0);
        retBotoesGrafico->setFixedHeight(e(AlturaBotao));
    } else {
        retBotoesGrafico->setFixedHeight(QWIDGETSIZE_MAX);
        retBotoesGrafico->setMinimumHeight(0);
        retBotoesGrafico->setFixedWidth(e(LarguraBotoes));
    }
}

// Stops the logic and drops any pending repaint, so Desenha does not fire after closing.
void TfrmParamGrafico::closeEvent(QCloseEvent* evento) {
    FLogica.Fecha();
    tmrDesenha.stop();
    QWidget::closeEvent(evento);
}

// ---- the graph -----------------------------------------------------------------------------

void TfrmParamGrafico::IniciarGraf() {
    // Shown first, then the logic starts the graph.
    show();
    FLogica.IniciarGraf();
}

QList<TGraficoParametros*> TfrmParamGrafico::GraficosVisiveis() const {
    switch (FDisposicao) {
    case TDisposicaoGrafico::dgDois:
        return {chtParam2Graf[0], chtParam2Graf[1]};
    case TDisposicaoGrafico::dgQuatro:
        // In the four-chart layout, only as many charts as there are series count; with three
        // series, charts 0–2 are drawn and the hidden fourth is skipped.
        return {chtParam4Graf.begin(), chtParam4Graf.begin() + std::min(FQtdSeries, 4)};
    case TDisposicaoGrafico::dgUnico:
        break;
    }
    return {chtParam};
}

void TfrmParamGrafico::AgendaDesenho() {
    // An active timer is not restarted; restarting on each point would keep postponing the repaint
    // while points arrive faster than every 100 ms.
    if (!tmrDesenha.isActive())
        tmrDesenha.start();
}

void TfrmParamGrafico::Desenha() {
    // Stopping here lets a direct call cancel a repaint that is already scheduled.
    tmrDesenha.stop();
    for (TGraficoParametros* g : GraficosVisiveis())
        g->Mostra(FPontos, FEixoMin, FEixoMax);
}

void TfrmParamGrafico::LimpaGraficos() {
    chtParam->Limpa();
    for (TGraficoParametros* g : chtParam2Graf)
        g->Limpa();
    for (TGraficoParametros* g : chtParam4Graf)
        g->Limpa();
    for (QList<QPointF>& pontos : FPontos)
        pontos.clear();
    FQtdSeries = 0;
    FEixoMin = 0;
    // The axis goes back to the default window, 0 to TLogicaGrafico::JanelaSeg.
    FEixoMax = TLogicaGrafico::JanelaSeg;
}

// AIndice must be 0 to 3: it indexes the four-chart array unchecked.
void TfrmParamGrafico::CriaSerie(int AIndice, const QString&, const QString& ATituloLegenda) {
    chtParam->AdicionaSerie(AIndice, ATituloLegenda);
    // The two-chart layout has room for series 0 and 1 only; the single chart and the four-chart
    // layout take every series.
    if (AIndice < 2)
        chtParam2Graf[static_cast<size_t>(AIndice)]->AdicionaSerie(AIndice, ATituloLegenda);
    chtParam4Graf[static_cast<size_t>(AIndice)]->AdicionaSerie(AIndice, ATituloLegenda);
    // Assumes series are created in order 0, 1, 2…: after creating 0, 1 and 2, FQtdSeries is 3 and
    // the fourth chart is hidden.
    FQtdSeries = AIndice + 1;
    chtParam4Graf[3]->setVisible(FQtdSeries > 3);
}

void TfrmParamGrafico::AdicionaPonto(double ASeg, const QList<double>& AValores) {
    // Value i goes to list i at x = ASeg; values past the fourth are ignored, and a shorter
    // AValores leaves the remaining lists untouched.
    for (qsizetype i = 0; i < AValores.size() && i < 4; ++i)
        FPontos[static_cast<size_t>(i)].append(QPointF(ASeg, AValores[i]));
    AgendaDesenho();
}

void TfrmParamGrafico::DescartaPontos(int AQtd) {
    for (QList<QPointF>& pontos : FPontos)
        pontos.remove(0, std::min<qsizetype>(AQtd, pontos.size()));
    AgendaDesenho();
}

void TfrmParamGrafico::LimpaPontos() {
    for (QList<QPointF>& pontos : FPontos)
        pontos.clear();
    AgendaDesenho();
}

void TfrmParamGrafico::EixoTempo(double AMin, double AMax) {
    FEixoMin = AMin;
    FEixoMax = AMax;
    AgendaDesenho();
}

// Only three buttons are covered here; rdrSeparar's visibility goes through BotaoSepararVisivel.
void TfrmParamGrafico::Botoes(bool AVoltar, bool AParar, bool AIniciar) {
    rdrVoltar->setEnabled(AVoltar);
    rdrPausar->setEnabled(AParar);
    rdrIniciar->setEnabled(AIniciar);
}

void TfrmParamGrafico::BotaoSepararVisivel(bool AVisivel) {
    rdrSeparar->setVisible(AVisivel);
}

void TfrmParamGrafico::BotaoSeparar(const QString& ATexto, const QString& AImagem) {
    rdrSeparar->setText(Traduz(ATexto));
    // Without DmImages only the text changes and any earlier icon stays.
    if (TdmImages* dm = DmImages()) {
        // The icon is rendered at the current icon size and the screen's device pixel ratio.
        const int lado = rdrSeparar->iconSize().width();
        rdrSeparar->setIcon(dm->Imagem(AImagem, QSize(lado, lado), devicePixelRatioF()));
    }
}

void TfrmParamGrafico::Disposicao(TDisposicaoGrafico ADisposicao) {
    // Stored before Desenha, which reads it through GraficosVisiveis.
    FDisposicao = ADisposicao;
    switch (ADisposicao) {
    case TDisposicaoGrafico::dgDois:
        tbcGrafico->setCurrentWidget(tbi2Graf);
        break;
    case TDisposicaoGrafico::dgQuatro:
        tbcGrafico->setCurrentWidget(tbi4Graf);
        break;
    case TDisposicaoGrafico::dgUnico:
        tbcGrafico->setCurrentWidget(tbiGrafUnico);
        break;
    }
    // The charts now shown have not followed the data while hidden.
    Desenha();
}

void TfrmParamGrafico::Zoom(bool APermitido) {
    chtParam->PermiteZoom(APermitido);
    for (TGraficoParametros* g : chtParam2Graf)
        g->PermiteZoom(APermitido);
    for (TGraficoParametros* g : chtParam4Graf)
        g->PermiteZoom(APermitido);
    // Paused, every point kept is drawn; running, the window again.
    Desenha();
}

// Empty text hides the label.
void TfrmParamGrafico::SetGravacao(const QString& AOque) {
    lblGravacao->setText(AOque);
    lblGravacao->setVisible(!AOque.isEmpty());
}

// The translated template receives the rate as its argument.
void TfrmParamGrafico::TaxaAmostras(int AValoresPorSegundo) {
    lblTaxa->setText(
        FormataTexto(Traduz(QStringLiteral("ValoresPorSegundo")), {AValoresPorSegundo}));
}

} // namespace travenix
