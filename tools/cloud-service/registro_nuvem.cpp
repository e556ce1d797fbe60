/*
 * Maps records between JSON objects and SQL. Field names such as "FPLACA" are matched without
 * regard to case after their first letter is dropped. Values become SQL literals in field order,
 * and query cells are read with bounds checks. The login and report calls share the Sql, Celula
 * and member helpers.
 */
#include "registro_nuvem.h"

#include "database/sql_literal.h"

#include "json/json_form.h"
#include <QStringList>

namespace travenix {

QJsonValue MembroJson(const QJsonObject& objeto, const QString& campo) {
    // The first letter is dropped, so field "FRazao_Social" looks up member "Razao_Social" in any
    // case.
    const QString nome = campo.mid(1);
    for (auto membro = objeto.begin(); membro != objeto.end(); ++membro)
        if (membro.key().compare(nome, Qt::CaseInsensitive) == 0)
            return membro.value();
    return QJsonValue(QJsonValue::Undefined);
}

QString TextoMembro(const QJsonObject& objeto, const QString& campo) {
    const QJsonValue valor = MembroJson(objeto, campo);
    // A number comes back as its integer digits, so 3.0 gives "3"; a missing or non-text member
    // gives an empty text.
    return valor.isDouble() ? QString::number(valor.toInteger()) : valor.toString();
}

qint64 InteiroMembro(const QJsonObject& objeto, const QString& campo) {
    const QJsonValue valor = MembroJson(objeto, campo);
    // A text member is parsed, so "42" gives 42; unparsable text, or a member that is neither text
    // nor a number, gives 0.
    return valor.isString() ? valor.toString().toLongLong() : valor.toInteger();
}

void PoeMembro(QJsonObject& objeto, const QString& campo, const QJsonValue& valor) {
    const QString nome = campo.mid(1);
    // erase returns the following iterator, so the loop steps forward itself only when nothing was
    // removed.
    for (auto membro = objeto.begin(); membro != objeto.end();)
        membro = membro.key().compare(nome, Qt::CaseInsensitive) == 0 ? objeto.erase(membro)
                                                                      : membro + 1;
    // The member is inserted under NomeMembroJson's name for the field, not under the stripped
    // name used for matching.
    objeto.insert(NomeMembroJson(campo), valor);
}

QJsonObject RegistroDaLinha(const TCamposNuvem& campos, const TResultadoSqlite& resultado,
                            size_t linha) {
    TEscritorJson escritor;
    for (const TCampoNuvem& campo : campos) {
        // A column missing from the result gives index -1, which Celula turns into an empty value,
        // so the field is written as 0 or as empty text.
        const QVariant valor =
            Celula(resultado, linha, static_cast<int>(resultado.Colunas.indexOf(campo.Coluna)));
        escritor.Campo(QString::fromLatin1(campo.Campo), campo.Inteiro
                                                             ? QJsonValue(valor.toLongLong())
                                                             : QJsonValue(valor.toString()));
    }
    return escritor.Objeto();
}

QString ColunasSql(const TCamposNuvem& campos) {
    QStringList colunas;
    for (const TCampoNuvem& campo : campos)
        colunas << QString::fromLatin1(campo.Coluna);
    return colunas.join(QStringLiteral(", "));
}

namespace {
QString ValorSql(const TCampoNuvem& campo, const QJsonObject& objeto) {
    const QString nome = QString::fromLatin1(campo.Campo);
    return campo.Inteiro ? Sql(InteiroMembro(objeto, nome)) : Sql(TextoMembro(objeto, nome));
}
} // namespace

QString ValoresSql(const TCamposNuvem& campos, const QJsonObject& objeto) {
    QStringList valores;
    for (const TCampoNuvem& campo : campos)
        valores << ValorSql(campo, objeto);
    return valores.join(QStringLiteral(", "));
}

QString AtribuicoesSql(const TCamposNuvem& campos, const QJsonObject& objeto) {
    QStringList atribuicoes;
    for (const TCampoNuvem& campo : campos)
        atribuicoes << QString::fromLatin1(campo.Coluna) + QStringLiteral(" = ") +
                           ValorSql(campo, objeto);
    return atribuicoes.join(QStringLiteral(", "));
}

QString Sql(const QString& texto) {
    return QuotedStr(texto);
}

QString Sql(qint64 numero) {
    return QString::number(numero);
}

QVariant Celula(const TResultadoSqlite& resultado, size_t linha, int coluna) {
    // A row or column out of range, including a negative column, yields an invalid QVariant
    // instead of failing.
    if (linha >= resultado.Linhas.size() || coluna < 0 ||
        static_cast<size_t>(coluna) >= resultado.Linhas[linha].size())
        return {};
    return resultado.Linhas[linha][static_cast<size_t>(coluna)];
}

} // namespace travenix
