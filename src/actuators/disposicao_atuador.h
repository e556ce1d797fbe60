#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace travenix {

// Where the actuator and adjustment screen puts its panel and its command buttons, in logical
// units (pixels divided by the application scale).
struct TDisposicaoAtuador {
    // The white panel on the screen: 624 wide on a wide screen, else the width less 12;
    // as tall as its content, at most the screen's height less 10; centred vertically.
    QRectF Painel;
    // The button bar at the panel's foot, shown when there is a button; its height counts in
    // the panel even when hidden.
    bool BarraVisivel = false;
    double AlturaBarra = 0;
    // Each button's rectangle inside the bar, in the order of the buttons.
    QList<QRectF> Botoes;
};

// One row of the bar, and the fixed parts of the panel.
inline constexpr double AlturaLinhaBotoes = 60;
inline constexpr double AlturaTituloAtuador = 44;
inline constexpr double AlturaStatusAtuador = 52;
inline constexpr double MargemStatusAtuador = 5;
inline constexpr double AlturaLinhaParametro = 46;
inline constexpr double MargemListaAtuador = 6;

// ATela: the screen in logical units; AQtdBotoes: 0 to 3; AAlturaBarraAtual: the bar's height
// as it stands, which a panel without buttons still counts.
TDisposicaoAtuador DisposicaoAtuador(QSizeF ATela, int AQtdBotoes, int AQtdParametros,
                                     double AAlturaBarraAtual);

} // namespace travenix
