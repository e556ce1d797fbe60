/*
 * Shortens a legend title by word. Example: "Engine coolant temperature sensor" keeps 25
 * characters, cuts after the blank at index 14, giving "Engine coolant ...".
 */
#include "params/titulo_legenda.h"

#include <algorithm>

namespace travenix {

namespace {

constexpr int TamanhoLegenda = 25;

} // namespace

QString TituloLegenda(const QString& ATitulo) {
    if (ATitulo.size() < TamanhoLegenda)
        return ATitulo;
    const QString inicio = ATitulo.left(TamanhoLegenda);
    const qsizetype corte =
        std::max(inicio.lastIndexOf(QLatin1Char(' ')), inicio.lastIndexOf(QLatin1Char('/')));
    if (corte < 0)
        return inicio;
    return inicio.left(corte + 1) + QStringLiteral("...");
}

} // namespace travenix
