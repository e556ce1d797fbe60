/*
 * Feeds damaged descriptions to the opening code and to the parser, with a seeded TMutadorJson
 * deriving each variant from one valid text. Opening has to end either connected or with Falha,
 * and a table that the description does not mention must keep its row. Parsing has to give either
 * a description or Falha, and every field type read has to convert back to a name.
 */
#include "banco_teste.h"
#include "common/falha.h"

#include "json/json_lib.h"
#include "json/mutacao_json.h"
#include <QFile>

using namespace travenix;

namespace {

class DescricaoMutadaTest : public teste::BancoTeste {};

// Whatever a damaged description holds, opening the database either works or fails with
// Falha; the rows of a table the description no longer touches survive.
TEST_F(DescricaoMutadaTest, DamagedDescriptionsNeverCrashOrLoseOtherTables) {
    // MODELOS gets a NOME of size 2, so mutated sizes and flags start close to limits.
    GravaDescricao({Tabela("MONTADORAS", {{"ID_MONTADORA", ftInteger, -1, true, false, true},
                                          {"NOME_MONTADORA_PT", ftString, 60, false, false, false},
                                          {"FATOR", ftFloat, 0, false, false, false}}),
                    Tabela("MODELOS", {{"ID_MODELO", ftInteger, -1, true, false, true},
                                       {"NOME", ftString, 2, false, false, true}})});
    // The valid text is read once and used as the source of every mutation.
    const QByteArray valida = TJsonLib::LoadJsonFileToStr(ConfJson()).toUtf8();
    Abre();
    // GUARDADA is outside the description, and its single row is the witness that a damaged
    // description never reaches other tables.
    Executa("CREATE TABLE GUARDADA (X INT)");
    Executa("INSERT INTO GUARDADA VALUES (7)");
    dm.EncerraDataModule();

    // With a fixed seed, the sequence of damaged texts is the same on each run, so a failure can
    // be reproduced.
    teste::TMutadorJson mutador(20261212);
    for (int i = 0; i < 150; ++i) {
        const QByteArray mutada = mutador.Muta(valida);
        teste::GravaArquivo(ConfJson(), mutada);
        try {
            dm.IniciaDataModule(Pasta(), "conf.json");
        } catch (const Falha&) {
            // a description SQLite refuses is a clear failure, not a crash
        }
        // The connection must be open even after a Falha, and this is checked for each mutation.
        ASSERT_TRUE(dm.Conectado()) << mutada.toStdString();
        ASSERT_EQ(Conta("GUARDADA"), 1) << mutada.toStdString();
        // Closing before the next mutation makes each round open from scratch with the new
        // description.
        dm.EncerraDataModule();
    }
}

TEST(DescricaoMutadaParse, DamagedTextGivesADescriptionOrFalha) {
    TClassDbToJson descricao;
    // The description is built in code and turned into text through ParaJson, so this test needs
    // no file or database.
    TClassQuorvaneTable tabela("T", "SQLITE");
    tabela.FieldList().AddField("A", 10, ftString, true, false, true);
    tabela.FieldList().AddField("B", -1, ftFloat, false, false, false);
    descricao.ListaDeTabelas().push_back(tabela);
    const QByteArray valida = TJsonLib::ConvertObjToJsonStr(descricao.ParaJson()).toUtf8();

    teste::TMutadorJson mutador(7);
    for (int i = 0; i < 3000; ++i) {
        const QByteArray mutada = mutador.Muta(valida);
        try {
            const TClassDbToJson lida =
                TClassDbToJson::DeJson(TJsonLib::ConvertJsonStrToObj(QString::fromUtf8(mutada)));
            // TipoDadosStr is called on each field, so a type value read from damaged text also
            // has to convert back. Only Falha is caught, so any other exception fails the test.
            for (const auto& t : lida.ListaDeTabelas())
                for (const auto& campo : t.FieldList())
                    (void)campo.TipoDadosStr();
        } catch (const Falha&) {
        }
    }
}

} // namespace
