#pragma once

#include "database/sqlite_conexao.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace travenix {

// One column value of the current row.
class TCampo {
public:
    TCampo(QString nome, QVariant valor) : FNome(std::move(nome)), FValor(std::move(valor)) {}

    const QString& FieldName() const { return FNome; }
    const QVariant& Value() const { return FValor; }
    bool IsNull() const { return FValor.isNull(); }
    // Null reads as "", 0 and 0.0. Text that is not a number raises Falha.
    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    // Stored as ISO text ("YYYY-MM-DD HH:MM:SS[.ZZZ]"); anything else raises Falha.
    QDateTime AsDateTime() const;

private:
    QString FNome;
    QVariant FValor;
};

// A query object: its statement text and, once opened, all the rows with a cursor. Bound to
// the connection it was created for; the caller owns it.
class TQuery {
public:
    explicit TQuery(TConexaoSqlite& conexao) : FConexao(conexao) {}

    const QString& SQL() const { return FSQL; }
    // Replacing the text closes the query (its previous rows are gone).
    void SetSQL(const QString& sql);

    // Runs the statement, fetches all its rows and puts the cursor on the first.
    void Open();
    // Runs the statement(s) without keeping rows.
    void ExecSQL();
    void Close();
    bool Active() const { return FAtiva; }

    int RecordCount() const { return static_cast<int>(FResultado.Linhas.size()); }
    bool IsEmpty() const { return RecordCount() == 0; }
    bool Eof() const { return FLinha >= RecordCount(); }
    void First() { FLinha = 0; }
    void Next();
    int RecNo() const { return FLinha; }

    int FieldCount() const { return static_cast<int>(FResultado.Colunas.size()); }
    const QStringList& FieldNames() const { return FResultado.Colunas; }
    TCampo Fields(int coluna) const;
    // Column by name, case-insensitive; an unknown name raises Falha.
    TCampo FieldByName(const QString& nome) const;
    bool TemCampo(const QString& nome) const;

private:
    TConexaoSqlite& FConexao;
    QString FSQL;
    TResultadoSqlite FResultado;
    bool FAtiva = false;
    int FLinha = 0;
};

} // namespace travenix
