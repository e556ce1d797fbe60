#include "ui/params/grafico_parametros.h"

#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace travenix {

namespace {

constexpr double JanelaInicialSeg = 20;
constexpr double FonteEixo = 10;
constexpr double FonteLegenda = 11;
// Room above and below the values (a share of a step), so a line never runs along the
// chart's edge.
constexpr double FolgaValores = 0.05;
// Time labels on whole multiples of this, whatever the window's start.
constexpr double IntervaloMarcasTempo = 5;
constexpr double IntervalosValor = 4;

QColor Cor(std::uint32_t argb) {
    return QColor::fromRgba(argb);
}

// The first point at or after x in a list sorted by time.
QList<QPointF>::const_iterator PrimeiroEm(const QList<QPointF>& pontos, double x) {
    return std::lower_bound(pontos.cbegin(), pontos.cend(), x,
                            [](const QPointF& p, double valor) { return p.x() < valor; });
}

// A value range widened to round steps (1, 2, 2.5 or 5 times a power of ten), about four of
// them, so the labels read as plain numbers; values that touch an end get a step more there,
// except that values from zero up keep zero as the bottom.
struct TFaixaValor {
    double Min, Max;
    int Marcas, Decimais;
};

TFaixaValor FaixaRedonda(double menor, double maior) {
    if (maior - menor < 1e-9) {
        const double folga = std::max(1.0, std::abs(maior) * FolgaValores);
        menor -= folga;
        maior += folga;
    }
    const double bruto = (maior - menor) / IntervalosValor;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    double multiplo = 10;
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (bruto / potencia <= m) {
            multiplo = m;
            break;
        }
    const double passo = multiplo * potencia;
    double min = std::floor(menor / passo) * passo;
    double max = std::ceil(maior / passo) * passo;
    if (maior > max - passo * FolgaValores)
        max += passo;
    if (menor < min + passo * FolgaValores && !(menor >= 0 && min == 0))
        min -= passo;
    const int decimais =
        -static_cast<int>(std::floor(std::log10(passo) + 1e-9)) + (multiplo == 2.5 ? 1 : 0);
    return {min, max, static_cast<int>(std::lround((max - min) / passo)) + 1,
            std::max(0, decimais)};
}

void EstiloEixo(QValueAxis* eixo) {
    eixo->setLabelsColor(Qt::white);
    eixo->setLinePenColor(Qt::white);
    eixo->setGridLineColor(QColor(255, 255, 255, 60));
    eixo->setMinorGridLineVisible(false);
}

} // namespace

TGraficoParametros::TGraficoParametros(const QString& ANome, QWidget* parent)
    : QChartView(new QChart, parent), FEixoX(new QValueAxis), FEixoY(new QValueAxis) {
    setObjectName(ANome);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("background: transparent;"));
    QChart* c = chart();
    QLinearGradient fundo(0, 0, 0, 1);
    fundo.setCoordinateMode(QGradient::ObjectBoundingMode);
    fundo.setColorAt(0, Cor(Tema::CorPrimaria));
    fundo.setColorAt(1, Cor(Tema::CorPrimariaEscura));
    c->setBackgroundBrush(fundo);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->legend()->setAlignment(Qt::AlignTop);
    c->legend()->setLabelColor(Qt::white);
    c->setTitleBrush(Qt::white);
    EstiloEixo(FEixoX);
    EstiloEixo(FEixoY);
    FEixoX->setLabelFormat(QStringLiteral("%.0f"));
    FEixoX->setTickType(QValueAxis::TicksDynamic);
    FEixoX->setTickAnchor(0);
    FEixoX->setTickInterval(IntervaloMarcasTempo);
    c->addAxis(FEixoX, Qt::AlignBottom);
    c->addAxis(FEixoY, Qt::AlignLeft);
    Limpa();
}

void TGraficoParametros::Limpa() {
    chart()->setTitle({});
    chart()->removeAllSeries();
    FSeries.clear();
    FIndices.clear();
    FEixoX->setRange(0, JanelaInicialSeg);
    FEixoY->setRange(0, 1);
}

