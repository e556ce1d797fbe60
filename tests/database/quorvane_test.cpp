/*
 * Checks the SQL text built by TClassQuorvaneField and TClassQuorvaneTable from field descriptions
 * and QObject property values: create statements, key lists, SELECT, INSERT and UPDATE, quote
 * doubling, and the error report that names the column being written. QuorvaneSqliteTest runs the
 * generated statements on a real database to show that quotes inside values stay values.
 * GetTableByName is checked for exact matching.
 */
#include "banco_teste.h"
#include "common/falha.h"
#include "database/quorvane_table.h"

#include <QObject>

using namespace travenix;

namespace {

TEST(QuorvaneFieldTest, CreateTextOfOneField) {
    // Names are upper-cased in brackets. ftString of size 2 becomes CHAR and size 3 becomes
    // VARCHAR, ftBlob gets no type text, and each empty flag slot still adds a space.
    const std::pair<TClassQuorvaneField, QString> casos[] = {
        {{"id_modelo", ftInteger, -1, true, false, true},
         "[ID_MODELO] INT  PRIMARY KEY  NOT NULL "},
        {{"UF", ftString, 2, false, false, false}, "[UF] CHAR(2)   "},
        {{"ABC", ftString, 3, false, false, false}, "[ABC] VARCHAR(3)   "},
        {{"X", ftFloat, 0, false, false, true}, "[X] FLOAT   NOT NULL "},
        {{"D", ftDate, 0, false, false, false}, "[D] DATE   "},
        {{"T", ftTime, 0, false, false, false}, "[T] TIME   "},
        {{"B", ftBlob, 0, false, true, false}, "[B]  "},
    };
    for (const auto& [campo, esperado] : casos)
        EXPECT_EQ(campo.GetCreateField(), esperado) << campo.NomeField();
}

TEST(QuorvaneFieldTest, NameThatWouldEndTheQuotingIsRefused) {
    // A name containing ] would close the bracket quoting early, so building its create text
    // raises Falha.
    const TClassQuorvaneField campo("A] INT, [B", ftInteger, -1, false, false, false);
    EXPECT_THROW(campo.GetCreateField(), Falha);
}

class QuorvaneTableTest : public ::testing::Test {
protected:
    // AddField takes the name, then the size, then the type. ID_MODELO is the auto-increment,
    // non-null key, NOME is non-null with size 40, and ANO has size 4.
    QuorvaneTableTest() : tabela("MODELOS", "SQLITE") {
        tabela.FieldList().AddField("ID_MODELO", -1, ftInteger, true, true, true);
        tabela.FieldList().AddField("NOME", 40, ftString, false, false, true);
        tabela.FieldList().AddField("ANO", 4, ftInteger, false, false, false);
        tabela.FieldList().AddField("PRECO", 0, ftFloat, false, false, false);
        obj.setProperty("ID_MODELO", 7);
        // The quotes in NOME test that values are quoted by doubling.
        obj.setProperty("NOME", QString("Gol 'G5'"));
        obj.setProperty("ANO", 2010);
        obj.setProperty("PRECO", 1.5);
    }

    // A returned statement gets the prefix "(sem erro) ", so it can never equal an expected error
    // text.
    static QString MensagemDe(const std::function<QString()>& gera) {
        try {
            return QStringLiteral("(sem erro) ") + gera();
        } catch (const Falha& erro) {
            return erro.Texto();
        }
    }

