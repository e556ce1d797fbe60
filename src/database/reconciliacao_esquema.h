#pragma once

#include <QString>

namespace travenix {

class TConexaoSqlite;

// Brings the database's tables in line with the description file, run every time the
// connection opens: missing tables are created; a table whose stored CREATE text lacks a
// described column name (or the word FLOAT for a float column) is dropped and created anew,
// empty (the next update import refills it). A missing file does nothing; a file that cannot
// be read as a description is deleted (the next update brings a fresh one) and nothing else
// happens. The catalogue indexes are made for every described table and the planner's
// statistics refreshed (indices_catalogo.h).
// Errors of the statements themselves propagate.
void ReconciliaEsquema(TConexaoSqlite& conexao, const QString& arquivoDescricao);

} // namespace travenix
