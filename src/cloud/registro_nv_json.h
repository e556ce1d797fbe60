#pragma once

#include "json/json_form.h"
#include <QJsonValue>
#include <memory>
#include <vector>

namespace travenix {

// The JSON form shared by the cloud records: written under the field names, read without
// regard to case, because the service spells some members differently ("placa" for "pLACA").

inline TLeitorJson LeitorRegistroNV(const QJsonValue& json) {
    return TLeitorJson(json, Qt::CaseInsensitive);
}

template <class T> QJsonObject ListaRegistrosParaJson(const std::vector<T>& lista) {
    return ListaParaJson(lista, [](const T& registro) { return registro.ParaJson(); });
}

template <class T> std::vector<T> ListaRegistrosDeJson(const QJsonValue& lista) {
    return ListaDeJson<T>(lista, [](const QJsonValue& item) { return T::DeJson(item); });
}

// A sub-record the record owns: a missing or null member leaves it as the record made it.
template <class T> T RegistroOuPadrao(const QJsonValue& json, const T& padrao) {
    return json.isUndefined() || json.isNull() ? padrao : T::DeJson(json);
}

// A record the record only points at travels as an object, or null when there is none.
template <class T> QJsonValue RegistroOuNulo(const std::shared_ptr<T>& registro) {
    return registro ? QJsonValue(registro->ParaJson()) : QJsonValue(QJsonValue::Null);
}

template <class T> std::shared_ptr<T> RegistroOuNada(const QJsonValue& json) {
    if (json.isUndefined() || json.isNull())
        return nullptr;
    return std::make_shared<T>(T::DeJson(json));
}

} // namespace travenix
