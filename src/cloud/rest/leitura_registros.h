#pragma once

#include "cloud/registro_nv_json.h"
#include "common/falha.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace travenix {

// Answers of the record calls turned into records. A record that does not convert fails the
// call (nothing) instead of raising: the GETs never raise, and the callers test for nothing.

// The JSON value of an answer text (an object, array or single value); raises Falha with the
// parser's message when the text is not JSON.
inline QJsonValue ValorJson(const QString& texto) {
    QJsonParseError erro;
    // Wrapped in an array, so a single value reads as well.
    const QJsonDocument documento =
        QJsonDocument::fromJson(QStringLiteral("[%1]").arg(texto).toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || documento.array().size() != 1)
        throw Falha(erro.error != QJsonParseError::NoError ? erro.errorString()
                                                           : QStringLiteral("JSON inválido"));
    return documento.array().first();
}

// Read with Le (a record's DeJson, a list reader) from the text; nothing when it fails.
template <class T, class Le> std::optional<T> LeRegistro(const QString& texto, Le le) {
    try {
        return le(ValorJson(texto));
    } catch (const Falha&) {
        return std::nullopt;
    }
}

template <class T> std::optional<T> LeRegistro(const QString& texto) {
    return LeRegistro<T>(texto, [](const QJsonValue& json) { return T::DeJson(json); });
}

// A bare array of the service core, each element read on its own: one that does not convert
// is left out; nothing when the whole is not an array.
template <class T> std::optional<std::vector<T>> LeArrayTolerante(const QString& texto) {
    try {
        return ListaDeArrayTolerante<T>(ValorJson(texto),
                                        [](const QJsonValue& item) { return T::DeJson(item); });
    } catch (const Falha&) {
        return std::nullopt;
    }
}

} // namespace travenix
