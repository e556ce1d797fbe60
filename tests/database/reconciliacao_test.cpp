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

} // namespace