    TClassQuorvaneTable tabela;
    QObject obj;
};

TEST_F(QuorvaneTableTest, CreateStatementAndKeyNames) {
    EXPECT_EQ(tabela.GetCreateToSqLite(),
              "CREATE TABLE IF NOT EXISTS [MODELOS] ( [ID_MODELO] INT  PRIMARY KEY  NOT NULL , "
              "[NOME] VARCHAR(40)   NOT NULL , [ANO] INT   , [PRECO] FLOAT   );");
    EXPECT_EQ(tabela.GetPkName(), "ID_MODELO");
    EXPECT_EQ(tabela.FieldList().GetListPKNames(), "ID_MODELO");
    // Key names are joined with ", " in the order of the fields.
    tabela.FieldList().AddField("ID_VERSAO", -1, ftInteger, true, false, false);
    EXPECT_EQ(tabela.FieldList().GetListPKNames(), "ID_MODELO, ID_VERSAO");
    // A table with no fields gives empty key names.
    EXPECT_EQ(TClassQuorvaneTable("X", "").GetPkName(), "");
    EXPECT_EQ(TClassQuorvaneTable("X", "").FieldList().GetListPKNames(), "");
}

TEST_F(QuorvaneTableTest, SelectTexts) {
    // The select-all text lists every column except the key.
    EXPECT_EQ(tabela.GetSqlSelectAll(), "SELECT NOME, ANO, PRECO FROM MODELOS");
    EXPECT_EQ(tabela.GetSqlBuscaPK(obj), "SELECT ID_MODELO FROM MODELOS WHERE ID_MODELO = 7");
    // A name not in the table is skipped when other names are given, yet raises Falha when it is
    // the only one. Numbers go in bare, and text is quoted with its own quotes doubled.
    EXPECT_EQ(tabela.GetSqlBuscaByFields(obj, QStringList{"ANO", "NADA", "NOME"}),
              "SELECT ID_MODELO FROM MODELOS WHERE ANO = 2010 AND NOME = 'Gol ''G5'''");
    EXPECT_EQ(tabela.GetSqlBuscaByFields(obj, QString("PRECO")),
              "SELECT ID_MODELO FROM MODELOS WHERE PRECO = 1.5");
    EXPECT_THROW(tabela.GetSqlBuscaByFields(obj, QString("NADA")), Falha);
}

TEST_F(QuorvaneTableTest, NullKeyIsRefusedInWhereTexts) {
    // Both an invalid QVariant and -1 count as a null key.
    for (const QVariant& chave : {QVariant(), QVariant(-1)}) {
        obj.setProperty("ID_MODELO", chave);
        EXPECT_EQ(MensagemDe([&] { return tabela.GetSqlBuscaPK(obj); }),
                  QString("O campo ID_MODELO não pode ser nulo."));
    }
}

TEST_F(QuorvaneTableTest, InsertLeavesOutAutoIncrementKeyAndEmptyValues) {
    // The auto-increment key is left out of the column list.
    EXPECT_EQ(tabela.GetSqlInsert(obj),
              "INSERT INTO MODELOS (NOME, ANO, PRECO) VALUES ('Gol ''G5''', 2010, 1.5);");
    // -1 and an invalid QVariant both count as empty, so ANO and PRECO are dropped.
    obj.setProperty("ANO", -1);
    obj.setProperty("PRECO", QVariant());
    EXPECT_EQ(tabela.GetSqlInsert(obj), "INSERT INTO MODELOS (NOME) VALUES ('Gol ''G5''');");

    // A key without auto-increment is always written, null or not.
    tabela.FieldList()[0].SetIsAutoIncremento(false);
    EXPECT_EQ(tabela.GetSqlInsert(obj),
              "INSERT INTO MODELOS (ID_MODELO, NOME) VALUES (7, 'Gol ''G5''');");
}

TEST_F(QuorvaneTableTest, UpdateSetsFilledColumnsByKey) {
    // An empty string counts as empty, so PRECO drops out of SET and the key goes to WHERE.
    obj.setProperty("PRECO", QString(""));
    EXPECT_EQ(tabela.GetSqlUpdate(obj),
              "UPDATE MODELOS SET NOME = 'Gol ''G5''', ANO = 2010 WHERE ID_MODELO = 7");
    obj.setProperty("ID_MODELO", QVariant());
    EXPECT_EQ(MensagemDe([&] { return tabela.GetSqlUpdate(obj); }),
              QString("O campo ID_MODELO não pode ser nulo."));

    // Nothing to set is refused rather than sent as a broken statement.
    QObject vazio;
    vazio.setProperty("ID_MODELO", 7);
    // With NOME nullable, vazio no longer fails the not-null check first, so the call reaches the
    // case with no column to set.
    tabela.FieldList()[1].SetNotNull(false);
    EXPECT_EQ(MensagemDe([&] { return tabela.GetSqlUpdate(vazio); }),
              "Nenhum campo para atualizar");
}

TEST_F(QuorvaneTableTest, ErrorsListTheColumnBeingWritten) {
    // An empty value in the non-null NOME raises a report. Each of its lines ends in \r and gives
    // the name, the type, the value length, the field size, the data, the formatted value and an
    // overflow mark.
    obj.setProperty("NOME", QString(""));
    const QString nulo =
        " - FieldName: NOME\r - FieldType: ftString\r - Size: 0\r - Field Size: 40\r"
        " - Dados: \r - Formatado: \r - Size maior: \r";
    EXPECT_EQ(MensagemDe([&] { return tabela.GetSqlInsert(obj); }), nulo);
    EXPECT_EQ(MensagemDe([&] { return tabela.GetSqlUpdate(obj); }), nulo);

    obj.setProperty("NOME", QString("Gol"));
    obj.setProperty("ANO", 1234567); // 7 characters, more than size 4 + 2
    const QString longo =
        " - FieldName: ANO\r - FieldType: ftInteger\r - Size: 7\r - Field Size: 4\r"
        " - Dados: 1234567\r - Formatado: 1234567\r - Size maior: é maior\r";
    EXPECT_EQ(MensagemDe([&] { return tabela.GetSqlInsert(obj); }), longo);
    EXPECT_EQ(MensagemDe([&] { return tabela.GetSqlUpdate(obj); }), longo);
    // The limit is size + 2 inclusive, so 6 characters pass for size 4.
    obj.setProperty("ANO", 123456); // exactly size + 2
    EXPECT_NO_THROW(tabela.GetSqlInsert(obj));

    // Text in an integer column is refused, and the report begins with that field and its type.
    obj.setProperty("ANO", QString("1); DROP TABLE MODELOS; --"));
    EXPECT_TRUE(MensagemDe([&] {
                    return tabela.GetSqlInsert(obj);
                }).startsWith(" - FieldName: ANO\r - FieldType: ftInteger\r"));
}

TEST(QuorvaneTablesTest, GetTableByNameIsExact) {
    // The lookup is exact and case-sensitive, so "sistemas" and "" both return nullptr.
    TListaQuorvaneTables tabelas;
    tabelas.emplace_back("MODELOS", "");
    tabelas.emplace_back("SISTEMAS", "");
    ASSERT_NE(tabelas.GetTableByName("SISTEMAS"), nullptr);
    EXPECT_EQ(tabelas.GetTableByName("SISTEMAS")->TableName(), "SISTEMAS");
    EXPECT_EQ(tabelas.GetTableByName("sistemas"), nullptr);
    EXPECT_EQ(tabelas.GetTableByName(""), nullptr);
}

// The generated texts run on a real database, and a quote inside a value stays a value.
class QuorvaneSqliteTest : public teste::BancoTeste {};

TEST_F(QuorvaneSqliteTest, GeneratedStatementsRunAndQuotesCannotBreakOut) {
    TClassQuorvaneTable tabela("MONTADORAS", "SQLITE");
    tabela.FieldList().AddField("ID_MONTADORA", -1, ftInteger, true, false, true);
    tabela.FieldList().AddField("NOME_MONTADORA_PT", 60, ftString, false, false, true);
    // The table built in code becomes the description, so Abre creates it.
    GravaDescricao({tabela});
    Abre();

    // The value contains a quote and further statements. After the INSERT it is stored exactly as
    // given, and the table still exists.
    const QString perigoso = "x'); DROP TABLE MONTADORAS; --";
    QObject obj;
    obj.setProperty("ID_MONTADORA", 1);
    obj.setProperty("NOME_MONTADORA_PT", perigoso);
    Executa(tabela.GetSqlInsert(obj));
    obj.setProperty("NOME_MONTADORA_PT", QString("it's ok"));
    obj.setProperty("ID_MONTADORA", 2);
    Executa(tabela.GetSqlInsert(obj));
    // Quotes already doubled are doubled again, so the value is stored exactly as typed. The
    // UPDATE targets key 2.
    obj.setProperty("NOME_MONTADORA_PT", QString("a'' OR ''1''=''1"));
    Executa(tabela.GetSqlUpdate(obj));

    ASSERT_TRUE(dm.TableExists("MONTADORAS"));
    auto query = dm.Search("SELECT * FROM MONTADORAS ORDER BY ID_MONTADORA");
    ASSERT_EQ(query->RecordCount(), 2);
    EXPECT_EQ(query->FieldByName("NOME_MONTADORA_PT").AsString(), perigoso);
    query->Next();
    EXPECT_EQ(query->FieldByName("NOME_MONTADORA_PT").AsString(), "a'' OR ''1''=''1");

    obj.setProperty("NOME_MONTADORA_PT", perigoso);
    // Searching by the exact value finds row 1. The key search uses the key still set, 2, and
    // finds one row.
    query = dm.Search(tabela.GetSqlBuscaByFields(obj, QString("NOME_MONTADORA_PT")));
    ASSERT_EQ(query->RecordCount(), 1);
    EXPECT_EQ(query->FieldByName("ID_MONTADORA").AsInteger(), 1);
    EXPECT_EQ(dm.Search(tabela.GetSqlBuscaPK(obj))->RecordCount(), 1);
}

} // namespace
