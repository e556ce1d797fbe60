/*
 * Turns an HTTP request target into a regular file inside one canonical folder, or into an empty
 * string. The query is cut and the rest percent-decoded before any check, so Arquivo and
 * NomePedido see the same decoded path. Arquivo refuses by text first, then checks the resolved
 * path against the folder.
 */
#include "raiz_servida.h"

#include "common/falha.h"

#include <QFileInfo>
#include <QUrl>

namespace travenix {

TRaizServida::TRaizServida(const QString& pasta) : FPasta(QFileInfo(pasta).canonicalFilePath()) {
    if (FPasta.isEmpty() || !QFileInfo(FPasta).isDir())
        throw Falha(QStringLiteral("A pasta servida não existe: ") + pasta);
}

QString TRaizServida::CaminhoDecodificado(const QByteArray& alvo) {
    QByteArray caminho = alvo;
    const qsizetype fim = caminho.indexOf('?');
    if (fim >= 0)
        caminho.truncate(fim);
    return QUrl::fromPercentEncoding(caminho);
}

QString TRaizServida::NomePedido(const QByteArray& alvo) {
    return CaminhoDecodificado(alvo).section(QLatin1Char('/'), -1);
}

QString TRaizServida::Arquivo(const QByteArray& alvo) const {
    const QString caminho = CaminhoDecodificado(alvo);
    if (!caminho.startsWith(QLatin1Char('/')) || caminho.contains(QChar(0)) ||
        caminho.contains(QLatin1Char('\\')))
        return {};
    const QStringList partes = caminho.split(QLatin1Char('/'));
    // Decoding came first, so an encoded "%2E%2E" segment is refused here as well.
    if (partes.contains(QStringLiteral("..")))
        return {};
    const QFileInfo info(FPasta + caminho);
    if (!info.isFile())
        return {};
    // Symbolic links inside the folder may not lead out of it.
    const QString real = info.canonicalFilePath();
    if (!real.startsWith(FPasta + QLatin1Char('/')))
        return {};
    return real;
}

} // namespace travenix
