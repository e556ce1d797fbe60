/*
 * Keeps named temporary tables filled from reading statements and reuses them between calls.
 * Situacao reads the connection's change counter and data_version as a stamp. Tabela refills a
 * table unless the table still exists and FPreenchidas holds the same statement and stamp for it.
 */
#include "database/consultas_materializadas.h"

#include "database/sql_literal.h"
#include "database/sqlite_conexao.h"

namespace travenix {

std::pair<TConsultasMaterializadas::TCarimbo, bool>
TConsultasMaterializadas::Situacao(const QString& nome) {
    // total_changes() counts every row this connection wrote; data_version moves when another
    // connection commits. Filling a table with CREATE ... AS moves neither.
    const TResultadoSqlite linha = FConexao.Consulta(
        QStringLiteral("SELECT total_changes(), (SELECT data_version FROM pragma_data_version), "
                       "EXISTS (SELECT 1 FROM temp.sqlite_master WHERE type = 'table' AND "
                       "name = %1)")
            .arg(QuotedStr(nome)));
    // The statement has no FROM, so it always returns exactly one row.
    const auto& valores = linha.Linhas.at(0);
    return {{valores.at(0).toLongLong(), valores.at(1).toLongLong()}, valores.at(2).toBool()};
}

QString TConsultasMaterializadas::Tabela(const QString& nome, const QString& sql) {
    const QString tabela = QStringLiteral("temp.[") + nome + u']';
    const auto [carimbo, existe] = Situacao(nome);
    const auto preenchida = FPreenchidas.constFind(nome);
    if (existe && preenchida != FPreenchidas.cend() && preenchida->Sql == sql &&
        preenchida->Carimbo == carimbo)
        return tabela;

    // The entry is forgotten before the DROP and CREATE, so a failure in either leaves no stale
    // record.
    FPreenchidas.remove(nome);
    FConexao.Consulta(QStringLiteral("DROP TABLE IF EXISTS ") + tabela);
    FConexao.Consulta(QStringLiteral("CREATE TEMP TABLE [") + nome + QStringLiteral("] AS ") + sql);
    if (!FConexao.EmTransacao())
        FPreenchidas.insert(nome, {sql, Situacao(nome).first});
    return tabela;
}

} // namespace travenix
