/*
 * Builds CREATE, SELECT, INSERT and UPDATE texts from a table description and an object's Qt
 * properties, and converts the description to and from JSON. Values are read by column name
 * through QObject::property and turned into literals by LiteralSql for the table's database kind.
 * INSERT and UPDATE are built inside ComDetalhe: while a column is recorded in a TDetalheCampo,
 * any Falha is replaced by a message naming that column, its type, its sizes and its value. Key
 * conditions come from WherePorChave, which both the key search and UPDATE use.
 */
#include "database/quorvane_table.h"

#include "common/falha.h"
#include "database/sql_literal.h"

#include "json/json_form.h"

namespace travenix {

namespace {

const QString Separador = QStringLiteral(", ");

QVariant ValorPropriedade(const QObject& obj, const QString& nome) {
    // A name with no matching property yields an invalid QVariant.
    return obj.property(nome.toUtf8().constData());
}

bool Vazio(const QVariant& valor) {
    // Empty text counts as missing as well as null, so "" is treated like an absent value.
    return ValorNulo(valor) || valor.toString().isEmpty();
}

Falha ErroNulo(const TClassQuorvaneField& campo) {
    return Falha(QStringLiteral("O campo ") + campo.NomeField() +
                 QStringLiteral(" não pode ser nulo."));
}

// What the INSERT and UPDATE errors tell about the column being worked on.
struct TDetalheCampo {
    const TClassQuorvaneField* Campo = nullptr;
    QString Valor;
    QString Formatado;
    bool SizeMaior = false;

