#pragma once

namespace travenix {

class TConexaoSqlite;
class TClassQuorvaneTable;

// The indexes the catalogue statements need (group and parent lookups of the selection lists
// and of a system's content). They are not part of the table description, so they are made
// here whenever a described table is checked: after a table is created or rebuilt (a dropped
// table loses its indexes) and for tables already in place. An index is made only when the
// description has all its columns.
void CriaIndicesCatalogo(TConexaoSqlite& conexao, const TClassQuorvaneTable& tabela);

// Refreshes the statistics the query planner uses to order the joins of the catalogue
// statements. Without them it guesses, and with the covering indexes above a guess can turn a
// few milliseconds into seconds. Run after the tables are reconciled, so the statistics follow
// the rows of the last update import.
void AtualizaEstatisticas(TConexaoSqlite& conexao);

} // namespace travenix
