/*
 * Brings the database tables in line with the JSON table description. A described table missing
 * from the database is created. A table whose stored CREATE text lacks a described column name, or
 * lacks FLOAT for a float column, is dropped and created again, losing its rows. Every described
 * table then gets its catalogue indexes, and statistics are refreshed at the end. Tables that
 * exist only in the database are left alone.
 */
#include "database/reconciliacao_esquema.h"

#include "common/falha.h"
#include "database/db_to_json.h"
#include "database/indices_catalogo.h"
#include "database/query.h"
#include "database/sql_literal.h"
#include "database/sqlite_conexao.h"
#include "trace/debug.h"

#include <QFile>
#include <optional>

namespace travenix {

namespace {

std::optional<TClassDbToJson> CarregaDescricao(const QString& arquivo) {
    try {
        return TClassDbToJson::CarregaDoArquivo(arquivo);
    } catch (const Falha& erro) {
        DebugText(QStringLiteral("Descrição das tabelas descartada: ") + erro.Texto());
        // Deleting the unreadable file means the next run finds no file and returns early.
        QFile::remove(arquivo);
        return std::nullopt;
    }
}

// The stored CREATE text in upper case, or nothing when the table does not exist.
std::optional<QString> CreateGravado(TConexaoSqlite& conexao, const QString& tabela) {
    TQuery query(conexao);
    // The name arrives upper-cased, the case the CREATE texts here give it.
    query.SetSQL(QStringLiteral("SELECT * FROM sqlite_master WHERE TYPE = %1 AND TBL_NAME = %2")
                     .arg(QuotedStr(QStringLiteral("table")), QuotedStr(tabela)));
    query.Open();
    if (query.IsEmpty())
        return std::nullopt;
    return query.FieldByName(QStringLiteral("SQL")).AsString().toUpper();
}

// A text search, not a column comparison: a name found anywhere in the statement counts.
bool Desatualizada(const TClassQuorvaneTable& tabela, const QString& createGravado) {
    for (const auto& campo : tabela.FieldList()) {
        // Because this is a substring test, a described column "COD" counts as present when the
        // stored text has "CODIGO". Type changes other than to FLOAT go unnoticed.
        if (!createGravado.contains(campo.NomeField().toUpper()))
            return true;
        if (campo.TipoDadosStr() == QStringLiteral("ftFloat") &&
            !createGravado.contains(QStringLiteral("FLOAT")))
            return true;
    }
    return false;
}

// Drop and create as one unit, so a CREATE that fails leaves the old table in place.
void Reconstroi(TConexaoSqlite& conexao, const TClassQuorvaneTable& tabela) {
    const QString savepoint = QStringLiteral("TRAVENIX_RECONCILIA");
    conexao.Consulta(QStringLiteral("SAVEPOINT ") + savepoint);
    try {
        conexao.Consulta(QStringLiteral("DROP TABLE ") +
                         IdentificadorSql(tabela.TableName().toUpper()));
        conexao.Consulta(tabela.GetCreateToSqLite());
    } catch (...) {
        // Rolling back to the savepoint restores the old table. Releasing it then ends the
        // savepoint before the error goes on.
        conexao.Consulta(QStringLiteral("ROLLBACK TO ") + savepoint);
        conexao.Consulta(QStringLiteral("RELEASE ") + savepoint);
        throw;
    }
    conexao.Consulta(QStringLiteral("RELEASE ") + savepoint);
}

} // namespace

void ReconciliaEsquema(TConexaoSqlite& conexao, const QString& arquivoDescricao) {
    if (!QFile::exists(arquivoDescricao))
        return;
    const auto descricao = CarregaDescricao(arquivoDescricao);
    if (!descricao)
        return;
    for (const auto& tabela : descricao->ListaDeTabelas()) {
        const auto createGravado = CreateGravado(conexao, tabela.TableName().toUpper());
        if (!createGravado)
            conexao.Consulta(tabela.GetCreateToSqLite());
        else if (Desatualizada(tabela, *createGravado))
            Reconstroi(conexao, tabela);
        CriaIndicesCatalogo(conexao, tabela);
    }
    AtualizaEstatisticas(conexao);
}

} // namespace travenix
