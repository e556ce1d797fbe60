/*
 * Checks TDmTravenix: Search and Exec on a query that can be reused, transactions that nest and
 * roll back on error, TableExists, commits made on closing, QueryToJson, and opening failures.
 * DmTravenixTest seeds two MONTADORAS rows in SetUp. DmTravenixAberturaTest starts with neither a
 * description nor a database file, so it can test opening itself.
 */
#include "banco_teste.h"
#include "common/falha.h"
#include "database/query_json.h"

#include <QFile>

using namespace travenix;

namespace {

class DmTravenixTest : public teste::BancoTeste {
protected:
    void SetUp() override {
        GravaDescricaoPadrao();
        Abre();
        Executa("INSERT INTO MONTADORAS VALUES (1, 'FIAT', 1.5), (2, 'VOLKSWAGEN', NULL)");
    }
};

TEST_F(DmTravenixTest, SearchFetchesAllRowsWithColumnsByName) {
    std::unique_ptr<TQuery> query;
    // True asks for a new query. The result comes back active, with the count known and already on
    // the first row (RecNo 0).
    dm.Search(query, "SELECT * FROM MONTADORAS ORDER BY ID_MONTADORA", true);
    ASSERT_TRUE(query);
    EXPECT_TRUE(query->Active());
    EXPECT_EQ(query->RecordCount(), 2);
    EXPECT_EQ(query->RecNo(), 0);
    // Column names are matched without regard to case.
    EXPECT_EQ(query->FieldByName("id_montadora").AsInteger(), 1);
    EXPECT_EQ(query->FieldByName("NOME_MONTADORA_PT").AsString(), "FIAT");
    EXPECT_DOUBLE_EQ(query->FieldByName("FATOR").AsFloat(), 1.5);
    query->Next();
    // A NULL reports IsNull and reads as an empty string through AsString.
    EXPECT_TRUE(query->FieldByName("FATOR").IsNull());
    EXPECT_EQ(query->FieldByName("FATOR").AsString(), "");
    query->Next();
    EXPECT_TRUE(query->Eof());
    // An unknown column raises Falha instead of returning an empty field.
    EXPECT_THROW(query->FieldByName("NADA"), Falha);
}

TEST_F(DmTravenixTest, QueryIsReusedUnlessAskedForAFreshOne) {
    std::unique_ptr<TQuery> query;
    dm.Search(query, "SELECT 1 AS A", true);
    TQuery* primeira = query.get();
    // False reuses the same object. Its columns are replaced by those of the new statement, so A
    // is gone.
    dm.Search(query, "SELECT 2 AS B", false);
    EXPECT_EQ(query.get(), primeira);
    EXPECT_EQ(query->FieldByName("B").AsInteger(), 2);
    EXPECT_FALSE(query->TemCampo("A"));
    dm.Search(query, "SELECT 3 AS C", true);
    EXPECT_EQ(query->FieldByName("C").AsInteger(), 3);
    // DestroyQuery empties the pointer, and a second call on the empty pointer does nothing.
    TDmTravenix::DestroyQuery(query);
    EXPECT_FALSE(query);
    TDmTravenix::DestroyQuery(query);
}

TEST_F(DmTravenixTest, SearchErrorsPropagateAndExtraStatementsAreRefused) {
    std::unique_ptr<TQuery> query;
    EXPECT_THROW(dm.Search(query, "SELECT * FROM NADA", true), Falha);
    // A second statement after the semicolon is refused, and the table survives.
    EXPECT_THROW(dm.Search(query, "SELECT 1; DROP TABLE MONTADORAS", true), Falha);
    EXPECT_TRUE(dm.TableExists("MONTADORAS"));
}

TEST_F(DmTravenixTest, ExecWithCommitRollsBackItsOwnWorkOnError) {
    std::unique_ptr<TQuery> query;
    try {
        // The last argument true makes Exec commit its own work. The first insert succeeds before
        // the second fails, yet it is rolled back too, so the count stays at 2.
        dm.Exec(query, "INSERT INTO MONTADORAS VALUES (3, 'GM', 0); INSERT INTO NADA VALUES (1)",
                true, true);
        FAIL();
    } catch (const Falha& erro) {
        // The message is SQLite's own error text.
        EXPECT_EQ(erro.Texto(), "no such table: NADA");
    }
    EXPECT_EQ(Conta("MONTADORAS"), 2);
    EXPECT_FALSE(dm.InTransaction());
}

TEST_F(DmTravenixTest, ExecWithoutCommitLeavesTheCallersTransactionOpen) {
    std::unique_ptr<TQuery> query;
    dm.StartTransaction();
    // With false, Exec leaves the caller's transaction open, and the commit is left to the caller.
    dm.Exec(query, "INSERT INTO MONTADORAS VALUES (3, 'GM', 0)", true, false);
    EXPECT_TRUE(dm.InTransaction());
    dm.Commit();
    EXPECT_FALSE(dm.InTransaction());
    EXPECT_EQ(Conta("MONTADORAS"), 3);
}

TEST_F(DmTravenixTest, ExecErrorRollsBackTheCallersTransactionToo) {
    std::unique_ptr<TQuery> query;
    dm.StartTransaction();
    dm.Exec(query, "INSERT INTO MONTADORAS VALUES (3, 'GM', 0)", true, false);
    // A failure in an Exec that does not commit rolls back the caller's whole transaction,
    // including the earlier insert.
    EXPECT_THROW(dm.Exec(query, "INSERT INTO NADA VALUES (1)", true, false), Falha);
    EXPECT_FALSE(dm.InTransaction());
    EXPECT_EQ(Conta("MONTADORAS"), 2);
}

TEST_F(DmTravenixTest, CommittedExecInsideAnOpenTransactionNestsInIt) {
    std::unique_ptr<TQuery> query;
    dm.StartTransaction();
    // A committing Exec inside an open transaction nests in it: its success stays pending, and the
    // failing duplicate of key 1 undoes only its own statement.
    dm.Exec(query, "INSERT INTO MONTADORAS VALUES (3, 'GM', 0)", true, true);
    EXPECT_THROW(dm.Exec(query, "INSERT INTO MONTADORAS VALUES (1, 'DUPLA', 0)", true, true),
                 Falha);
    // The failed inner statement undid only itself.
    EXPECT_TRUE(dm.InTransaction());
    EXPECT_EQ(Conta("MONTADORAS"), 3);
    dm.Rollback();
    EXPECT_FALSE(dm.InTransaction());
    EXPECT_EQ(Conta("MONTADORAS"), 2);
}

TEST_F(DmTravenixTest, CommitAndRollbackWithoutATransactionDoNothing) {
    // With no open transaction, both calls return without raising and change nothing.
    EXPECT_NO_THROW(dm.Commit());
    EXPECT_NO_THROW(dm.Rollback());
    EXPECT_EQ(Conta("MONTADORAS"), 2);
}

TEST_F(DmTravenixTest, TableExistsNeverRaises) {
    EXPECT_TRUE(dm.TableExists("MONTADORAS"));
    EXPECT_FALSE(dm.TableExists("MODELOS"));
    // A name containing quotes is only looked up and reported missing, and it neither matches nor
    // raises.
    EXPECT_FALSE(dm.TableExists("X' OR '1'='1"));
    dm.EncerraDataModule();
    EXPECT_FALSE(dm.Conectado());
    // On a closed connection the answer is false rather than Falha.
    EXPECT_FALSE(dm.TableExists("MONTADORAS"));
}

TEST_F(DmTravenixTest, ClosingCommitsThePendingTransaction) {
    std::unique_ptr<TQuery> query;
    dm.StartTransaction();
    dm.Exec(query, "INSERT INTO MONTADORAS VALUES (3, 'GM', 0)", true, false);
    query.reset();
    dm.EncerraDataModule();
    EXPECT_FALSE(dm.Conectado());
    // Closing a connection that is already closed does not raise.
    dm.EncerraDataModule();
    Abre();
    EXPECT_EQ(Conta("MONTADORAS"), 3);
}

TEST_F(DmTravenixTest, ClosingCommitsNestedLevelsToo) {
    std::unique_ptr<TQuery> query;
    dm.StartTransaction();
    dm.Exec(query, "INSERT INTO MONTADORAS VALUES (3, 'GM', 0)", true, false);
    // With two nested levels open, closing commits both, so the count reaches 4.
    dm.StartTransaction();
    dm.Exec(query, "INSERT INTO MONTADORAS VALUES (4, 'KIA', 0)", true, false);
    dm.EncerraDataModule();
    Abre();
    EXPECT_EQ(Conta("MONTADORAS"), 4);
}

TEST_F(DmTravenixTest, QueryToJsonPairsColumnsWithTextValues) {
    auto query = dm.Search("SELECT ID_MONTADORA, NOME_MONTADORA_PT, FATOR FROM MONTADORAS "
                           "WHERE ID_MONTADORA = 1");
    std::optional<QJsonObject> json;
    // Each value is written as text: 1 becomes "1" and 1.5 becomes "1.5".
    QueryToJson(*query, json);
    ASSERT_TRUE(json);
    EXPECT_EQ(*json, (QJsonObject{
                         {"ID_MONTADORA", "1"}, {"NOME_MONTADORA_PT", "FIAT"}, {"FATOR", "1.5"}}));
}

class DmTravenixAberturaTest : public teste::BancoTeste {};

TEST_F(DmTravenixAberturaTest, MissingDescriptionLeavesTheConnectionAlone) {
    // Without a description the call returns false, creates no database file, and still records
    // the folder and description name.
    EXPECT_FALSE(dm.IniciaDataModule(Pasta(), "conf.json"));
    EXPECT_FALSE(dm.Conectado());
    EXPECT_FALSE(QFile::exists(ArquivoBanco()));
    EXPECT_EQ(dm.Path(), Pasta());
    EXPECT_EQ(dm.ConfJson(), "conf.json");
}

TEST_F(DmTravenixAberturaTest, FileThatIsNotADatabaseFailsToConnectAndIsKept) {
    GravaDescricaoPadrao();
    const QByteArray lixo = QByteArray("isto não é um banco SQLite ").repeated(200);
    // The file is 200 repetitions of plain text. Connecting fails with "Falha de Conexão", the
    // file is kept byte for byte, and so is the description.
    teste::GravaArquivo(ArquivoBanco(), lixo);
    try {
        dm.IniciaDataModule(Pasta(), "conf.json");
        FAIL();
    } catch (const Falha& erro) {
        EXPECT_EQ(erro.Texto(), QString("Falha de Conexão"));
    }
    EXPECT_FALSE(dm.Conectado());
    EXPECT_EQ(teste::LeArquivo(ArquivoBanco()).toUtf8(), lixo);
    EXPECT_TRUE(QFile::exists(ConfJson()));
}

TEST_F(DmTravenixAberturaTest, FolderThatCannotHoldTheDatabaseFailsToConnect) {
    GravaDescricaoPadrao();
    // A folder with the database file's name stands where the file should be, so opening raises
    // Falha.
    ASSERT_TRUE(QDir(Pasta()).mkdir("Travenix.s3db"));
    EXPECT_THROW(dm.IniciaDataModule(Pasta(), "conf.json"), Falha);
    EXPECT_FALSE(dm.Conectado());
}

} // namespace
