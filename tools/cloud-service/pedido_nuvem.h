#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

namespace travenix {

// One request below one of the five roots, its path already cut into decoded segments.
struct TPedidoNuvem {
    QString Raiz;       // the root's prefix ("/norvia/metodos/")
    QByteArray Metodo;  // "GET", "POST", "PUT"
    QStringList Partes; // the path after the root, one decoded segment each
    QUrlQuery Consulta;
    QByteArray Corpo;

    // The call's name: the first segment, after "v1" on the core roots ("LoginCliente",
    // "TermosUso", "hist_sw").
    QString Nome() const;
    // Segment i, empty when there is none.
    QString Parte(qsizetype i) const { return Partes.value(i); }
    // The body as JSON; throws Falha when it is not.
    QJsonValue CorpoJson() const;
};

struct TRespostaNuvem {
    int Status = 200;
    QByteArray Corpo;
    QByteArray Tipo = "application/json";
};

// {"result":[valor]}, the answer of the server-method roots.
TRespostaNuvem Envelope(const QJsonValue& valor);
// Bare JSON (arrays, objects, numbers, booleans) of the service core root.
TRespostaNuvem JsonPuro(const QJsonValue& valor);
TRespostaNuvem TextoPuro(const QByteArray& texto);
TRespostaNuvem NaoEncontrado();

} // namespace travenix
