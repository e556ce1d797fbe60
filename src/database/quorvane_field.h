#pragma once

#include "database/tipo_campo.h"

#include <QJsonValue>
#include <QString>
#include <vector>

namespace travenix {

// One column of a table description.
class TClassQuorvaneField {
public:
    TClassQuorvaneField() = default;
    TClassQuorvaneField(QString nomeField, TFieldType tipoDados, int size, bool isPK,
                        bool isAutoIncremento, bool notNull);

    const QString& NomeField() const { return FNomeField; }
    void SetNomeField(const QString& v) { FNomeField = v; }
    TFieldType TipoDados() const { return FTipoDados; }
    void SetTipoDados(TFieldType v) { FTipoDados = v; }
    int Size() const { return FSize; }
    void SetSize(int v) { FSize = v; }
    bool IsPK() const { return FIsPK; }
    void SetIsPK(bool v) { FIsPK = v; }
    bool IsAutoIncremento() const { return FIsAutoIncremento; }
    void SetIsAutoIncremento(bool v) { FIsAutoIncremento = v; }
    bool NotNull() const { return FNotNull; }
    void SetNotNull(bool v) { FNotNull = v; }
    QString TipoDadosStr() const { return NomeTipoCampo(FTipoDados); }

    // "[NAME]" + type part + primary-key part + not-null part.
    QString GetCreateField() const;

    QJsonValue ParaJson() const;
    static TClassQuorvaneField DeJson(const QJsonValue& json);

private:
    QString FNomeField;
    TFieldType FTipoDados = ftUnknown;
    int FSize = 0;
    bool FIsAutoIncremento = false;
    bool FIsPK = false;
    bool FNotNull = false;
};

// The columns of a table, in column order.
class TListaQuorvaneFields : public std::vector<TClassQuorvaneField> {
public:
    void AddField(const QString& AField, int ASize, TFieldType ATipo, bool AIsPK, bool AIsAutoInc,
                  bool ANotNull);
    // Key column names joined by ", " ("" without a key).
    QString GetListPKNames() const;
};

// "[" + name + "]": names are identifiers, never values, and a "]" would end the quoting.
QString IdentificadorSql(const QString& nome);

} // namespace travenix
