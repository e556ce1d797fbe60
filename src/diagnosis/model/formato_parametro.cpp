/*
 * Classifies device format codes, turns numeric codes into number-format strings, and writes
 * numbers using as many decimals as the format has digits after its point.
 */
#include "diagnosis/model/formato_parametro.h"

#include <QLocale>
#include <cmath>

namespace travenix {

namespace {

int DecimaisDoFormato(const QString& formatoStr) {
    const qsizetype ponto = formatoStr.indexOf(u'.');
    if (ponto < 0)
        return 0;
    // "0.00" has its point at 1 in 4 characters, so 2 decimals; "0." gives 0.
    return static_cast<int>(formatoStr.size() - ponto - 1);
}

} // namespace

bool FormatoNumerico(quint8 formato) {
    return (formato >= 0x11 && formato <= 0x55) || (formato >= 0x81 && formato <= 0x89);
}

QString FormatoStrDe(quint8 formato) {
    if (!FormatoNumerico(formato))
        return {};
    const int d1 = formato >> 4;
    const int d2 = formato & 0x0F;
    // 81h to 89h always give "0", whatever their low digit.
    if (d1 == 8)
        return QStringLiteral("0");
    if (d2 > 9)
        return FormatoPadrao();
    return QStringLiteral("0.") + QString(d2, u'0');
}

QString FormataNumero(double valor, const QString& formatoStr, QLocale local) {
    // The locale is taken by value, so the caller's locale keeps its options.
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    if (formatoStr.isEmpty())
        return local.toString(valor, 'g', QLocale::FloatingPointShortest);
    const int decimais = DecimaisDoFormato(formatoStr);
    const QString texto = local.toString(valor, 'f', decimais);
    if (std::signbit(valor)) {
        // A negative number that rounds to zero is shown as plain zero, not "-0,00".
        const QString zero = local.toString(0.0, 'f', decimais);
        // -0.004 with 2 decimals is written "-0.00", which matches the signed zero, so "0.00" is
        // returned.
        if (texto == local.negativeSign() + zero)
            return zero;
    }
    return texto;
}

} // namespace travenix
