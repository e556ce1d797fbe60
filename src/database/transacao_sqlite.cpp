/*
 * Maps nested StartTransaction/Commit/Rollback calls onto one SQLite transaction. The outermost
 * level is BEGIN/COMMIT/ROLLBACK, and each inner level is a savepoint named by its depth. FNivel
 * counts the open levels and is brought back in line with the connection before each use, and
 * Commit and Rollback do nothing when no level is open.
 */
#include "database/transacao_sqlite.h"

#include "database/sqlite_conexao.h"

namespace travenix {

namespace {

QString Savepoint(int nivel) {
    return QStringLiteral("TRAVENIX_NIVEL_%1").arg(nivel);
}

} // namespace

bool TTransacaoSqlite::Active() const {
    return FConexao.EmTransacao();
}

int TTransacaoSqlite::Nivel() {
    // SQLite ends a transaction by itself after some errors, and a statement may open one:
    // the connection has the last word.
    if (!Active())
        FNivel = 0;
    else if (FNivel == 0)
        FNivel = 1;
    return FNivel;
}

void TTransacaoSqlite::StartTransaction() {
    Nivel();
    // At depth 0 this issues BEGIN and the depth becomes 1; at depth 1 it issues SAVEPOINT
    // TRAVENIX_NIVEL_1 and the depth becomes 2.
    FConexao.Consulta(FNivel == 0 ? QStringLiteral("BEGIN")
                                  : QStringLiteral("SAVEPOINT ") + Savepoint(FNivel));
    ++FNivel;
}

void TTransacaoSqlite::Commit() {
    if (Nivel() == 0)
        return;
    FConexao.Consulta(FNivel == 1 ? QStringLiteral("COMMIT")
                                  : QStringLiteral("RELEASE ") + Savepoint(FNivel - 1));
    --FNivel;
}

void TTransacaoSqlite::Rollback() {
    if (Nivel() == 0)
        return;
    --FNivel;
    if (FNivel == 0) {
        FConexao.Consulta(QStringLiteral("ROLLBACK"));
        return;
    }
    // ROLLBACK TO undoes the savepoint's work but leaves it open, so the RELEASE that follows
    // removes it; from depth 2, both act on TRAVENIX_NIVEL_1.
    const QString nome = Savepoint(FNivel);
    FConexao.Consulta(QStringLiteral("ROLLBACK TO ") + nome);
    FConexao.Consulta(QStringLiteral("RELEASE ") + nome);
}

} // namespace travenix
