/*
 * Builds sample JSON forms of the cloud records, each with members set away from their defaults,
 * for the round-trip and method tests. Owning lists share one shape from ListaExemplo. A report
 * nests sections with their faults, extra faults, a company with phones, an operator and a
 * customer with vehicles. IDs that link records repeat across samples, so a report read from
 * RelatorioExemplo stays consistent.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>

// Every cloud record in its JSON form with every member set away from its default, so that a
// field the reader or the writer forgets shows up as a difference.
namespace travenix::teste {

// listHelper is a one-element array holding the item count: one item gives [1], none gives [0].
inline QJsonObject ListaExemplo(const QJsonArray& itens) {
    return {{"ownsObjects", true}, {"listHelper", QJsonArray{itens.size()}}, {"items", itens}};
}

inline QJsonObject VeiculoExemplo() {
    return {{"iD", 9},
            {"pLACA", "ABC-1234"},
            {"cHASSI", "9BWZZZ377VT004251"},
            {"mONTADORA_STR", "FIAT"},
            {"gRUPO_MODELO_STR", "PALIO"},
            {"mODELO_STR", "1.0 FIRE"},
            {"aNO", 2004},
            {"selecionado", true}};
}

inline QJsonObject ClienteExemplo() {
    return {{"eMAIL", "bia@exemplo.com"},
            {"cPF", "52998224725"},
            {"iD", 5},
            {"pW", "c2VuaGE="},
            {"nOME", "Bia Conceição"},
            {"listaVeiculos", ListaExemplo({VeiculoExemplo()})}};
}

inline QJsonObject TelefoneExemplo() {
    return {{"iD", 4},
            {"dDI", "55"},
            {"dDD", "11"},
            {"telefone", "933334444"},
            {"ult_Alteracao", "2024-03-09"},
            {"num_Lig_OK", 2},
            {"info_Extra", "recado"},
            {"origem", "Norvia"}};
}

inline QJsonObject EmpresaExemplo() {
    return {{"iD", 3},
            {"cod_Quorvane", 88},
            {"cNPJ", "11222333000181"},
            {"insc_Estadual", "ISENTO"},
            {"razao_Social", "Oficina Ltda"},
            {"razao_Social_Quorvane", "OFICINA LTDA"},
            {"nome_Fantasia", "Oficina"},
            {"email", "oficina@exemplo.com"},
            {"site", "oficina.exemplo.com"},
            {"endereco_ID", 12},
            {"pais", "Brasil"},
            {"estado", "SP"},
            {"cidade", "São Paulo"},
            {"endereco", "Rua A"},
            {"bairro", "Centro"},
            {"cep", "01001000"},
            {"numero", "10"},
            {"complemento", "fundos"},
            {"data_Cadastro", "2020-01-02"},
            {"ult_Alteracao", "2024-03-09"},
            {"data_Aceite", "2024-03-01"},
            {"ativo", "S"},
            {"listaTelefone", ListaExemplo({TelefoneExemplo()})}};
}

inline QJsonObject UsuarioExemplo() {
    return {{"iD", 6},
            {"cPF", "52998224725"},
            {"nome", "Ana"},
            {"email", "ana@exemplo.com"},
            {"enderecoID", 13},
            {"pW", "c2VuaGE="},
            {"admin", "S"},
            {"ativo", "S"},
            {"ultAlteracao", "2024-03-09"}};
}

inline QJsonObject ScannerExemplo() {
    return {{"serieReduzido", 1234},
            {"macAddress", "00:11:22:33:44:55"},
            {"empresaID", 3},
            {"ativo", "S"}};
}

inline QJsonObject SolucaoRelatorioExemplo(const char* id, const char* texto) {
    return {{"iD", id}, {"descricao", texto}};
}

// iD_LOG repeats SecaoExemplo's iD, tying the fault to its section.
inline QJsonObject FalhaRelatorioExemplo() {
    return {{"iD_LOG", "0903202414050912340001"},
            {"iNDICE", 1},
            {"iD_FALHA", "301"},
            {"iD_GRUPO", "2"},
            {"iD_SCANNER", "77"},
            {"iD_TITULO", "5"},
            {"fALHA_PC", "P0301"},
            {"fALHA_TK", "P0301"},
            {"fALHA_HEXA", "0301"},
            {"dESCRICAO", "Falha de ignição no cilindro 1"},
            {"solucao", SolucaoRelatorioExemplo("9", "Trocar a vela")}};
}

// rELATORIO_ID repeats RelatorioExemplo's iD.
inline QJsonObject FalhaExtraExemplo() {
    return {{"rELATORIO_ID", "240309001234140509"},
            {"iNDICE", 2},
            {"falhaExtra", SolucaoRelatorioExemplo("1", "Ruído na suspensão")},
            {"solucao", SolucaoRelatorioExemplo("2", "Aperto das buchas")}};
}

// The same fault twice, so the section's list has two items, which the Trunc test then shrinks.
inline QJsonObject SecaoExemplo() {
    return {{"iD", "0903202414050912340001"},
            {"iD_LOG_SW", 1},
            {"mODELO", 12},
            {"sISTEMA", 40},
            {"mONTADORA_STR", "FIAT"},
            {"gRUPO_MODELO_STR", "PALIO"},
            {"mODELO_STR", "1.0 FIRE"},
            {"sISTEMA_STR", "INJ"},
            {"iD_IDE", "x"},
            {"qTD_TELAS", 3},
            {"listaFalhas", ListaExemplo({FalhaRelatorioExemplo(), FalhaRelatorioExemplo()})}};
}

// The iD matches what GeraID builds from nr_Serie 1234 and the data and hora members.
inline QJsonObject RelatorioExemplo() {
    return {{"iD", "240309001234140509"},
            {"data", "09/03/2024"},
            {"hora", "14:05:09"},
            {"dataSQL", "2024-03-09"},
            {"horaSQL", "14:05:09"},
            {"nr_Serie", 1234},
            {"service_Pack", 7},
            {"firmware", "2.10"},
            {"listaLogs", ListaExemplo({SecaoExemplo()})},
            {"listaFalhasExtra", ListaExemplo({FalhaExtraExemplo()})},
            {"empresa", EmpresaExemplo()},
            {"usuario", UsuarioExemplo()},
            {"cliente", ClienteExemplo()}};
}

} // namespace travenix::teste
