/*
 * Builds a request path in two forms at once: FCaminho for sending and FRastro for the trace,
 * which differ only where Segredo put "***". Each parameter also updates FValido, and once it is
 * false it stays false.
 */
#include "cloud/rest/recurso_rest.h"

#include <QUrl>

namespace travenix {

namespace {

// Every byte outside the unreserved set is encoded.
QString Codifica(const QString& valor) {
    // For example, "a b/c+d" becomes "a%20b%2Fc%2Bd", so Base64 and typed text stay a single path
    // step.
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

// "." and ".." are path steps, even encoded: the address would name another resource.
bool SoPontos(const QString& valor) {
    // True for ".", ".." and also "..."; an empty value does not count as all dots.
    return !valor.isEmpty() && valor.count(u'.') == valor.size();
}

} // namespace

TRecursoRest::TRecursoRest(const QString& fixo) : FCaminho(fixo), FRastro(fixo) {}

TRecursoRest& TRecursoRest::Fixo(const QString& texto) {
    FCaminho += texto;
    FRastro += texto;
    return *this;
}

TRecursoRest& TRecursoRest::Parametro(const QString& valor) {
    FValido = FValido && !SoPontos(valor);
    const QString codificado = Codifica(valor);
    FCaminho += codificado;
    FRastro += codificado;
    return *this;
}

TRecursoRest& TRecursoRest::Parametro(qint64 valor) {
    return Parametro(QString::number(valor));
}

TRecursoRest& TRecursoRest::Segredo(const QString& valor) {
    FValido = FValido && !SoPontos(valor);
    FCaminho += Codifica(valor);
    FRastro += QStringLiteral("***");
    return *this;
}

QString JuntaRaiz(const QString& raiz, const QString& caminho) {
    qsizetype fim = raiz.size();
    // For example, root "x/" and path "/y" join as "x/y", and two empty texts give "/".
    while (fim > 0 && raiz[fim - 1] == u'/')
        --fim;
    qsizetype inicio = 0;
    while (inicio < caminho.size() && caminho[inicio] == u'/')
        ++inicio;
    return raiz.left(fim) + u'/' + caminho.mid(inicio);
}

} // namespace travenix
