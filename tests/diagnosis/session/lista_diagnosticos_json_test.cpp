/*
 * Covers the JSON form of a diagnosis list and the file built from it. ListaDiagnosticosParaJson
 * turns a list into an object with index, tipo, ownsObjects, listHelper (the item count) and an
 * items array, and ListaDiagnosticosDeJson turns such an object back into a list.
 * SalvaListaDiagnosticosJson and CarregaListaDiagnosticosJson write and read that object as a
 * file, and the load gives nullptr when the file is missing or its members are out of shape. The
 * tests pin exact member names and show which damage is tolerated and which rejects the whole
 * file.
 */
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "historico_teste.h"
#include "support/temp_base.h"

#include "json/json_lib.h"
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Two candidates of a search by system, the cursor on the second; the first carries a
// customer, a vehicle and a fault.
std::unique_ptr<TListaDiagnosticos> ListaExemplo() {
    // An automatic-search list; the JSON test reads its kind back as the enum's name.
    auto lista =
        std::make_unique<TListaDiagnosticos>(TTipoListaDiagnostico::ldBuscaAutomaticaSistema);
    auto* d = lista->Add(DiagnosticoCompleto(1));
    // Small pk values replace the large defaults so the JSON checks can name them directly.
    d->SetPk_Value(42);
    // AdaptadorImg is set only here, and the member list below expects adaptadorImg in the JSON.
    d->SetAdaptadorImg(QStringLiteral("obd.png"));
    auto cliente = std::make_shared<TClassNVCliente>();
    cliente->SetID(7);
    cliente->SetNOME(QStringLiteral("Ana"));
    d->SetCliente(cliente);
    auto veiculo = std::make_shared<TClassNVVeiculo>();
    veiculo->SetPLACA(QStringLiteral("ABC-1234"));
    veiculo->SetANO(2010);
    d->SetVeiculo(veiculo);
    auto falha = std::make_unique<TClassFalhaDTB>();
    falha->SetFalhaPC(QStringLiteral("P0300"));
    falha->SetScannerID(9);
    falha->SetStatusDesc(QStringLiteral("Intermitente"));
    d->ListaFalhas().Add(std::move(falha));
    lista->Add(DiagnosticoCompleto(2))->SetPk_Value(43);
    // Cursor on the second candidate, so a saved index of 1 shows it was not reset to the start.
    lista->SetIndex(1);
    return lista;
}

TEST(ListaDiagnosticosJsonTest, ListAndRecordMembersAreTheFileFormat) {
    const QJsonObject json = ListaDiagnosticosParaJson(*ListaExemplo());
    EXPECT_EQ(json.value("index").toInt(), 1);
    EXPECT_EQ(json.value("tipo").toString(), "ldBuscaAutomaticaSistema");
    EXPECT_TRUE(json.value("ownsObjects").toBool());
    // listHelper is a one-element array holding the item count, here 2.
    EXPECT_EQ(json.value("listHelper").toArray(), QJsonArray{2});
    const QJsonArray itens = json.value("items").toArray();
    ASSERT_EQ(itens.size(), 2);

    // Both name lists are sorted, so the comparison ignores member order but fails on any member
    // added, dropped or renamed.
    QStringList membros = itens.at(0).toObject().keys();
    membros.sort();
    QStringList esperados{"pk_Value",
                          "diagID",
                          "relatorioID",
                          "empresaID",
                          "usuarioID",
                          "cliente",
                          "veiculo",
                          "nrSerieDiag",
                          "sP",
                          "firmware",
                          "comunicou",
                          "montadoraDesc",
                          "adaptadorDesc",
                          "adaptadorImg",
                          "siglaID",
                          "sistemaSimplesDesc",
                          "sistemaDesc",
                          "adaptadorProg",
                          "modeloDesc",
                          "grupoID",
                          "modeloFlx",
                          "modeloCF",
                          "siglaDesc",
                          "montadoraID",
                          "adaptadorID",
                          "grupoDesc",
                          "sistemaID",
                          "modeloID",
                          "ate",
                          "de",
                          "status",
                          "data",
                          "dataSQL",
                          "hora",
                          "listaFalhas"};
    esperados.sort();
    EXPECT_EQ(membros, esperados);

    const QJsonObject primeiro = itens.at(0).toObject();
    EXPECT_EQ(primeiro.value("pk_Value").toInteger(), 42);
    // 3000000001 exceeds the int range, so toInteger is used to read it without truncation.
    EXPECT_EQ(primeiro.value("nrSerieDiag").toInteger(), 3000000001);
    // Customer and vehicle members lower only the first letter of their field names, giving nOME
    // and pLACA.
    EXPECT_EQ(primeiro.value("cliente").toObject().value("nOME").toString(), "Ana");
    EXPECT_EQ(primeiro.value("veiculo").toObject().value("pLACA").toString(), "ABC-1234");
    const QJsonObject falha =
        primeiro.value("listaFalhas").toObject().value("items").toArray().at(0).toObject();
    EXPECT_EQ(falha.value("falhaPC").toString(), "P0300");
    EXPECT_EQ(falha.value("scannerID").toInteger(), 9);
    EXPECT_EQ(falha.value("statusDesc").toString(), "Intermitente");

    const QJsonObject segundo = itens.at(1).toObject();
    // A missing customer or vehicle is a JSON null, and an empty fault list is still an object
    // with an empty items array.
    EXPECT_TRUE(segundo.value("cliente").isNull());
    EXPECT_TRUE(segundo.value("veiculo").isNull());
    EXPECT_TRUE(segundo.value("listaFalhas").toObject().value("items").toArray().isEmpty());
}

