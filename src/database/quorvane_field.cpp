/*
 * Describes one table column and turns it into its CREATE TABLE fragment, into JSON and back.
 * Names are bracketed by IdentificadorSql, and the type part comes from ParteTipo. DeJson checks
 * the type name and the size before accepting a description.
 */
#include "database/quorvane_field.h"

#include "common/falha.h"

#include "json/json_form.h"
#include <QStringList>

namespace travenix {

namespace {

QString ParteTipo(TFieldType tipo, int size) {
    switch (tipo) {
    case ftString:
        // Sizes under 3 give CHAR and the rest VARCHAR: size 2 gives " CHAR(2) " and size 40 gives
        // " VARCHAR(40) ".
        return (size < 3 ? QStringLiteral(" CHAR(") : QStringLiteral(" VARCHAR(")) +
               QString::number(size) + QStringLiteral(") ");
    case ftInteger:
        return QStringLiteral(" INT ");
    case ftFloat:
        return QStringLiteral(" FLOAT ");
    case ftDate:
        return QStringLiteral(" DATE ");
    case ftTime:
        return QStringLiteral(" TIME ");
    default:
        // Any other type adds no type word, so the column is declared without a type.
        return {};
    }
}

} // namespace

QString IdentificadorSql(const QString& nome) {
    // No escaping is done, so any name that could break the brackets is refused: "a]b" raises
    // Falha instead of closing the quoting early.
    if (nome.isEmpty() || nome.contains(u']') || nome.contains(QChar(0)))
        throw Falha(QStringLiteral("Nome inválido para tabela ou campo: ") + nome);
    return u'[' + nome + u']';
}

TClassQuorvaneField::TClassQuorvaneField(QString nomeField, TFieldType tipoDados, int size,
                                         bool isPK, bool isAutoIncremento, bool notNull)
    : FNomeField(std::move(nomeField)), FTipoDados(tipoDados), FSize(size),
      FIsAutoIncremento(isAutoIncremento), FIsPK(isPK), FNotNull(notNull) {}

QString TClassQuorvaneField::GetCreateField() const {
    // The name is upper-cased here. The auto-increment flag has no part in this text.
    return IdentificadorSql(FNomeField.toUpper()) + ParteTipo(FTipoDados, FSize) +
           (FIsPK ? QStringLiteral(" PRIMARY KEY ") : QStringLiteral(" ")) +
           (FNotNull ? QStringLiteral(" NOT NULL ") : QStringLiteral(" "));
}

QJsonValue TClassQuorvaneField::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FNomeField", FNomeField)
        .Campo(u"FTipoDados", TipoDadosStr())
        .Campo(u"FSize", FSize)
        .Campo(u"FIsAutoIncremento", FIsAutoIncremento)
        .Campo(u"FIsPK", FIsPK)
        .Campo(u"FNotNull", FNotNull)
        .Objeto();
}

TClassQuorvaneField TClassQuorvaneField::DeJson(const QJsonValue& json) {
    const TLeitorJson leitor(json);
    TClassQuorvaneField campo;
    campo.FNomeField = leitor.Texto(u"FNomeField");
    // When the type is absent, the type name of a default field is used.
    const QString tipo = leitor.Texto(u"FTipoDados", campo.TipoDadosStr());
    const auto tipoDados = TipoCampoDeNome(tipo);
    if (!tipoDados)
        throw Falha(QStringLiteral("Tipo de campo inválido: ") + tipo);
    campo.FTipoDados = *tipoDados;
    const qint64 size = leitor.Inteiro(u"FSize");
    // The range is checked before narrowing, so a size such as 2^32 raises Falha instead of
    // wrapping.
    if (size < INT32_MIN || size > INT32_MAX)
        throw Falha(QStringLiteral("Tamanho de campo inválido: %1").arg(size));
    campo.FSize = static_cast<int>(size);
    campo.FIsAutoIncremento = leitor.Booleano(u"FIsAutoIncremento");
    campo.FIsPK = leitor.Booleano(u"FIsPK");
    campo.FNotNull = leitor.Booleano(u"FNotNull");
    return campo;
}

void TListaQuorvaneFields::AddField(const QString& AField, int ASize, TFieldType ATipo, bool AIsPK,
                                    bool AIsAutoInc, bool ANotNull) {
    emplace_back(AField, ATipo, ASize, AIsPK, AIsAutoInc, ANotNull);
}

QString TListaQuorvaneFields::GetListPKNames() const {
    QStringList nomes;
    // Names follow column order, so a composite key lists its columns as the description gives
    // them.
    for (const auto& campo : *this)
        if (campo.IsPK())
            nomes << campo.NomeField();
    return nomes.join(QStringLiteral(", "));
}

} // namespace travenix
