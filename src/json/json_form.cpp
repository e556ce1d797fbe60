/*
 * Maps fields to JSON members through NomeMembroJson, writes them with TEscritorJson and reads
 * them back with TLeitorJson. All of TLeitorJson's typed getters pass through Membro, so a missing
 * or null member yields the getter's default and a member of another JSON type throws Falha naming
 * the member. The owning-list helpers wrap an array in the list envelope and take it out again.
 */
#include "json/json_form.h"

#include <cmath>
#include <limits>

namespace travenix {

namespace {

Falha MembroInvalido(QStringView nomeCampo) {
    return Falha(QStringLiteral("Valor inválido no membro \"%1\"").arg(NomeMembroJson(nomeCampo)));
}

} // namespace

QString NomeMembroJson(QStringView nomeCampo) {
    // Only an upper-case "F" is dropped: "FTableName" gives "tableName", "Nome" gives "nome" and
    // "F" alone gives an empty name.
    QString nome = (nomeCampo.startsWith(u'F') ? nomeCampo.mid(1) : nomeCampo).toString();
    if (!nome.isEmpty())
        nome[0] = nome[0].toLower();
    return nome;
}

TEscritorJson& TEscritorJson::Campo(QStringView nomeCampo, const QJsonValue& valor) {
    // insert replaces a member of the same name, so the last call for a field wins.
    FObjeto.insert(NomeMembroJson(nomeCampo), valor);
    return *this;
}

TLeitorJson::TLeitorJson(const QJsonValue& valor, Qt::CaseSensitivity caso)
    : FObjeto(ObjetoJson(valor)), FCaso(caso) {}

QJsonValue TLeitorJson::Valor(QStringView nomeCampo) const {
    const QString nome = NomeMembroJson(nomeCampo);
    const auto exato = FObjeto.constFind(nome);
    if (exato != FObjeto.constEnd())
        return exato.value();
    // The loose scan runs only after the exact name missed, and it returns the first matching
    // member the object's iteration yields.
    if (FCaso == Qt::CaseInsensitive)
        for (auto membro = FObjeto.constBegin(); membro != FObjeto.constEnd(); ++membro)
            if (membro.key().compare(nome, Qt::CaseInsensitive) == 0)
                return membro.value();
    return QJsonValue(QJsonValue::Undefined);
}

QJsonValue TLeitorJson::Membro(QStringView nomeCampo, QJsonValue::Type tipo) const {
    const QJsonValue valor = Valor(nomeCampo);
    if (valor.isUndefined() || valor.isNull() || valor.type() == tipo)
        return valor;
    throw MembroInvalido(nomeCampo);
}

QString TLeitorJson::Texto(QStringView nomeCampo, const QString& padrao) const {
    return Membro(nomeCampo, QJsonValue::String).toString(padrao);
}

bool TLeitorJson::Booleano(QStringView nomeCampo, bool padrao) const {
    return Membro(nomeCampo, QJsonValue::Bool).toBool(padrao);
}

qint64 TLeitorJson::Inteiro(QStringView nomeCampo, qint64 padrao) const {
    const QJsonValue valor = Membro(nomeCampo, QJsonValue::Double);
    if (!valor.isDouble())
        return padrao;
    // Integers beyond 2^53 do not survive a JSON number anyway.
    constexpr double Limite = 9007199254740992.0;
    const double numero = valor.toDouble();
    // The test is written negated so that a NaN fails too; both 3.5 and 1e20 throw.
    if (!(numero >= -Limite && numero <= Limite) || std::trunc(numero) != numero)
        throw MembroInvalido(nomeCampo);
    return static_cast<qint64>(numero);
}

int TLeitorJson::Inteiro32(QStringView nomeCampo, int padrao) const {
    // padrao goes through Inteiro, so a missing member still gives it, while 3000000000 throws.
    const qint64 valor = Inteiro(nomeCampo, padrao);
    if (valor < std::numeric_limits<int>::min() || valor > std::numeric_limits<int>::max())
        throw MembroInvalido(nomeCampo);
    return static_cast<int>(valor);
}

double TLeitorJson::Real(QStringView nomeCampo, double padrao) const {
    return Membro(nomeCampo, QJsonValue::Double).toDouble(padrao);
}

QJsonObject ObjetoJson(const QJsonValue& valor) {
    if (!valor.isObject())
        throw Falha(ErroNaoEObjeto);
    return valor.toObject();
}

QJsonObject ListaJson(const QJsonArray& itens) {
    return QJsonObject{
        {QStringLiteral("ownsObjects"), true},
        {QStringLiteral("listHelper"), QJsonArray{static_cast<qint64>(itens.size())}},
        {QStringLiteral("items"), itens}};
}

QJsonArray ItensListaJson(const QJsonValue& lista) {
    // Only the type of "items" is checked; the count in "listHelper" is not compared with it.
    if (lista.isUndefined() || lista.isNull())
        return {};
    if (!lista.isObject())
        throw Falha(ErroNaoEObjeto);
    const QJsonValue itens = lista.toObject().value(QStringLiteral("items"));
    if (!itens.isArray())
        throw Falha(QStringLiteral("Lista sem \"items\""));
    return itens.toArray();
}

} // namespace travenix