TEST(ListaDiagnosticosJsonTest, FileKeepsEveryCandidateAndTheCursor) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + u'/' + ArquivoBuscaAutomatica;
    const auto lista = ListaExemplo();
    // These flip record 1 (odd, true by default) and record 2 (false by default), so the reloaded
    // values must come from the file rather than defaults.
    lista->Items(0)->SetComunicou(false);
    lista->Items(1)->SetComunicou(true);
    ASSERT_TRUE(SalvaListaDiagnosticosJson(*lista, arquivo));

    const auto lida = CarregaListaDiagnosticosJson(arquivo);
    ASSERT_NE(lida, nullptr);
    EXPECT_EQ(lida->Tipo(), TTipoListaDiagnostico::ldBuscaAutomaticaSistema);
    EXPECT_EQ(lida->Index(), 1);
    ASSERT_EQ(lida->Count(), 2);
    const TClassDiagnostico& d = *lida->Items(0);
    EXPECT_EQ(d.Pk_Value(), 42u);
    EXPECT_EQ(d.DiagID(), lista->Items(0)->DiagID());
    EXPECT_EQ(d.EmpresaID(), 4000000001u);
    EXPECT_EQ(d.NrSerie(), 3000000001u);
    EXPECT_FALSE(d.Comunicou());
    EXPECT_EQ(d.AdaptadorImg(), "obd.png");
    EXPECT_EQ(d.AdaptadorProg(), "C:\\prog\\obd 1");
    EXPECT_EQ(d.SistemaDesc(), QStringLiteral("INJEÇÃO ELETRÔNICA IAW 4AF 1"));
    EXPECT_EQ(d.ModeloFlx(), -3);
    EXPECT_EQ(d.SistemaID(), 1001);
    EXPECT_EQ(d.DataSql(), "2024-03-05");
    ASSERT_NE(d.Cliente(), nullptr);
    EXPECT_EQ(d.Cliente()->ID(), 7);
    ASSERT_NE(d.Veiculo(), nullptr);
    EXPECT_EQ(d.Veiculo()->ANO(), 2010);
    ASSERT_EQ(d.ListaFalhas().Count(), 1);
    EXPECT_EQ(d.ListaFalhas().Items(0)->ScannerID(), 9u);
    EXPECT_EQ(lida->Items(1)->Cliente(), nullptr);
    EXPECT_TRUE(lida->Items(1)->Comunicou());
    // Only the second record communicated, so the reloaded list counts 1.
    EXPECT_EQ(lida->QtdSistemasOk(), 1);
}

// listHelper, not the length of items, says how many entries are read: with a count of 1 the two
// nulls appended at the end are never parsed.
TEST(ListaDiagnosticosJsonTest, EntriesBeyondTheCountAreIgnored) {
    QJsonObject json = ListaDiagnosticosParaJson(*ListaExemplo());
    QJsonArray itens = json.value("items").toArray();
    itens.append(QJsonValue::Null);
    itens.append(QJsonValue::Null);
    json.insert("items", itens);
    json.insert("listHelper", QJsonArray{1});

    const auto lida = ListaDiagnosticosDeJson(json);
    ASSERT_EQ(lida->Count(), 1);
    EXPECT_EQ(lida->Items(0)->SistemaID(), 1001);
}