    QString Mensagem() const {
        const QChar cr = u'\r';
        // "Size" is the length of the value's text, while "Field Size" is the declared size. Lines
        // are separated by carriage returns.
        return QStringLiteral(" - FieldName: ") + Campo->NomeField() + cr +
               QStringLiteral(" - FieldType: ") + Campo->TipoDadosStr() + cr +
               QStringLiteral(" - Size: ") + QString::number(Valor.size()) + cr +
               QStringLiteral(" - Field Size: ") + QString::number(Campo->Size()) + cr +
               QStringLiteral(" - Dados: ") + Valor + cr + QStringLiteral(" - Formatado: ") +
               Formatado + cr + QStringLiteral(" - Size maior: ") +
               (SizeMaior ? QStringLiteral("é maior") : QString()) + cr;
    }
};

// Builds the literal and applies the integer length rule, recording both in the detail.
QString LiteralVerificado(const TClassQuorvaneTable& tabela, const TClassQuorvaneField& campo,
                          const QVariant& valor, TDetalheCampo& detalhe) {
    detalhe.Formatado = LiteralSql(campo.TipoDados(), valor, tabela.TipoDTB());
    // Integer literals may be up to Size + 2 characters long, and a Size of -1 turns the check
    // off. With Size 4, "123456" (6 characters) passes and "1234567" (7 characters) raises Falha.
    if (campo.TipoDados() == ftInteger && campo.Size() != -1 &&
        detalhe.Formatado.size() > campo.Size() + 2) {
        detalhe.SizeMaior = true;
        throw Falha(QStringLiteral("O valor ") + detalhe.Formatado +
                    QStringLiteral(" excede o tamanho do campo ") + QString::number(campo.Size()));
    }
    return detalhe.Formatado;
}

template <class Gera> QString ComDetalhe(Gera gera) {
    TDetalheCampo detalhe;
    try {
        return gera(detalhe);
    } catch (const Falha&) {
        // With no column recorded, the error goes out unchanged. With a column recorded, its
        // original text is replaced by the column details.
        if (!detalhe.Campo)
            throw;
        throw Falha(detalhe.Mensagem());
    }
}

TDetalheCampo DetalheDe(const TClassQuorvaneField& campo, const QVariant& valor) {
    TDetalheCampo detalhe;
    detalhe.Campo = &campo;
    detalhe.Valor = valor.toString();
    return detalhe;
}

} // namespace

TClassQuorvaneTable::TClassQuorvaneTable(QString ATableName, QString ATipoDTB)
    : FTableName(std::move(ATableName)), FTipoDTB(std::move(ATipoDTB)) {}

QString TClassQuorvaneTable::GetCreateToSqLite() const {
    QStringList campos;
    for (const auto& campo : FFieldList)
        campos << campo.GetCreateField();
    // Only this text upper-cases and brackets the names. The other texts use the table and column
    // names as given.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + IdentificadorSql(FTableName.toUpper()) +
           QStringLiteral(" ( ") + campos.join(Separador) + QStringLiteral(");");
}

QString TClassQuorvaneTable::GetPkName() const {
    for (const auto& campo : FFieldList)
        if (campo.IsPK())
            return campo.NomeField();
    return {};
}

QString TClassQuorvaneTable::GetSqlSelectAll() const {
    QStringList nomes;
    // Key columns are left out of the list.
    for (const auto& campo : FFieldList)
        if (!campo.IsPK())
            nomes << campo.NomeField();
    return QStringLiteral("SELECT ") + nomes.join(Separador) + QStringLiteral(" FROM ") +
           FTableName;
}

QString TClassQuorvaneTable::Literal(const TClassQuorvaneField& campo,
                                     const QVariant& valor) const {
    return LiteralSql(campo.TipoDados(), valor, FTipoDTB);
}

QString TClassQuorvaneTable::WherePorChave(const QObject& obj) const {
    QStringList condicoes;
    for (const auto& campo : FFieldList) {
        if (!campo.IsPK())
            continue;
        const QVariant valor = ValorPropriedade(obj, campo.NomeField());
        // Every key column must have a value. The conditions are joined with AND, one per key
        // column in column order.
        if (ValorNulo(valor))
            throw ErroNulo(campo);
        condicoes << campo.NomeField() + QStringLiteral(" = ") + Literal(campo, valor);
    }
    return QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
}

QString TClassQuorvaneTable::GetSqlBuscaPK(const QObject& obj) const {
    return QStringLiteral("SELECT ") + FFieldList.GetListPKNames() + QStringLiteral(" FROM ") +
           FTableName + WherePorChave(obj);
}

QString TClassQuorvaneTable::GetSqlBuscaByFields(const QObject& obj,
                                                 const QStringList& AFields) const {
    QStringList condicoes;
    // Given names are matched case-sensitively against the description, and names not described
    // are skipped. Falha is raised only when none of them matches.
    for (const QString& nome : AFields)
        for (const auto& campo : FFieldList)
            if (campo.NomeField() == nome) {
                condicoes << nome + QStringLiteral(" = ") +
                                 Literal(campo, ValorPropriedade(obj, nome));
                break;
            }
    if (condicoes.isEmpty())
        throw Falha(QStringLiteral("Nenhum campo da tabela ") + FTableName +
                    QStringLiteral(" para a busca: ") + AFields.join(Separador));
    return QStringLiteral("SELECT ") + FFieldList.GetListPKNames() + QStringLiteral(" FROM ") +
           FTableName + QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
}

QString TClassQuorvaneTable::GetSqlBuscaByFields(const QObject& obj, const QString& AField) const {
    return GetSqlBuscaByFields(obj, QStringList{AField});
}

QString TClassQuorvaneTable::GetSqlInsert(const QObject& obj) const {
    return ComDetalhe([&](TDetalheCampo& detalhe) {
        QStringList nomes;
        QStringList literais;
        for (const auto& campo : FFieldList) {
            // Auto-increment keys are left out so the database assigns them.
            if (campo.IsPK() && campo.IsAutoIncremento())
                continue;
            const QVariant valor = ValorPropriedade(obj, campo.NomeField());
            detalhe = DetalheDe(campo, valor);
            // Key values are never skipped. An empty non-key value is left out of the column list,
            // unless its column is NOT NULL, which raises Falha.
            if (!campo.IsPK() && Vazio(valor)) {
                if (campo.NotNull())
                    throw ErroNulo(campo);
                continue;
            }
            literais << LiteralVerificado(*this, campo, valor, detalhe);
            nomes << campo.NomeField();
        }
        return QStringLiteral("INSERT INTO ") + FTableName + QStringLiteral(" (") +
               nomes.join(Separador) + QStringLiteral(") VALUES (") + literais.join(Separador) +
               QStringLiteral(");");
    });
}

QString TClassQuorvaneTable::GetSqlUpdate(const QObject& obj) const {
    return ComDetalhe([&](TDetalheCampo& detalhe) {
        QStringList pares;
        for (const auto& campo : FFieldList) {
            if (campo.IsPK())
                continue;
            const QVariant valor = ValorPropriedade(obj, campo.NomeField());
            detalhe = DetalheDe(campo, valor);
            // An empty value leaves its column out of the SET list, so the stored value stays as
            // it was instead of being cleared.
            if (Vazio(valor)) {
                if (campo.NotNull())
                    throw ErroNulo(campo);
                continue;
            }
            pares << campo.NomeField() + QStringLiteral(" = ") +
                         LiteralVerificado(*this, campo, valor, detalhe);
        }
        // Clearing the detail lets the key errors from WherePorChave and the "nothing to update"
        // error keep their own messages, rather than taking the details of the last column.
        detalhe = {};
        if (pares.isEmpty())
            throw Falha(QStringLiteral("Nenhum campo para atualizar"));
        return QStringLiteral("UPDATE ") + FTableName + QStringLiteral(" SET ") +
               pares.join(Separador) + WherePorChave(obj);
    });
}

QJsonValue TClassQuorvaneTable::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FTableName", FTableName)
        .Campo(u"FFieldList",
               ListaParaJson(FFieldList, [](const auto& campo) { return campo.ParaJson(); }))
        .Campo(u"FTipoDTB", FTipoDTB)
        .Objeto();
}

TClassQuorvaneTable TClassQuorvaneTable::DeJson(const QJsonValue& json) {
    const TLeitorJson leitor(json);
    // The name and the database kind are read first. Each column is then read in order, and a bad
    // column raises its own Falha.
    TClassQuorvaneTable tabela(leitor.Texto(u"FTableName"), leitor.Texto(u"FTipoDTB"));
    for (const QJsonValue& item : ItensListaJson(leitor.Valor(u"FFieldList")))
        tabela.FFieldList.push_back(TClassQuorvaneField::DeJson(item));
    return tabela;
}

const TClassQuorvaneTable* TListaQuorvaneTables::GetTableByName(const QString& AName) const {
    for (const auto& tabela : *this)
        if (tabela.TableName() == AName)
            return &tabela;
    return nullptr;
}

} // namespace travenix
