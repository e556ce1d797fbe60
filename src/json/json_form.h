#pragma once

#include "common/falha.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace travenix {

// The JSON form of our objects: one member per field, named after the field without its
// leading "F" and with the next letter in lower case ("FTableName" -> "tableName"); an owning
// list is {"ownsObjects": true, "listHelper": [count], "items": [...]}. Hand-written because
// the member naming and the list envelope are ours, not any library's.

// "FListaDeTabelas" -> "listaDeTabelas". A name without the leading "F" only has its first
// letter lower-cased.
QString NomeMembroJson(QStringView nomeCampo);

// The message of every value that should be an object and is not.
inline const QString ErroNaoEObjeto = QStringLiteral("The input value is not a valid Object");

// The value as an object. Raises Falha(ErroNaoEObjeto) when it is not one.
QJsonObject ObjetoJson(const QJsonValue& valor);

// Writes an object field by field under the field names.
class TEscritorJson {
public:
    TEscritorJson& Campo(QStringView nomeCampo, const QJsonValue& valor);
    const QJsonObject& Objeto() const { return FObjeto; }

private:
    QJsonObject FObjeto;
};

// Reads an object field by field. A missing member (or null) gives the default, as the object
// keeps the value its constructor gave; a member of the wrong kind raises Falha.
class TLeitorJson {
public:
    // Raises Falha(ErroNaoEObjeto) when the value is not an object. With Qt::CaseInsensitive a
    // member whose name differs only in case fills the field too (the cloud service writes
    // "placa" where we write "pLACA"); a member of the exact name wins.
    explicit TLeitorJson(const QJsonValue& valor, Qt::CaseSensitivity caso = Qt::CaseSensitive);

    QString Texto(QStringView nomeCampo, const QString& padrao = {}) const;
    bool Booleano(QStringView nomeCampo, bool padrao = false) const;
    qint64 Inteiro(QStringView nomeCampo, qint64 padrao = 0) const;
    // A number outside 32 bits raises Falha like a member of the wrong kind.
    int Inteiro32(QStringView nomeCampo, int padrao = 0) const;
    double Real(QStringView nomeCampo, double padrao = 0) const;
    // The member as it is (undefined when missing).
    QJsonValue Valor(QStringView nomeCampo) const;

private:
    QJsonValue Membro(QStringView nomeCampo, QJsonValue::Type tipo) const;

    QJsonObject FObjeto;
    Qt::CaseSensitivity FCaso;
};

// The owning-list envelope around the given elements.
QJsonObject ListaJson(const QJsonArray& itens);
// The elements of an owning list, taken from "items". A missing or null list is empty; a
// list that is not an object, or whose "items" is not an array, raises Falha.
QJsonArray ItensListaJson(const QJsonValue& lista);

// The elements as a bare JSON array: converte(elemento) gives the element's JSON value.
template <class Lista, class Converte>
QJsonArray ArrayParaJson(const Lista& lista, Converte converte) {
    QJsonArray itens;
    for (const auto& elemento : lista)
        itens.append(converte(elemento));
    return itens;
}

// An owning list of any element kind: converte(elemento) gives the element's JSON value.
template <class Lista, class Converte>
QJsonObject ListaParaJson(const Lista& lista, Converte converte) {
    return ListaJson(ArrayParaJson(lista, converte));
}

// The elements of an owning list: le(QJsonValue) builds one element.
template <class T, class Le> std::vector<T> ListaDeJson(const QJsonValue& lista, Le le) {
    std::vector<T> elementos;
    for (const QJsonValue& item : ItensListaJson(lista))
        elementos.push_back(le(item));
    return elementos;
}

// The elements of a bare JSON array, as the newer service answers lists: le(QJsonValue) builds
// one element, and an element it refuses with Falha is left out so that one bad entry does not
// cost the others. A value that is not an array gives no list.
template <class T, class Le>
std::optional<std::vector<T>> ListaDeArrayTolerante(const QJsonValue& array, Le le) {
    if (!array.isArray())
        return std::nullopt;
    std::vector<T> elementos;
    for (const QJsonValue& item : array.toArray()) {
        try {
            elementos.push_back(le(item));
        } catch (const Falha&) {
        }
    }
    return elementos;
}

} // namespace travenix
