#include "linha_controle.h"

#include "common/falha.h"

#include <algorithm>

namespace travenix {

QString ExecutaLinhaControle(
    const QString& linha,
    const std::function<QString(const QString& nome, const QString& valor)>& aplica) {
    const QString texto = linha.simplified();
    // Answers are one line each and may quote the command: nothing unprintable goes back.
    if (!std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isPrint(); }))
        return QStringLiteral("erro: caracteres de controle na linha");
    if (texto.isEmpty())
        return QStringLiteral("erro: linha vazia");
    try {
        return aplica(texto.section(QLatin1Char(' '), 0, 0), texto.section(QLatin1Char(' '), 1));
    } catch (const Falha& erro) {
        return QStringLiteral("erro: ") + erro.Texto();
    }
}

} // namespace travenix
