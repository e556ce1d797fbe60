/*
 * Checks TabelaMaterializada, which fills a named temp table from a statement and returns the name
 * to select from. The statement includes random(), so equal Sorteios between reads mean the table
 * was kept, and different ones mean it was refilled. The tests cover unchanged data, a different
 * statement under the same name, writes on this connection or another one, a rolled-back
 * transaction, a dropped table and a reopened connection.
 */
#include "banco_teste.h"

#include <QStringList>

using namespace travenix;

namespace {

// random() in the statement tells a refilled table from a kept one.
const QString Nomes = QStringLiteral(
    "SELECT NOME_MONTADORA_PT, random() AS SORTEIO FROM MONTADORAS ORDER BY ID_MONTADORA");

class ConsultasMaterializadasTest : public teste::BancoTeste {
protected:
    void SetUp() override {
        // The default description has to exist before Abre. The two rows give FATOR a value and a
        // NULL.
        GravaDescricaoPadrao();
        Abre();
        Executa("INSERT INTO MONTADORAS VALUES (1, 'FIAT', 1.5), (2, 'VOLKSWAGEN', NULL)");
    }

    struct TConteudo {
        QStringList Nomes;
        QStringList Sorteios;
    };

    // Every call asks for the table again under the name NOMES and reads all of its rows. The
    // returned name is pasted after SELECT * FROM, so it has to be usable as a plain table name.
    TConteudo Le(const QString& sql = Nomes) {
        const auto query = dm.Search(QStringLiteral("SELECT * FROM ") +
                                     dm.TabelaMaterializada(QStringLiteral("NOMES"), sql));
        TConteudo conteudo;
        // No First call is made here: the loop relies on Search returning already positioned on
        // the first row.
        for (; !query->Eof(); query->Next()) {
            conteudo.Nomes << query->FieldByName(QStringLiteral("NOME_MONTADORA_PT")).AsString();
            conteudo.Sorteios << query->FieldByName(QStringLiteral("SORTEIO")).AsString();
        }
        return conteudo;
    }
};

TEST_F(ConsultasMaterializadasTest, KeptWhileNothingChangesRefilledForAnotherStatement) {
    const TConteudo primeiro = Le();
    EXPECT_EQ(primeiro.Nomes, (QStringList{"FIAT", "VOLKSWAGEN"}));
    // A second read with no change in between gives the same random values, so the table was
    // reused.
    EXPECT_EQ(Le().Sorteios, primeiro.Sorteios);
    // Reading the catalogue does not count as a change.
    EXPECT_EQ(Conta("MONTADORAS"), 2);
    // Conta has just read MONTADORAS. This check shows that a read alone does not force a refill.
    EXPECT_EQ(Le().Sorteios, primeiro.Sorteios);

    // Another statement under the same name refills the table; DESC reverses the order of the two
    // makes.
    const TConteudo outro = Le(Nomes + QStringLiteral(" DESC"));
    EXPECT_EQ(outro.Nomes, (QStringList{"VOLKSWAGEN", "FIAT"}));
    // The table now holds the DESC statement, so the original statement refills it again and the
    // random values differ.
    EXPECT_NE(Le().Sorteios, primeiro.Sorteios);
}

TEST_F(ConsultasMaterializadasTest, EveryWriteOfThisConnectionShowsInTheNextRead) {
    const std::pair<const char*, QStringList> casos[] = {
        {"INSERT INTO MONTADORAS VALUES (3, 'VOLVO', NULL)", {"FIAT", "VOLKSWAGEN", "VOLVO"}},
        {"UPDATE MONTADORAS SET NOME_MONTADORA_PT = 'FORD' WHERE ID_MONTADORA = 3",
         {"FIAT", "VOLKSWAGEN", "FORD"}},
        {"DELETE FROM MONTADORAS WHERE ID_MONTADORA = 1", {"VOLKSWAGEN", "FORD"}},
        {"DELETE FROM MONTADORAS", {}},
    };
    // Reading before each write makes sure the table is filled. The read after the write then
    // proves that the write made it stale. The last case empties the list.
    for (const auto& [escrita, esperados] : casos) {
        Le();
        Executa(escrita);
        EXPECT_EQ(Le().Nomes, esperados) << escrita;
    }
}

TEST_F(ConsultasMaterializadasTest, ACommitOfAnotherConnectionShowsInTheNextRead) {
    Le();
    // A separate connection on the same file adds a row, and the next read through dm has to see
    // it.
    TConexaoSqlite outra;
    outra.Abre(ArquivoBanco());
    outra.Executa(QStringLiteral("INSERT INTO MONTADORAS VALUES (3, 'VOLVO', NULL)"));
    EXPECT_EQ(Le().Nomes, (QStringList{"FIAT", "VOLKSWAGEN", "VOLVO"}));
}

// A rollback brings back the table as it was before the transaction, which may be older than
// the data: a table filled inside a transaction is never trusted afterwards.
TEST_F(ConsultasMaterializadasTest, ARolledBackFillIsNotTrusted) {
    // The first read fills the table. The insert outside any transaction makes it stale, and the
    // read inside the transaction fills it again there. After the rollback, that fill cannot be
    // relied on and has to be redone, while VOLVO, inserted before the transaction, remains.
    Le();
    Executa("INSERT INTO MONTADORAS VALUES (3, 'VOLVO', NULL)");
    dm.StartTransaction();
    EXPECT_EQ(Le().Nomes, (QStringList{"FIAT", "VOLKSWAGEN", "VOLVO"}));
    dm.Rollback();
    EXPECT_EQ(Le().Nomes, (QStringList{"FIAT", "VOLKSWAGEN", "VOLVO"}));
}

TEST_F(ConsultasMaterializadasTest, MadeAgainWhenTheTableIsGone) {
    Le();
    // The temp table is removed behind the cache's back, and the next read recreates it instead of
    // selecting from a missing table.
    Executa("DROP TABLE temp.NOMES");
    EXPECT_EQ(Le().Nomes, (QStringList{"FIAT", "VOLKSWAGEN"}));
}

TEST_F(ConsultasMaterializadasTest, FilledAgainAfterTheConnectionWasReopened) {
    Le();
    // Temp tables end with the connection, so after reopening, the table has to be filled again
    // rather than taken as current.
    dm.EncerraDataModule();
    Abre();
    EXPECT_EQ(Le().Nomes, (QStringList{"FIAT", "VOLKSWAGEN"}));
}

} // namespace
