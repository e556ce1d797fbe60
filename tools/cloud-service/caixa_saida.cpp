/*
 * Stores outgoing mail as files in a folder. The constructor creates the folder or throws Falha.
 * Envia names each file by local time to the millisecond plus a four-digit sequence. It writes the
 * header lines and the body, then the HTML after a separator line when HTML is given.
 */
#include "caixa_saida.h"

#include "common/falha.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

namespace travenix {

TCaixaSaida::TCaixaSaida(const QString& pasta) : FPasta(pasta) {
    if (!QDir().mkpath(pasta))
        throw Falha(QStringLiteral("Não foi possível criar a caixa de saída: ") + pasta);
}

void TCaixaSaida::Envia(const QString& para, const QString& assunto, const QString& corpo,
                        const QString& html) {
    // The sequence wraps from 9999 back to 0. Two messages in the same millisecond still get
    // distinct names.
    FSequencia = (FSequencia + 1) % 10000;
    const QString nome =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmsszzz")) +
        QStringLiteral("-%1.txt").arg(FSequencia, 4, 10, QLatin1Char('0'));
    QString texto = QStringLiteral("Para: ") + para + QStringLiteral("\nAssunto: ") + assunto +
                    QStringLiteral("\n\n") + corpo + QLatin1Char('\n');
    if (!html.isEmpty())
        texto += QStringLiteral("\n--- relatorio.html ---\n") + html + QLatin1Char('\n');
    const QString caminho = QDir(FPasta).filePath(nome);
    // QSaveFile writes to a temporary file and renames it on commit, so the folder never shows a
    // half-written message.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto.toUtf8()) < 0 ||
        !arquivo.commit())
        throw Falha(QStringLiteral("Não foi possível gravar a mensagem: ") + caminho);
}

} // namespace travenix
