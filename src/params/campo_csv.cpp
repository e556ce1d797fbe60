/*
 * Quotes a CSV field only when it holds the separator, a quote or a line break, and builds
 * CRLF-terminated lines by passing every field through CampoCsv.
 */
#include "params/campo_csv.h"

#include <QStringList>

namespace travenix {

QString CampoCsv(const QString& texto) {
    const bool aspas = texto.contains(SeparadorCsv) || texto.contains(u'"') ||
                       texto.contains(u'\n') || texto.contains(u'\r');
    if (!aspas)
        return texto;
    // Example: the text ab"c becomes "ab""c", with the inner quote doubled and the whole field
    // wrapped in quotes.
    return u'"' + QString(texto).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString LinhaCsv(const QStringList& campos) {
    QStringList linha;
    for (const QString& campo : campos)
        linha.append(CampoCsv(campo));
    // CRLF, the line end spreadsheets write themselves.
    return linha.join(SeparadorCsv) + QStringLiteral("\r\n");
}

} // namespace travenix
