#pragma once

#include "cloud/registro_nv_json.h"
#include "common/falha.h"

#include "json/json_lib.h"
#include <QJsonValue>
#include <QString>
#include <optional>

namespace travenix {

// Answers of the record calls turned into records. A record that does not convert fails the
// call (nothing) instead of raising: the GETs never raise, and the callers test for nothing.

// The JSON value of an answer text (an object, array or single value); raises Falha when the
// text is not JSON.
inline QJsonValue ValorJson(const QString& texto) {
    const QJsonValue valor = TJsonLib::ConvertJsonStrToObj(texto);
    if (valor.isUndefined())
        throw Falha(ErroNaoEObjeto);
    return valor;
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
