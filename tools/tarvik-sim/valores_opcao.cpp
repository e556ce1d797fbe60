/*
 * Parses option text into bounded integers, probabilities, millisecond durations and sets of hex
 * codes. Every reader sends bad input through ValorInvalido, which throws Falha and never returns,
 * so each reader's return line runs only on a valid value.
 */
#include "valores_opcao.h"

#include "common/falha.h"

#include <QStringList>

namespace travenix {

namespace {
constexpr double MaximoSegundos = 365.0 * 24 * 3600;
}

void ValorInvalido(const QString& rotulo, const QString& texto) {
    // Empty text is reported as a missing value rather than as an invalid one.
    if (texto.isEmpty())
        throw Falha(QStringLiteral("Falta o valor de ") + rotulo);
    throw Falha(QStringLiteral("Valor inválido para ") + rotulo + QStringLiteral(": ") + texto);
}

qint64 LeInteiro(const QString& rotulo, const QString& texto, qint64 minimo, qint64 maximo) {
    bool ok = false;
    // Base 0 follows the C prefixes, so "0x1F" gives 31; the range check runs after the parse.
    const qint64 valor = texto.toLongLong(&ok, 0);
    if (!ok || valor < minimo || valor > maximo)
        ValorInvalido(rotulo, texto);
    return valor;
}

double LeProbabilidade(const QString& rotulo, const QString& texto) {
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    // Written so that NaN fails too.
    if (!ok || !(valor >= 0 && valor <= 1))
        ValorInvalido(rotulo, texto);
    return valor;
}

qint64 LeSegundos(const QString& rotulo, const QString& texto) {
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    // Checked before the conversion: infinity or a huge number does not fit in 64 bits.
    if (!ok || !(valor >= 0 && valor <= MaximoSegundos))
        ValorInvalido(rotulo, texto);
    // The seconds are scaled and truncated, e.g. "1.5" gives 1500 and "0.0004" gives 0.
    return static_cast<qint64>(valor * 1000);
}

QSet<quint8> LeCodigos(const QString& rotulo, const QString& texto) {
    QSet<quint8> codigos;
    // SkipEmptyParts lets "" and "13,,72" through, and a repeated code collapses in the set.
    for (const QString& codigo : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Each piece is trimmed, so "13, 72" parses; "100" parses as 256 and fails the range
        // check.
        const uint valor = codigo.trimmed().toUInt(&ok, 16);
        if (!ok || valor > 0xFF)
            ValorInvalido(rotulo, codigo);
        codigos.insert(static_cast<quint8>(valor));
    }
    return codigos;
}

} // namespace travenix
