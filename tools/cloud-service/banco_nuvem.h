#pragma once

#include "database/sqlite_conexao.h"

#include <QString>
#include <functional>

namespace travenix {

// The service's own database, DIR/norvia.db: companies, phones, operators, devices, customers
// and vehicles, reports, cloud faults and solutions with their likes, terms, access and usage
// logs. The schema is made on first start and the demo seeded once.
class TBancoNuvem {
public:
    // Opens (creating) pasta/norvia.db. Throws Falha.
    explicit TBancoNuvem(const QString& pasta);

    TResultadoSqlite Consulta(const QString& sql) { return FConexao.Consulta(sql); }
    // The id of the row the last INSERT made.
    qint64 UltimoId();

    // Runs trabalho in one transaction: committed whole, or rolled back when it throws, so a
    // process killed midway leaves nothing half-written.
    void EmTransacao(const std::function<void()>& trabalho);

private:
    void CriaEsquema();

    TConexaoSqlite FConexao;
};

} // namespace travenix
