#pragma once

#include "catalogo_demo.h"
#include "database/db_to_json.h"
#include "escritor_sql.h"

namespace travenix {

// The SQL files of every described table, in the description's order (a table without rows
// has none).
struct TTabelaSql {
    QString Tabela;
    std::vector<TArquivoSqlGerado> Arquivos;
    qint64 Linhas = 0;
};

// Writes the rows of the catalogue into SQL files in pastaSql (ending in "/").
std::vector<TTabelaSql> EscreveTabelasDemo(const TCatalogoDemo& catalogo,
                                           const TClassDbToJson& descricao,
                                           const QString& pastaSql);

} // namespace travenix
