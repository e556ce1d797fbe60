#pragma once

#include "common/falha.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringView>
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
    // Raises Falha(ErroNaoEObjeto) when the value is not an object.
    explicit TLeitorJson(const QJsonValue& valor);

    QString Texto(QStringView nomeCampo, const QString& padrao = {}) const;
    bool Booleano(QStringView nomeCampo, bool padrao = false) const;
    qint64 Inteiro(QStringView nomeCampo, qint64 padrao = 0) const;
    double Real(QStringView nomeCampo, double padrao = 0) const;
    // The member as it is (undefined when missing).
    QJsonValue Valor(QStringView nomeCampo) const;

private:
    QJsonValue Membro(QStringView nomeCampo, QJsonValue::Type tipo) const;

    QJsonObject FObjeto;
};

// The owning-list envelope around the given elements.
QJsonObject ListaJson(const QJsonArray& itens);
// The elements of an owning list, taken from "items". A missing or null list is empty; a
// list that is not an object, or whose "items" is not an array, raises Falha.
QJsonArray ItensListaJson(const QJsonValue& lista);

// An owning list of any element kind: converte(elemento) gives the element's JSON value.
template <class Lista, class Converte>
QJsonObject ListaParaJson(const Lista& lista, Converte converte) {
    QJsonArray itens;
    for (const auto& elemento : lista)
        itens.append(converte(elemento));
    return ListaJson(itens);
}

// The elements of an owning list: le(QJsonValue) builds one element.
template <class T, class Le> std::vector<T> ListaDeJson(const QJsonValue& lista, Le le) {
    std::vector<T> elementos;
    for (const QJsonValue& item : ItensListaJson(lista))
        elementos.push_back(le(item));
    return elementos;
}

} // namespace travenix
