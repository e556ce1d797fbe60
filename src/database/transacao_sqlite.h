#pragma once

namespace travenix {

class TConexaoSqlite;

// The one transaction object of the data module. A start while a transaction is open nests
// it as a savepoint, so an inner rollback never undoes the outer work.
class TTransacaoSqlite {
public:
    explicit TTransacaoSqlite(TConexaoSqlite& conexao) : FConexao(conexao) {}

    void StartTransaction();
    // Commits the innermost open level; nothing when none is open.
    void Commit();
    // Rolls back the innermost open level; nothing when none is open.
    void Rollback();
    bool Active() const;

private:
    int Nivel();

    TConexaoSqlite& FConexao;
    int FNivel = 0;
};

} // namespace travenix