void TGraficoParametros::AdicionaSerie(int AIndice, const QString& ALegenda) {
    auto* serie = new QLineSeries;
    serie->setName(ALegenda);
    QPen caneta(Cor(CoresSerie[static_cast<size_t>(AIndice)]));
    caneta.setWidth(1);
    serie->setPen(caneta);
    serie->setPointsVisible(false);
    chart()->addSeries(serie);
    serie->attachAxis(FEixoX);
    serie->attachAxis(FEixoY);
    FSeries.push_back(serie);
    FIndices.push_back(AIndice);
}

void TGraficoParametros::Mostra(const std::array<QList<QPointF>, 4>& APontos, double AMin,
                                double AMax) {
    // While plotting only the window is drawn (with the point before it, so that the line
    // enters from the edge): the chart's work stays that of 20 s, however much is kept. Paused,
    // everything kept is there to zoom into.
    const bool soJanela = rubberBand() == QChartView::NoRubberBand;
    for (size_t s = 0; s < FSeries.size(); ++s) {
        const QList<QPointF>& pontos = APontos[static_cast<size_t>(FIndices[s])];
        // One change for the whole list: a point-by-point append makes the chart redo its
        // geometry for every point.
        if (soJanela) {
            const qsizetype de =
                std::max<qsizetype>(0, (PrimeiroEm(pontos, AMin) - pontos.cbegin()) - 1);
            FSeries[s]->replace(pontos.mid(de));
        } else if (FSeries[s]->points().constData() != pontos.constData()) {
            FSeries[s]->replace(pontos);
        }
    }
    if (FEixoX->min() != AMin || FEixoX->max() != AMax)
        FEixoX->setRange(AMin, AMax);
    AjustaEixoValor(APontos, AMin, AMax);
}

void TGraficoParametros::AjustaEixoValor(const std::array<QList<QPointF>, 4>& APontos, double AMin,
                                         double AMax) {
    double menor = std::numeric_limits<double>::max();
    double maior = std::numeric_limits<double>::lowest();
    for (int indice : FIndices) {
        const QList<QPointF>& pontos = APontos[static_cast<size_t>(indice)];
        for (auto it = PrimeiroEm(pontos, AMin); it != pontos.cend() && it->x() <= AMax; ++it) {
            menor = std::min(menor, it->y());
            maior = std::max(maior, it->y());
        }
    }
    if (menor > maior)
        return;
    const TFaixaValor faixa = FaixaRedonda(menor, maior);
    if (FEixoY->min() == faixa.Min && FEixoY->max() == faixa.Max)
        return;
    FEixoY->setRange(faixa.Min, faixa.Max);
    FEixoY->setTickCount(faixa.Marcas);
    FEixoY->setLabelFormat(QStringLiteral("%.") + QString::number(faixa.Decimais) +
                           QLatin1Char('f'));
}

void TGraficoParametros::PermiteZoom(bool APermitido) {
    setRubberBand(APermitido ? QChartView::RectangleRubberBand : QChartView::NoRubberBand);
    if (!APermitido)
        chart()->zoomReset();
}

void TGraficoParametros::AplicaEscala(const TEscala& AEscala) {
    QFont eixo = font();
    eixo.setPixelSize(std::max(1, AEscala(FonteEixo)));
    FEixoX->setLabelsFont(eixo);
    FEixoY->setLabelsFont(eixo);
    QFont legenda = font();
    legenda.setPixelSize(std::max(1, AEscala(FonteLegenda)));
    legenda.setBold(true);
    chart()->legend()->setFont(legenda);
}

void TGraficoParametros::mousePressEvent(QMouseEvent* evento) {
    const QPointF cena = mapToScene(evento->position().toPoint());
    if (chart()->legend()->isVisible() && chart()->legend()->sceneBoundingRect().contains(cena)) {
        emit LegendaClicada();
        return;
    }
    QChartView::mousePressEvent(evento);
}

} // namespace travenix
