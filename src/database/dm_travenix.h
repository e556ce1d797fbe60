#pragma once

#include "database/consultas_materializadas.h"
#include "database/query.h"
#include "database/sqlite_conexao.h"
#include "database/transacao_sqlite.h"

#include <QString>
#include <memory>

namespace travenix {

// The data module: the program's only connection to the catalogue database and its only
// transaction object. Every statement of the program runs through Search or Exec.
class TDmTravenix {
public:
    TDmTravenix() = default;
    TDmTravenix(const TDmTravenix&) = delete;
    TDmTravenix& operator=(const TDmTravenix&) = delete;

    // Keeps the folder (ending in "/") and the description file name. False, without touching
    // the connection, when APath + AConfJson does not exist; otherwise opens the connection
    // (reconciling the tables with the description) and returns true. Raises Falha
    // "Falha de Conexão" when the database cannot be opened.
    bool IniciaDataModule(const QString& APath, const QString& AConfJson);
    // Commits the pending transaction, nested levels included (rolling back silently when that
    // fails), and closes.
    void EncerraDataModule();

    // Runs a reading statement into the caller's query object (created when the variable is
    // empty, or always when AInicializaNil), all rows fetched, cursor on the first.
    // Database errors propagate.
    void Search(std::unique_ptr<TQuery>& AQuery, const QString& ASQL, bool AInicializaNil);
    // The same with a fresh query object.
    std::unique_ptr<TQuery> Search(const QString& ASQL);
    // Runs writing statement(s), inside a transaction of its own when ACommit. On any error
    // the transaction (its own or the caller's) is rolled back and Falha carries the message.
    void Exec(std::unique_ptr<TQuery>& AQuery, const QString& ASQL, bool AInicializaNil,
              bool ACommit);
    static void DestroyQuery(std::unique_ptr<TQuery>& AQuery);

    void StartTransaction();
    // Commits a pending transaction; when that fails, rolls back and raises Falha.
    void Commit();
    void Rollback();
    bool InTransaction() const { return fdtSqLite.Active(); }

    // "temp.[ANome]", a temporary table holding the rows of the reading statement ASQL as the
    // data stands now; filled again only when the statement or the data changed since
    // (consultas_materializadas.h). Database errors propagate.
    QString TabelaMaterializada(const QString& ANome, const QString& ASQL);

    // True when the table exists; false on any error (closed connection included).
    bool TableExists(const QString& ATableName);

    bool Conectado() const { return conSqLite.Aberta(); }
    const QString& Path() const { return FPath; }
    const QString& ConfJson() const { return FConfJson; }
    // FPath + "Travenix.s3db".
    QString ArquivoBanco() const;

private:
    void Conecta();
    void PreparaQuery(std::unique_ptr<TQuery>& AQuery, const QString& ASQL, bool AInicializaNil);

    TConexaoSqlite conSqLite;
    TTransacaoSqlite fdtSqLite{conSqLite};
    TConsultasMaterializadas FMaterializadas{conSqLite};
    QString FPath;
    QString FConfJson;
};

} // namespace travenix
