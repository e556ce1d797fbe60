/*
 * Gives each database test a temporary data folder, a conf.json description written through
 * TClassDbToJson, and its own TDmTravenix. Tests write a description first and then call Abre,
 * because the module is started from the folder and that file name. Helpers then run statements,
 * count rows and read the CREATE text SQLite stored for a table.
 */
#pragma once

#include "database/db_to_json.h"
#include "database/dm_travenix.h"
#include "support/temp_base.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix::teste {

// A data folder in a temporary directory with its own data module.
class BancoTeste : public ::testing::Test {
protected:
    // Ends in a slash so file names can be appended directly.
    QString Pasta() const { return temp.path() + u'/'; }
    QString ConfJson() const { return Pasta() + QStringLiteral("conf.json"); }
    QString ArquivoBanco() const { return Pasta() + QStringLiteral("Travenix.s3db"); }

    static TClassQuorvaneTable Tabela(const QString& nome,
                                      std::initializer_list<TClassQuorvaneField> campos) {
        // Every table is built with the SQLITE kind, and fields are pushed in the order given.
        TClassQuorvaneTable tabela(nome, QStringLiteral("SQLITE"));
        for (const auto& campo : campos)
            tabela.FieldList().push_back(campo);
        return tabela;
    }

    void GravaDescricao(std::initializer_list<TClassQuorvaneTable> tabelas) const {
        TClassDbToJson descricao;
        for (const auto& tabela : tabelas)
            descricao.ListaDeTabelas().push_back(tabela);
        descricao.SaveToFile(ConfJson());
    }

    // The description most tests use: MONTADORAS with a key, a name and a float.
    void GravaDescricaoPadrao() const {
        GravaDescricao(
            {Tabela("MONTADORAS", {{"ID_MONTADORA", ftInteger, -1, true, false, true},
                                   {"NOME_MONTADORA_PT", ftString, 60, false, false, false},
                                   {"FATOR", ftFloat, 0, false, false, false}})});
    }

    // ASSERT in a void helper only leaves Abre. The calling test keeps running after a failure
    // unless it checks for a fatal failure itself.
    void Abre() { ASSERT_TRUE(dm.IniciaDataModule(Pasta(), QStringLiteral("conf.json"))); }

    void Executa(const QString& sql) {
        std::unique_ptr<TQuery> query;
        dm.Exec(query, sql, true, true);
    }

    // The table name is pasted into the SQL as given, and the count is read through the alias N.
    int Conta(const QString& tabela) {
        return static_cast<int>(dm.Search(QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabela)
                                    ->FieldByName(QStringLiteral("N"))
                                    .AsInteger());
    }

    QString CreateGravado(const QString& tabela) {
        const auto query = dm.Search(
            QStringLiteral("SELECT SQL FROM sqlite_master WHERE name = '%1'").arg(tabela));
        // Returns an empty string when sqlite_master has no object with that name.
        return query->IsEmpty() ? QString() : query->FieldByName(QStringLiteral("SQL")).AsString();
    }

    QTemporaryDir temp;
    TDmTravenix dm;
};

} // namespace travenix::teste
