/*
 * Splits both versions on dots and walks up to the longer count of parts. Parte gives 0 past the
 * end of a list and raises on a part that is not a number. The first differing pair decides the
 * result, and every pair after it is still parsed.
 */
#include "versao/compara_versao.h"

#include "common/falha.h"

#include <QStringList>
#include <algorithm>

namespace travenix {

namespace {

qulonglong Parte(const QStringList& partes, qsizetype indice, const QString& versao) {
    if (indice >= partes.size())
        return 0;
    bool numero = false;
    const qulonglong valor = partes[indice].toULongLong(&numero);
    if (!numero)
        throw Falha(QStringLiteral("Versão inválida: ") + versao);
    return valor;
}

} // namespace

QString ComparaVersao(const QString& a, const QString& b) {
    const QStringList partesA = a.split(u'.');
    const QStringList partesB = b.split(u'.');
    const qsizetype total = std::max(partesA.size(), partesB.size());
    // Every part is read, so a bad part raises even after the deciding one.
    QString maior;
    for (qsizetype i = 0; i < total; ++i) {
        const qulonglong parteA = Parte(partesA, i, a);
        const qulonglong parteB = Parte(partesB, i, b);
        if (maior.isEmpty() && parteA != parteB)
            maior = parteA > parteB ? a : b;
    }
    return maior;
}

} // namespace travenix
