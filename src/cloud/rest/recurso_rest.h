#pragma once

#include <QString>

namespace travenix {

// The path of a request below its root, built from fixed parts (sent as they stand) and
// parameters. Parameters are percent-encoded: Base64 holds "/" and "+", and typed search texts
// and e-mail addresses go into the path. A secret parameter (a password) is sent but never
// shown: the trace form has "***" in its place.
class TRecursoRest {
public:
    // A fixed path ("ReverseString/ServidorOnline"); implicit, so a plain path reads as text.
    TRecursoRest(const QString& fixo);

    TRecursoRest& Fixo(const QString& texto);
    TRecursoRest& Parametro(const QString& valor);
    TRecursoRest& Parametro(qint64 valor);
    TRecursoRest& Segredo(const QString& valor);

    // The path as sent.
    const QString& Caminho() const { return FCaminho; }
    // The path as the trace shows it.
    const QString& Rastro() const { return FRastro; }
    // False when a parameter is "." or "..": sent, it would name another resource.
    bool Valido() const { return FValido; }

private:
    QString FCaminho;
    QString FRastro;
    bool FValido = true;
};

// Root and path joined by exactly one "/" (roots end with "/", some paths start with one).
QString JuntaRaiz(const QString& raiz, const QString& caminho);

} // namespace travenix
