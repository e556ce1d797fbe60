#include "database/dm_travenix.h"

#include "common/falha.h"
#include "database/reconciliacao_esquema.h"
#include "database/sql_literal.h"
#include "trace/debug.h"

#include <QFile>

namespace travenix {

QString TDmTravenix::ArquivoBanco() const {
    return FPath + QStringLiteral("Travenix.s3db");
}

bool TDmTravenix::IniciaDataModule(const QString& _Path, const QString& _ConfJson) {
    FPath = _Path;
    FConfJson = _ConfJson;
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

void TDmTravenix::PreparaQuery(std::unique_ptr<TQuery>& _Query, const QString& _SQL,
                               bool _InicializaNil) {
    if (_InicializaNil || !_Query)
        _Query = std::make_unique<TQuery>(conSqLite);
    _Query->SetSQL(_SQL);
}

void TDmTravenix::Search(std::unique_ptr<TQuery>& _Query, const QString& _SQL,
                         bool _InicializaNil) {
    PreparaQuery(_Query, _SQL, _InicializaNil);
    _Query->Open();
}

std::unique_ptr<TQuery> TDmTravenix::Search(const QString& _SQL) {
    std::unique_ptr<TQuery> query;
    Search(query, _SQL, true);
    return query;
}

void TDmTravenix::Exec(std::unique_ptr<TQuery>& _Query, const QString& _SQL, bool _InicializaNil,
                       bool _Commit) {
    try {
        PreparaQuery(_Query, _SQL, _InicializaNil);
        if (_Commit)
            fdtSqLite.StartTransaction();
        _Query->ExecSQL();
        if (_Commit)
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

void TDmTravenix::DestroyQuery(std::unique_ptr<TQuery>& _Query) {
    if (_Query)
        _Query->Close();
    _Query.reset();
}

void TDmTravenix::StartTransaction() {
    fdtSqLite.StartTransaction();
}

void TDmTravenix::Commit() {
    try {
        fdtSqLite.Commit();
    } catch (const Falha& erro) {
        try {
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

QString TDmTravenix::TabelaMaterializada(const QString& _Nome, const QString& _SQL) {
    return FMaterializadas.Tabela(_Nome, _SQL);
}

bool TDmTravenix::TableExists(const QString& _TableName) {
    try {
        const auto query =
            Search(QStringLiteral("SELECT * FROM sqlite_master WHERE TYPE = %1 AND TBL_NAME = %2")
                       .arg(QuotedStr(QStringLiteral("table")), QuotedStr(_TableName)));
        return !query->IsEmpty();
    } catch (const Falha&) {
        return false;
    }
}

} // namespace travenix
