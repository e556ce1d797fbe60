/*
 * Checks TClassDbToJson, the JSON description of the tables: what member names saving writes, how
 * loading rebuilds tables and fields, and which malformed inputs raise Falha. The create text made
 * from a loaded table is also compared, to tie the description to the SQL it yields.
 */
#include "banco_teste.h"
#include "common/falha.h"

#include "json/json_lib.h"
#include <QJsonArray>

using namespace travenix;

namespace {

class DbToJsonTest : public teste::BancoTeste {};

TEST_F(DbToJsonTest, SavedDescriptionReadsBackWithTheMemberNames) {
    GravaDescricao({Tabela("MODELOS", {{"ID_MODELO", ftInteger, -1, true, true, true},
                                       {"NOME", ftString, 40, false, false, false}}),
                    Tabela("UNIDADES", {{"FATOR", ftFloat, 0, false, false, false}})});

    // QJsonObject::keys returns keys in sorted order, so comparing against sorted lists pins down
    // the exact set of member names whatever order they were written in.
    const QJsonObject json = TJsonLib::LoadFileToJson(ConfJson());
    const QJsonObject lista = json.value("listaDeTabelas").toObject();
    EXPECT_EQ(lista.value("ownsObjects"), QJsonValue(true));
    // Tables sit in the items array inside listaDeTabelas, and each fieldList is itself an object
    // with its own items array.
    const QJsonObject modelos = lista.value("items").toArray()[0].toObject();
    EXPECT_EQ(modelos.keys(), (QStringList{"fieldList", "tableName", "tipoDTB"}));
    const QJsonObject id = modelos.value("fieldList").toObject().value("items")[0].toObject();
    EXPECT_EQ(id.keys(), (QStringList{"isAutoIncremento", "isPK", "nomeField", "notNull", "size",
                                      "tipoDados"}));
    // The field type is stored as the name of its enumerator, and a size of -1 is kept as written.
    EXPECT_EQ(id.value("tipoDados").toString(), "ftInteger");
    EXPECT_EQ(id.value("size").toInt(), -1);

    const TClassDbToJson lida = TClassDbToJson::CarregaDoArquivo(ConfJson());
    ASSERT_EQ(lida.ListaDeTabelas().size(), 2u);
    const auto& tabela = lida.ListaDeTabelas()[0];
    EXPECT_EQ(tabela.TableName(), "MODELOS");
    // No database type was passed to Tabela, yet the table reads back as SQLITE.
    EXPECT_EQ(tabela.TipoDTB(), "SQLITE");
    ASSERT_EQ(tabela.FieldList().size(), 2u);
    EXPECT_EQ(tabela.FieldList()[0].NomeField(), "ID_MODELO");
    EXPECT_TRUE(tabela.FieldList()[0].IsPK());
    EXPECT_TRUE(tabela.FieldList()[0].IsAutoIncremento());
    EXPECT_TRUE(tabela.FieldList()[0].NotNull());
    EXPECT_EQ(tabela.FieldList()[1].TipoDados(), ftString);
    EXPECT_EQ(tabela.FieldList()[1].Size(), 40);
    EXPECT_EQ(lida.ListaDeTabelas()[1].FieldList()[0].TipoDadosStr(), "ftFloat");
}

TEST_F(DbToJsonTest, ReadsADeliveredDescription) {
    // A hand-written file with the extra member listHelper still loads.
    teste::GravaArquivo(ConfJson(), R"({"listaDeTabelas":{"ownsObjects":true,"listHelper":[1],
        "items":[{"tableName":"SISTEMAS","fieldList":{"ownsObjects":true,"listHelper":[1],
        "items":[{"nomeField":"ID_SISTEMA","tipoDados":"ftInteger","size":-1,
        "isAutoIncremento":false,"isPK":true,"notNull":true}]},"tipoDTB":"SQLITE"}]}})");
    const TClassDbToJson lida = TClassDbToJson::CarregaDoArquivo(ConfJson());
    ASSERT_EQ(lida.ListaDeTabelas().size(), 1u);
    // ftInteger becomes INT, the name goes inside brackets, and each empty flag slot leaves an
    // extra space.
    EXPECT_EQ(lida.ListaDeTabelas()[0].GetCreateToSqLite(),
              "CREATE TABLE IF NOT EXISTS [SISTEMAS] ( [ID_SISTEMA] INT  PRIMARY KEY  NOT NULL );");
}

TEST_F(DbToJsonTest, BadDescriptionsRaise) {
    // Each text breaks a different level: not JSON at all, a root that is not an object,
    // listaDeTabelas not an object, an item not an object, tableName not a string, an unknown type
    // name, and a size that does not fit in an int.
    const QByteArray ruins[] = {
        "não é json",
        "[]",
        R"({"listaDeTabelas":5})",
        R"({"listaDeTabelas":{"items":[7]}})",
        R"({"listaDeTabelas":{"items":[{"tableName":1}]}})",
        R"({"listaDeTabelas":{"items":[{"fieldList":{"items":[{"tipoDados":"ftNada"}]}}]}})",
        R"({"listaDeTabelas":{"items":[{"fieldList":{"items":[{"size":1e12}]}}]}})",
    };
    for (const QByteArray& ruim : ruins) {
        teste::GravaArquivo(ConfJson(), ruim);
        EXPECT_THROW(TClassDbToJson::CarregaDoArquivo(ConfJson()), Falha) << ruim.toStdString();
    }
    teste::GravaArquivo(ConfJson(), "[]");
    try {
        TClassDbToJson::CarregaDoArquivo(ConfJson());
    } catch (const Falha& erro) {
        // The message is "Arquivo inválido!", then \r, then the path of the file.
        EXPECT_EQ(erro.Texto(), QStringLiteral("Arquivo inválido!\r") + ConfJson());
    }
}

} // namespace
