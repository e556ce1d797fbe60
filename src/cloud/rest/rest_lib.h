#pragma once

#include "cloud/rest/recurso_rest.h"

#include <QJsonValue>
#include <QString>

namespace travenix {

// Limits of the client's requests in milliseconds, each for the connection and again for every
// wait on the answer; tests shorten them.
struct TLimitesRest {
    int Consulta = 10000; // GET
    int Envio = 30000;    // POST and PUT
    int Bruto = 60000;    // raw GET
};

// The web service client. Requests are synchronous for the caller: they run a local event
// loop, so the interface keeps painting while one runs. GETs never raise (a failure is
// "ERRO"); POST and PUT raise Falha when the server cannot be reached or its answer is not
// JSON, and the callers report it. Servidor is a root ending in "/"; Resource the path below
// it, and ParamValue (percent-encoded) is appended to it.
class TClass_RestLib {
public:
    // The program's one client, created on first use.
    static TClass_RestLib& GetInstance();

    // The answer as text ("ERRO" on any failure), the envelopes of "S", "N", "OK", "TRUE" and
    // "FALSE" read as that text.
    QString GetResponseAsString(const QString& Servidor, const TRecursoRest& Resource,
                                const QString& ParamValue = {}) const;
    // "ERRO", "VAZIO" or the JSON text of the record in the envelope.
    QString GetResponseAsObjStr(const QString& Servidor, const TRecursoRest& Resource,
                                const QString& ParamValue = {}) const;
    // "ERRO", "VAZIO" or the bare JSON answer unchanged.
    QString GetNETResponseAsObjStr(const QString& Servidor, const TRecursoRest& Resource,
                                   const QString& ParamValue = {}) const;
    // The body as it came, with the longer raw limit; empty on any failure.
    QString GetTextoBruto(const QString& Servidor, const TRecursoRest& Resource) const;

    // Obj (a record, or a list in its owning-list form) as the JSON body. "OK" when the answer
    // is exactly the envelope of "OK", otherwise the answer's JSON text.
    QString POSTObject(const QString& Servidor, const QJsonValue& Obj,
                       const TRecursoRest& Resource) const;
    QString PUTObject(const QString& Servidor, const QJsonValue& Obj,
                      const TRecursoRest& Resource) const;
    // POST to the service core root: a list goes as the bare array of its items. The answer
    // body for status 200, 201, 202 or 302, otherwise empty.
    QString POSTNETObject(const QString& Servidor, const QJsonValue& Obj,
                          const TRecursoRest& Resource) const;

    void SetLimites(const TLimitesRest& limites) { FLimites = limites; }
    const TLimitesRest& Limites() const { return FLimites; }

private:
    QString EnviaObjeto(const QByteArray& metodo, const QString& Servidor, const QJsonValue& Obj,
                        const TRecursoRest& Resource) const;

    TLimitesRest FLimites;
};

} // namespace travenix
