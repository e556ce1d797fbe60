#include "banco_teste.h"
#include "common/falha.h"

#include <QFile>

using namespace travenix;

namespace {

class ReconciliacaoTest : public teste::BancoTeste {
protected:
    // Opens, lets the test change the database, and opens again so the description is
    // reconciled against what the test left.
    template <class Prepara> void ReabreDepois(Prepara prepara) {
        Abre();
        prepara();
        dm.EncerraDataModule();
        Abre();
    }
};

TEST_F(ReconciliacaoTest, MissingTablesAreCreatedInUpperCase) {
    GravaDescricao({Tabela("modelos", {{"id_modelo", ftInteger, -1, true, false, true}}),
                    Tabela("SISTEMAS", {{"NOME", ftString, 2, false, false, false}})});
    Abre();
    EXPECT_TRUE(dm.TableExists("MODELOS"));
    EXPECT_EQ(CreateGravado("MODELOS"),
              "CREATE TABLE [MODELOS] ( [ID_MODELO] INT  PRIMARY KEY  NOT NULL )");
    EXPECT_EQ(CreateGravado("SISTEMAS"), "CREATE TABLE [SISTEMAS] ( [NOME] CHAR(2)   )");
}

TEST_F(ReconciliacaoTest, UpToDateTableKeepsItsRows) {
    GravaDescricaoPadrao();
    ReabreDepois([&] { Executa("INSERT INTO MONTADORAS VALUES (1, 'FIAT', 1.0)"); });
    EXPECT_EQ(Conta("MONTADORAS"), 1);
}

TEST_F(ReconciliacaoTest, TextSearchRulesDecideWhatIsOutOfDate) {
    struct Caso {
        const char* criado; // how the table stands in the database
        bool reconstruida;  // whether the standard description rebuilds it
    };
    const Caso casos[] = {
        // a described name missing from the statement
        {"CREATE TABLE MONTADORAS (ID_MONTADORA INT, NOME_MONTADORA_PT TEXT)", true},
        // the float column stored without the word FLOAT
        {"CREATE TABLE MONTADORAS (ID_MONTADORA INT, NOME_MONTADORA_PT TEXT, FATOR REAL)", true},
        // names found anywhere count, in any case, extra columns are ignored
        {"CREATE TABLE montadoras (id_montadora int, nome_montadora_pt_x text, "
         "fator float, extra int)",
         false},
        // a name inside another column's name counts as present
        {"CREATE TABLE MONTADORAS (ID_MONTADORA_OLD INT, NOME_MONTADORA_PT TEXT, FATOR FLOAT)",
         false},
    };
    for (const Caso& caso : casos) {
        GravaDescricaoPadrao();
        ReabreDepois([&] {
            Executa("DROP TABLE MONTADORAS");
            Executa(caso.criado);
            Executa("INSERT INTO MONTADORAS (ID_MONTADORA" +
                    QString(QString(caso.criado).contains("_OLD") ? "_OLD" : "") + ") VALUES (1)");
        });
        EXPECT_EQ(Conta("MONTADORAS"), caso.reconstruida ? 0 : 1) << caso.criado;
        EXPECT_EQ(CreateGravado("MONTADORAS").contains("[FATOR] FLOAT"), caso.reconstruida)
            << caso.criado;
        dm.EncerraDataModule();
    }
}

TEST_F(ReconciliacaoTest, BrokenDescriptionIsDeletedAndTheDatabaseStaysUsable) {
    GravaDescricaoPadrao();
    Abre();
    Executa("INSERT INTO MONTADORAS VALUES (1, 'FIAT', 1.0)");
    dm.EncerraDataModule();

    for (const QByteArray& ruim :
         {QByteArray("{ não é json"), QByteArray("[1]"), QByteArray(R"({"listaDeTabelas":3})")}) {
        teste::GravaArquivo(ConfJson(), ruim);
        EXPECT_TRUE(dm.IniciaDataModule(Pasta(), "conf.json")) << ruim.toStdString();
        EXPECT_FALSE(QFile::exists(ConfJson()));
        EXPECT_TRUE(dm.Conectado());
        EXPECT_EQ(Conta("MONTADORAS"), 1);
        dm.EncerraDataModule();
    }
}

TEST_F(ReconciliacaoTest, DescriptionThatCannotBeCreatedRaisesAndKeepsTheOldTable) {
    GravaDescricaoPadrao();
    ReabreDepois([&] { Executa("INSERT INTO MONTADORAS VALUES (1, 'FIAT', 1.0)"); });
    dm.EncerraDataModule();
    // Two columns with the same name: SQLite refuses the CREATE after the DROP.
    GravaDescricao({Tabela("MONTADORAS", {{"NOVA", ftInteger, -1, false, false, false},
                                          {"NOVA", ftInteger, -1, false, false, false}})});
    EXPECT_THROW(dm.IniciaDataModule(Pasta(), "conf.json"), Falha);
    EXPECT_EQ(Conta("MONTADORAS"), 1);
}

// The group lookups of the catalogue statements need their indexes whether the table was just
// created, rebuilt (a dropped table loses them) or already in place.
TEST_F(ReconciliacaoTest, CatalogueIndexesFollowEveryCreationAndRebuild) {
    const auto indices = [&](const QString& tabela) {
        QStringList nomes;
        const auto query = dm.Search("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                     "tbl_name = '" +
                                     tabela + "' AND sql IS NOT NULL ORDER BY name");
        for (query->First(); !query->Eof(); query->Next())
            nomes << query->FieldByName("name").AsString();
        return nomes;
    };
    const auto descricao = [&](TFieldType tipoLimite) {
        GravaDescricao({Tabela("falhas", {{"ID_FALHA", ftInteger, -1, true, false, true},
                                          {"ID_GRUPO_FALHAS", ftInteger, -1, false, false, false},
                                          {"LIMITE", tipoLimite, 0, false, false, false}}),
                        // the description lacks ID_SISTEMA: only the index it can hold is made
                        Tabela("ASSOCIACAO_MODELO_SISTEMA",
                               {{"ID_MODELO", ftInteger, -1, false, false, false}}),
                        Tabela("SEM_INDICES", {{"ID", ftInteger, -1, false, false, false}})});
    };
    descricao(ftInteger);
    Abre();
    EXPECT_EQ(indices("FALHAS"), QStringList{"IDX_FALHAS_ID_GRUPO_FALHAS"});
    EXPECT_TRUE(indices("ASSOCIACAO_MODELO_SISTEMA").isEmpty());
    EXPECT_TRUE(indices("SEM_INDICES").isEmpty());

    // Dropped by hand: the next opening puts it back on the table in place.
    Executa("DROP INDEX IDX_FALHAS_ID_GRUPO_FALHAS");
    dm.EncerraDataModule();
    Abre();
    EXPECT_EQ(indices("FALHAS"), QStringList{"IDX_FALHAS_ID_GRUPO_FALHAS"});

    // A float column forces the rebuild; the rebuilt table has its index again.
    dm.EncerraDataModule();
    descricao(ftFloat);
    Abre();
    EXPECT_TRUE(CreateGravado("FALHAS").contains("FLOAT"));
    EXPECT_EQ(indices("FALHAS"), QStringList{"IDX_FALHAS_ID_GRUPO_FALHAS"});
}

// The planner orders the catalogue joins by the statistics taken at every opening, so they
// follow the rows the last import brought.
TEST_F(ReconciliacaoTest, OpeningRefreshesThePlannerStatistics) {
    GravaDescricao({Tabela("FALHAS", {{"ID_FALHA", ftInteger, -1, true, false, true},
                                      {"ID_GRUPO_FALHAS", ftInteger, -1, false, false, false}})});
    ReabreDepois([&] { Executa("INSERT INTO FALHAS VALUES (1, 7), (2, 7), (3, 8)"); });
    const auto estatistica =
        dm.Search("SELECT stat FROM sqlite_stat1 WHERE idx = 'IDX_FALHAS_ID_GRUPO_FALHAS'");
    ASSERT_FALSE(estatistica->IsEmpty());
    EXPECT_TRUE(estatistica->FieldByName("stat").AsString().startsWith("3 ")); // three rows
}

} // namespace
