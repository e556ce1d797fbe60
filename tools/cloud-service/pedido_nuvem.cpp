/*
 * Derives the call name and the JSON body of a request and shapes the answers. Envelope wraps a
 * value as {"result":[value]}, JsonPuro writes bare JSON, and the text helpers set a plain-text
 * type with status 200 or 404.
 */
#include "pedido_nuvem.h"

#include "common/falha.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace travenix {

QString TPedidoNuvem::Nome() const {
    // Partes ["v1","TermosUso"] gives "TermosUso"; ["LoginCliente","a@b"] gives "LoginCliente".
    return Parte(0) == QLatin1String("v1") ? Parte(1) : Parte(0);
}

QJsonValue TPedidoNuvem::CorpoJson() const {
    QJsonParseError erro{};
    // Wrapped, so a bare array or a scalar body parses too.
    const QJsonDocument documento = QJsonDocument::fromJson("[" + Corpo + "]", &erro);
    // Requiring exactly one element rejects an empty body ("[]") and comma-separated values such
    // as "1,2", which the added brackets would otherwise accept.
    if (erro.error != QJsonParseError::NoError || documento.array().size() != 1)
        throw Falha(QStringLiteral("Corpo JSON inválido"));
    return documento.array().first();
}

TRespostaNuvem Envelope(const QJsonValue& valor) {
    return JsonPuro(QJsonObject{{QStringLiteral("result"), QJsonArray{valor}}});
}

TRespostaNuvem JsonPuro(const QJsonValue& valor) {
    TRespostaNuvem resposta;
    if (valor.isObject())
        resposta.Corpo = QJsonDocument(valor.toObject()).toJson(QJsonDocument::Compact);
    else if (valor.isArray())
        resposta.Corpo = QJsonDocument(valor.toArray()).toJson(QJsonDocument::Compact);
    else {
        // A scalar is the one element of an array, written without its brackets.
        const QByteArray texto = QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact);
        // For "S" the compact array is ["S"]; dropping its first and last bytes leaves "S" with
        // its quotes.
        resposta.Corpo = texto.mid(1, texto.size() - 2);
    }
    return resposta;
}

TRespostaNuvem TextoPuro(const QByteArray& texto) {
    return {200, texto, "text/plain; charset=utf-8"};
}

TRespostaNuvem NaoEncontrado() {
    return {404, "Recurso desconhecido", "text/plain; charset=utf-8"};
}

} // namespace travenix
