/*
 * Tests how cloud records read and write their JSON forms. CasosRegistro pairs each sample with a
 * reader-writer for its type, so one table serves several checks: round trips through text, member
 * names in any case, name derivation from field names and exact-name precedence. Further tests
 * check defaults, Falha on members of the wrong kind, the shared references a report holds, and
 * the tolerant reading of bare arrays.
 */
#include "cloud/falhas_nuvem.h"
#include "cloud/nv_relatorio.h"
#include "cloud/nv_scanner.h"
#include "common/falha.h"
#include "registros_nv_exemplos.h"
#include "support/qt_gtest.h"

#include "json/json_form.h"
#include <QJsonDocument>
#include <functional>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// QJsonObject keeps keys sorted, so two texts compare equal whatever order the members were
// inserted in.
QString Texto(const QJsonObject& json) {
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// Reads the JSON as a record of type T and writes it again, as compact text.
template <class T> QString Relido(const QJsonValue& json) {
    return Texto(T::DeJson(json).ParaJson());
}

// Rele is a std::function, so readers of different record types fit in one table.
struct CasoRegistro {
    const char* Nome;
    std::function<QString(const QJsonValue&)> Rele;
    QJsonObject Json;
};

const CasoRegistro CasosRegistro[] = {
    {"veiculo", Relido<TClassNVVeiculo>, VeiculoExemplo()},
    {"cliente", Relido<TClassNVCliente>, ClienteExemplo()},
    {"telefone", Relido<TClassNVTelefone>, TelefoneExemplo()},
    {"empresa", Relido<TClassNVEmpresa>, EmpresaExemplo()},
    {"usuario", Relido<TClassNVUsuario>, UsuarioExemplo()},
    {"scanner", Relido<TClassNVScanner>, ScannerExemplo()},
    {"scanners",
     Relido<TListaNVScanners>,
     {{"lista", ListaExemplo({ScannerExemplo(), QJsonObject{{"serieReduzido", 99},
                                                            {"macAddress", "66:77"},
                                                            {"empresaID", 4},
                                                            {"ativo", "N"}}})}}},
    {"solucao do relatorio", Relido<TClassRelatorioFalhaSolucao>,
     SolucaoRelatorioExemplo("9", "Trocar a vela")},
    {"falha do relatorio", Relido<TClassRelatorioFalha>, FalhaRelatorioExemplo()},
    {"falha extra", Relido<TClassRelatorioFalhaExtra>, FalhaExtraExemplo()},
    {"secao", Relido<TClassRelatorioLogPorCF>, SecaoExemplo()},
    {"relatorio", Relido<TClassNVRelatorio>, RelatorioExemplo()},
    {"falha na nuvem",
     Relido<TClassFalhaObj>,
     {{"iD", 31},
      {"sISTEMA_ID", 40},
      {"sISTEMA_STR", "INJ"},
      {"fALHA_PC", "P0301"},
      {"fALHA_DESC", "Falha de ignição"},
      {"qTD", 8},
      {"qTD_TRAVENIX", 5},
      {"qTD_SOLUCOES", 2}}},
    {"falha com solucoes",
     Relido<TClassFalhasComQtdSolucoesViewModel>,
     {{"iD", 31}, {"fALHA_PC", "P0301"}, {"fALHA_DESC", "Falha de ignição"}, {"qTD_SOLUCOES", 2}}},
    {"solucao com empresa",
     Relido<TClassSolucaoComEmpresaViewModel>,
     {{"iD", 7},
      {"dESCRICAO", "Trocar a bobina"},
      {"nOME_EMPRESA", "Oficina"},
      {"lIKES", 3},
      {"lIKED", true},
      {"iNDICE", 1}}},
    {"nova solucao",
     Relido<TClassEditorSolucaoParaFalhaViewModel>,
     {{"dESCRICAO", "Trocar a bobina"}, {"eMPRESA_ID", 3}}},
    {"solucao gravada",
     Relido<TClassSolucaoObj>,
     {{"iD", 7}, {"dESCRICAO", "Trocar a bobina"}, {"eMPRESA_ID", 3}, {"bONUS", 1}, {"lIKES", 4}}},
};

// Every member is read into its field and written back under the same name, through text.
TEST(RegistrosNVTest, EveryRecordRoundTripsItsJsonForm) {
    for (const CasoRegistro& caso : CasosRegistro) {
        // Writing and parsing again sends the sample through text, so numbers come back as they
        // would from the service.
        const QJsonObject texto =
            QJsonDocument::fromJson(QJsonDocument(caso.Json).toJson()).object();
        EXPECT_EQ(caso.Rele(texto), Texto(caso.Json)) << caso.Nome;
    }
}

// The same members spelled in another case fill the same fields.
TEST(RegistrosNVTest, EveryRecordReadsMembersWithoutRegardToCase) {
    // Rebuilds the object with each member name passed through troca, keeping the values.
    const auto caixaTrocada = [](const QJsonObject& json, auto troca) {
        QJsonObject trocado;
        for (auto membro = json.begin(); membro != json.end(); ++membro)
            trocado.insert(troca(membro.key()), membro.value());
        return trocado;
    };
    for (const CasoRegistro& caso : CasosRegistro) {
        EXPECT_EQ(caso.Rele(caixaTrocada(caso.Json, [](const QString& n) { return n.toUpper(); })),
                  Texto(caso.Json))
            << caso.Nome;
        EXPECT_EQ(caso.Rele(caixaTrocada(caso.Json, [](const QString& n) { return n.toLower(); })),
                  Texto(caso.Json))
            << caso.Nome;
    }
}

// A field name loses its leading F and has its first letter lowered: FPLACA gives pLACA, and
// FListaVeiculos gives listaVeiculos.
TEST(RegistrosNVTest, MemberNamesFollowTheFieldNames) {
    const struct {
        const char16_t* Campo;
        const char* Membro;
    } casos[] = {{u"FPLACA", "pLACA"},
                 {u"FID", "iD"},
                 {u"FListaVeiculos", "listaVeiculos"},
                 {u"FID_LOG", "iD_LOG"},
                 {u"FListaTelefone", "listaTelefone"},
                 {u"FEnderecoID", "enderecoID"},
                 {u"FUlt_Alteracao", "ult_Alteracao"}};
    for (const auto& caso : casos)
        EXPECT_EQ(NomeMembroJson(caso.Campo), QString::fromUtf8(caso.Membro)) << caso.Membro;

    // The operator's address id is written through Endereco_ID, but travels under its field.
    TClassNVUsuario usuario;
    usuario.SetEndereco_ID(13);
    EXPECT_EQ(usuario.ParaJson().value("enderecoID"), 13);
    EXPECT_FALSE(usuario.ParaJson().contains("endereco_ID"));
}

// "pLACA" matches exactly and beats "placa". "ANO" has no exact match, so it is still read by
// case.
TEST(RegistrosNVTest, AMemberOfTheExactNameWinsOverOneInAnotherCase) {
    const auto veiculo = TClassNVVeiculo::DeJson(
        QJsonObject{{"placa", "XYZ-0001"}, {"pLACA", "ABC-1234"}, {"ANO", 1999}});
    EXPECT_EQ(veiculo.PLACA(), "ABC-1234");
    EXPECT_EQ(veiculo.ANO(), 1999);
}

TEST(RegistrosNVTest, NewRecordsStartFromTheirDefaults) {
    // A missing member and a null one both leave the defaults: -1 for most IDs and indexes, 0 for
    // the extra fault's index.
    for (const QJsonObject& vazio : {QJsonObject{}, QJsonObject{{"iD", QJsonValue::Null}}}) {
        const TClassNVUsuario usuario = TClassNVUsuario::DeJson(vazio);
        EXPECT_EQ(usuario.ID(), -1);
        EXPECT_EQ(usuario.Endereco_ID(), -1);
        EXPECT_EQ(TClassRelatorioFalha::DeJson(vazio).INDICE(), -1);
        EXPECT_EQ(TClassRelatorioFalhaExtra::DeJson(vazio).INDICE(), 0);
        EXPECT_EQ(TClassNVEmpresa::DeJson(vazio).Data_Aceite(), "");
    }
    // A new report writes a null company, an empty list in the owning shape, and a nested solution
    // with empty texts.
    const TClassNVRelatorio relatorio;
    EXPECT_EQ(relatorio.ParaJson().value("empresa"), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(relatorio.ParaJson().value("listaLogs"), ListaExemplo({}));
    EXPECT_EQ(TClassRelatorioFalha().ParaJson().value("solucao"), SolucaoRelatorioExemplo("", ""));
}

// Each reader raises Falha rather than guessing. 4294967296 is 2^32, one past what 32 bits can
// hold.
TEST(RegistrosNVTest, MembersOfTheWrongKindRaise) {
    const struct {
        const char* Nome;
        std::function<void()> Le;
    } casos[] = {
        {"not an object",
         [] {
             TClassNVCliente::DeJson(QJsonValue(3));
         }},
        {"text for a number",
         [] {
             TClassNVVeiculo::DeJson(QJsonObject{{"aNO", "dois mil"}});
         }},
        {"number beyond 32 bits",
         [] {
             TClassNVScanner::DeJson(QJsonObject{{"serieReduzido", 4294967296.0}});
         }},
        {"text for a flag",
         [] {
             TClassNVVeiculo::DeJson(QJsonObject{{"selecionado", "S"}});
         }},
        {"list without items",
         [] {
             TClassNVCliente::DeJson(QJsonObject{{"listaVeiculos", QJsonObject{}}});
         }},
        {"list item not an object",
         [] {
             TClassNVCliente::DeJson(QJsonObject{{"listaVeiculos", ListaExemplo({7})}});
         }},
        {"nested record not an object",
         [] {
             TClassRelatorioFalha::DeJson(QJsonObject{{"solucao", "vela"}});
         }},
        {"reference not an object",
         [] {
             TClassNVRelatorio::DeJson(QJsonObject{{"empresa", QJsonArray{}}});
         }},
        {"deep inside a report",
         [] {
             // The bad index sits two lists down, in a fault inside a section inside the report,
             // and still raises.
             QJsonObject secao = SecaoExemplo();
             secao.insert("listaFalhas", ListaExemplo({QJsonObject{{"iNDICE", "um"}}}));
             TClassNVRelatorio::DeJson(QJsonObject{{"listaLogs", ListaExemplo({secao})}});
         }},
    };
    for (const auto& caso : casos)
        EXPECT_THROW(caso.Le(), Falha) << caso.Nome;
}

// Reports from the service carry their own company, operator and customer; none is a null
// reference when the member is there, and a missing customer stays none.
TEST(RegistrosNVTest, ReportReadsItsReferencesAsSharedRecords) {
    const TClassNVRelatorio completo = TClassNVRelatorio::DeJson(RelatorioExemplo());
    ASSERT_TRUE(completo.Empresa() && completo.Usuario() && completo.Cliente());
    EXPECT_EQ(completo.Empresa()->ListaTelefone().size(), 1u);
    EXPECT_EQ(completo.Cliente()->ListaVeiculos().at(0).PLACA(), "ABC-1234");
    // The second fault of the first section, read through the nested lists.
    EXPECT_EQ(completo.ListaLogs().at(0).ListaFalhas().at(1).Solucao().Descricao(),
              "Trocar a vela");

    QJsonObject semCliente = RelatorioExemplo();
    // A null customer is read as no reference at all.
    semCliente.insert("cliente", QJsonValue::Null);
    EXPECT_EQ(TClassNVRelatorio::DeJson(semCliente).Cliente(), nullptr);
}

// The service core answers lists as bare arrays: an element it cannot read costs only itself.
TEST(RegistrosNVTest, BareArrayAnswersSkipTheElementsThatCannotBeRead) {
    // The second element has text for its id and is skipped alone. Lowercase "id" and "descricao"
    // are still read by case.
    const QJsonArray resposta = QJsonDocument::fromJson(R"([
        {"id": 1, "descricao": "Limpar o corpo de borboleta", "liked": true},
        {"id": "dois"},
        {"iD": 3, "lIKES": 4}])")
                                    .array();
    const auto solucoes = ListaDeArrayTolerante<TClassSolucaoComEmpresaViewModel>(
        resposta, TClassSolucaoComEmpresaViewModel::DeJson);
    ASSERT_TRUE(solucoes);
    ASSERT_EQ(solucoes->size(), 2u);
    EXPECT_EQ(solucoes->at(0).ID(), 1);
    EXPECT_TRUE(solucoes->at(0).LIKED());
    EXPECT_EQ(solucoes->at(1).ID(), 3);
    EXPECT_EQ(solucoes->at(1).LIKES(), 4);

    // A list wrapped in an object is not a bare array, so the result is empty.
    EXPECT_FALSE(ListaDeArrayTolerante<TClassFalhaObj>(QJsonObject{{"result", resposta}},
                                                       TClassFalhaObj::DeJson));
}

} // namespace
