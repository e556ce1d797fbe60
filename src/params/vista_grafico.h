#pragma once

#include "params/vista_continuo.h"

#include <QList>

namespace travenix {

// How the graph screen shows its parameters: all in one chart, or one chart each (two stacked
// for two parameters, the four-chart grid for three or four).
enum class TDisposicaoGrafico { dgUnico, dgDois, dgQuatro };

// The screen's charts; series i lives in chtParam and in the separate charts of its number.
enum class TGraficoParam {
    chtParam,
    chtParam2Graf1,
    chtParam2Graf2,
    chtParam4Graf1,
    chtParam4Graf2,
    chtParam4Graf3,
    chtParam4Graf4
};

// What the graph screen's logic needs from its widget besides the dialogs of every live screen.
class TVistaGrafico : public TVistaContinuo {
public:
    // Every chart without series and titles, its time axis 0 to 20.
    virtual void LimpaGraficos() = 0;
    // Series number AIndice (0 to 3), in chtParam and in its separate charts.
    virtual void CriaSerie(int AIndice, const QString& ATitulo, const QString& ATituloLegenda) = 0;
    // One point at time ASeg on every series, AValores in series order.
    virtual void AdicionaPonto(double ASeg, const QList<double>& AValores) = 0;
    // The oldest AQtd points of every series go.
    virtual void DescartaPontos(int AQtd) = 0;
    // Every series empty.
    virtual void LimpaPontos() = 0;
    // The time axis of every chart.
    virtual void EixoTempo(double AMin, double AMax) = 0;
    virtual void Botoes(bool AVoltar, bool AParar, bool AIniciar) = 0;
    virtual void BotaoSepararVisivel(bool AVisivel) = 0;
    // The split button's caption key and image name.
    virtual void BotaoSeparar(const QString& ATexto, const QString& AImagem) = 0;
    virtual void Disposicao(TDisposicaoGrafico ADisposicao) = 0;
    // Zooming and scrolling with the mouse, allowed while paused.
    virtual void Zoom(bool APermitido) = 0;
};

} // namespace travenix
