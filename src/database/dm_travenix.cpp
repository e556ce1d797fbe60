/*
 * Owns the SQLite connection conSqLite, the transaction object fdtSqLite and the materialized
 * tables, and runs the program's statements. IniciaDataModule must come first: it sets FPath and
 * FConfJson, which ArquivoBanco and Conecta use to open Travenix.s3db and reconcile its schema
 * with the description file. EncerraDataModule settles open transactions before closing.
 */
#include "database/dm_travenix.h"

#include "common/falha.h"
#include "database/reconciliacao_esquema.h"
#include "database/sql_literal.h"
#include "trace/debug.h"

#include <QFile>

namespace travenix {

QString TDmTravenix::ArquivoBanco() const {
    // FPath is concatenated directly, so it must end with a separator.
    return FPath + QStringLiteral("Travenix.s3db");
}

bool TDmTravenix::IniciaDataModule(const QString& APath, const QString& AConfJson) {
    FPath = APath;
    FConfJson = AConfJson;
    // A missing description file returns false without opening anything. A failed open is reported
    // by the Falha below, since Conecta itself only logs.
    if (!QFile::exists(FPath + FConfJson))
        return false;
    if (!conSqLite.Aberta())
        Conecta();
    if (!conSqLite.Aberta())
        throw Falha(QStringLiteral("Falha de Conexão"));
    return true;
}

void TDmTravenix::Conecta() {
    try {
        // An open error is only logged, and the schema is reconciled only after a successful open.
        conSqLite.Abre(ArquivoBanco());
    } catch (const Falha& erro) {
        DebugText(QStringLiteral("Abertura do banco ") + ArquivoBanco() + QStringLiteral(": ") +
                  erro.Texto());
        return;
    }
    ReconciliaEsquema(conSqLite, FPath + FConfJson);
}

void TDmTravenix::EncerraDataModule() {
    if (!conSqLite.Aberta())
        return;
    try {
        // Every open level, or closing would silently undo the outer ones.
        while (fdtSqLite.Active())
            fdtSqLite.Commit();
    } catch (const Falha&) {
        try {
            while (fdtSqLite.Active())
                fdtSqLite.Rollback();
        } catch (const Falha&) {
            // Closing the connection discards whatever is left.
        }
    }
    conSqLite.Fecha();
}

void TDmTravenix::PreparaQuery(std::unique_ptr<TQuery>& AQuery, const QString& ASQL,
                               bool AInicializaNil) {
    // The existing query object is reused unless AInicializaNil is set or none exists yet.
    if (AInicializaNil || !AQuery)
        AQuery = std::make_unique<TQuery>(conSqLite);
    AQuery->SetSQL(ASQL);
}

void TDmTravenix::Search(std::unique_ptr<TQuery>& AQuery, const QString& ASQL,
                         bool AInicializaNil) {
    PreparaQuery(AQuery, ASQL, AInicializaNil);
    AQuery->Open();
}

std::unique_ptr<TQuery> TDmTravenix::Search(const QString& ASQL) {
    std::unique_ptr<TQuery> query;
    Search(query, ASQL, true);
    return query;
}

void TDmTravenix::Exec(std::unique_ptr<TQuery>& AQuery, const QString& ASQL, bool AInicializaNil,
                       bool ACommit) {
    try {
        PreparaQuery(AQuery, ASQL, AInicializaNil);
        // With ACommit the statement runs in its own transaction. Any std::exception triggers a
        // rollback, even without ACommit, and is rethrown as a Falha with the same text.
        if (ACommit)
            fdtSqLite.StartTransaction();
        AQuery->ExecSQL();
        if (ACommit)
            fdtSqLite.Commit();
    } catch (const std::exception& erro) {
        const QString mensagem = QString::fromUtf8(erro.what());
        try {
            fdtSqLite.Rollback();
        } catch (const Falha&) {
            // The first error is the one worth reporting.
        }
        throw Falha(mensagem);
    }
}

void TDmTravenix::DestroyQuery(std::unique_ptr<TQuery>& AQuery) {
    if (AQuery)
        AQuery->Close();
    AQuery.reset();
}

void TDmTravenix::StartTransaction() {
    fdtSqLite.StartTransaction();
}

void TDmTravenix::Commit() {
    try {
        fdtSqLite.Commit();
    } catch (const Falha& erro) {
        try {
            // After a failed commit the transaction is rolled back, so the caller is not left
            // inside it.
            fdtSqLite.Rollback();
        } catch (const Falha&) {
            // The commit's error is the one worth reporting.
        }
        throw Falha(erro.Texto());
    }
}

void TDmTravenix::Rollback() {
    fdtSqLite.Rollback();
}

QString TDmTravenix::TabelaMaterializada(const QString& ANome, const QString& ASQL) {
    return FMaterializadas.Tabela(ANome, ASQL);
}

bool TDmTravenix::TableExists(const QString& ATableName) {
    // Any Falha, including one from a closed connection, reads as the table not existing.
    try {
        const auto query =
            Search(QStringLiteral("SELECT * FROM sqlite_master WHERE TYPE = %1 AND TBL_NAME = %2")
                       .arg(QuotedStr(QStringLiteral("table")), QuotedStr(ATableName)));
        return !query->IsEmpty();
    } catch (const Falha&) {
        return false;
    }
}

} // namespace travenix
