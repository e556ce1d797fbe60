#pragma once

#include "database/quorvane_field.h"

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace travenix {

// A table description and the SQL texts built from it. The values of INSERT, UPDATE and WHERE
// texts come from the object's properties (Q_PROPERTY) named after the columns; a missing
// property, a null value or an integer -1 counts as null.
class TClassQuorvaneTable {
public:
    explicit TClassQuorvaneTable(QString ATableName = {}, QString ATipoDTB = {});

    const QString& TableName() const { return FTableName; }
    void SetTableName(const QString& v) { FTableName = v; }
    TListaQuorvaneFields& FieldList() { return FFieldList; }
    const TListaQuorvaneFields& FieldList() const { return FFieldList; }
    // Database kind; "MSSQL" and "FIREBIRD" get their own date and time literals.
    const QString& TipoDTB() const { return FTipoDTB; }
    void SetTipoDTB(const QString& v) { FTipoDTB = v; }

    // "CREATE TABLE IF NOT EXISTS [NAME] ( " + field texts joined by ", " + ");".
    QString GetCreateToSqLite() const;
    // The first key column's name ("" without a key).
    QString GetPkName() const;
    // SELECT of all non-key columns.
    QString GetSqlSelectAll() const;
    // SELECT of the key columns WHERE the key equals the object's key.
    QString GetSqlBuscaPK(const QObject& obj) const;
    // SELECT of the key columns WHERE the given described columns equal the object's values.
    QString GetSqlBuscaByFields(const QObject& obj, const QStringList& AFields) const;
    QString GetSqlBuscaByFields(const QObject& obj, const QString& AField) const;
    QString GetSqlInsert(const QObject& obj) const;
    // UPDATE of the object's set columns by its key.
    QString GetSqlUpdate(const QObject& obj) const;

    QJsonValue ParaJson() const;
    static TClassQuorvaneTable DeJson(const QJsonValue& json);

private:
    QString Literal(const TClassQuorvaneField& campo, const QVariant& valor) const;
    QString WherePorChave(const QObject& obj) const;

    QString FTableName;
    TListaQuorvaneFields FFieldList;
    QString FTipoDTB;
};

class TListaQuorvaneTables : public std::vector<TClassQuorvaneTable> {
public:
    // The table whose name equals AName exactly, or none.
    const TClassQuorvaneTable* GetTableByName(const QString& AName) const;
};

} // namespace travenix
