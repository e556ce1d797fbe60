#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace travenix::teste {

// What a poppler tool prints for a PDF file; empty when the tool failed.
inline QString SaidaPoppler(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(30000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0)
        return {};
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// The text of a PDF as a reader extracts it, in the order it was written (a table cell's
// wrapped lines follow each other; pages end in a form feed); the font's ligatures ("ﬁ")
// come back as their letters.
inline QString TextoPdf(const QString& arquivo) {
    return SaidaPoppler(QStringLiteral("pdftotext"),
                        {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                         arquivo, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC);
}

// The same text on one line: phrases wrapped in a cell read whole.
inline QString FrasesPdf(const QString& arquivo) {
    return TextoPdf(arquivo).simplified();
}

// pdfinfo's "Key: value" lines.
inline QString InfoPdf(const QString& arquivo) {
    return SaidaPoppler(QStringLiteral("pdfinfo"), {arquivo});
}

} // namespace travenix::teste