// Files written before the customer carried its password and vehicles, and the vehicle its
// selection mark, still load with those at their defaults.
TEST(ListaDiagnosticosJsonTest, OlderCustomerAndVehicleFormsStillLoad) {
    // The customer and vehicle are replaced with objects lacking the newer members, which must
    // take their defaults without failing the load.
    QJsonObject json = ListaDiagnosticosParaJson(*ListaExemplo());
    QJsonArray itens = json.value("items").toArray();
    QJsonObject primeiro = itens.at(0).toObject();
    primeiro.insert("cliente", QJsonObject{{"eMAIL", "ana@exemplo.com"},
                                           {"cPF", "52998224725"},
                                           {"iD", 7},
                                           {"nOME", "Ana"}});
    primeiro.insert("veiculo", QJsonObject{{"iD", 9},
                                           {"pLACA", "ABC-1234"},
                                           {"cHASSI", "9BW"},
                                           {"mONTADORA_STR", "FIAT"},
                                           {"gRUPO_MODELO_STR", "PALIO"},
                                           {"mODELO_STR", "1.0"},
                                           {"aNO", 2010}});
    itens.replace(0, primeiro);
    json.insert("items", itens);

    const auto lida = ListaDiagnosticosDeJson(json);
    const TClassDiagnostico& d = *lida->Items(0);
    ASSERT_NE(d.Cliente(), nullptr);
    EXPECT_EQ(d.Cliente()->EMAIL(), "ana@exemplo.com");
    EXPECT_EQ(d.Cliente()->CPF(), "52998224725");
    EXPECT_EQ(d.Cliente()->NOME(), "Ana");
    // With no member for it, the password is empty, the customer's vehicle list is empty and the
    // vehicle is not selected.
    EXPECT_EQ(d.Cliente()->PW(), "");
    EXPECT_TRUE(d.Cliente()->ListaVeiculos().empty());
    ASSERT_NE(d.Veiculo(), nullptr);
    EXPECT_EQ(d.Veiculo()->ID(), 9);
    EXPECT_EQ(d.Veiculo()->PLACA(), "ABC-1234");
    EXPECT_EQ(d.Veiculo()->MODELO_STR(), "1.0");
    EXPECT_EQ(d.Veiculo()->ANO(), 2010);
    EXPECT_FALSE(d.Veiculo()->Selecionado());
}

TEST(ListaDiagnosticosJsonTest, DamagedFilesGiveNoList) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + u'/' + ArquivoBuscaAutomatica;
    // A file that does not exist yields nullptr.
    EXPECT_EQ(CarregaListaDiagnosticosJson(arquivo), nullptr);

    const QJsonObject bom = ListaDiagnosticosParaJson(*ListaExemplo());
    // Copies the good object and replaces one member, so each damaged case differs from a loadable
    // file in one place only.
    const auto alterado = [&](const QString& membro, const QJsonValue& valor) {
        QJsonObject json = bom;
        json.insert(membro, valor);
        return json;
    };
    // Each case must reject the whole file: an unknown kind name, items that is not an array, a
    // count of 5 for 2 items, a negative index, and items that are not objects.
    const QJsonObject danificados[] = {
        alterado("tipo", "ldOutro"),
        alterado("items", 3),
        alterado("listHelper", QJsonArray{5}),
        alterado("index", -1),
        alterado("items", QJsonArray{"texto", "texto"}),
    };
    for (const QJsonObject& json : danificados) {
        TJsonLib::SaveJsonToFile(json, arquivo);
        EXPECT_EQ(CarregaListaDiagnosticosJson(arquivo), nullptr)
            << TJsonLib::ConvertObjToJsonStr(json).toStdString();
    }
    // A top-level array instead of an object is rejected too.
    GravaArquivo(arquivo, "[1, 2]");
    EXPECT_EQ(CarregaListaDiagnosticosJson(arquivo), nullptr);
}

TEST(ListaDiagnosticosJsonTest, SaveThatCannotWriteGivesFalse) {
    QTemporaryDir pasta;
    // The parent directory does not exist, so the save cannot write and returns false.
    EXPECT_FALSE(SalvaListaDiagnosticosJson(*ListaExemplo(), pasta.path() + "/sem/arquivo.json"));
}

} // namespace
