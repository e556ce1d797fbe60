/*
 * Writes and reads the report parts as JSON objects whose member names are the field names, F
 * prefix included. Reading goes through LeitorRegistroNV, so names match without regard to case.
 * Each scalar read passes the fresh record's own value as its default, and integers go through the
 * reader's Inteiro32. Nested sub-records are read with RegistroOuPadrao, so a null or missing one
 * keeps the record's empty default instead of raising.
 */
#include "cloud/relatorio_secoes.h"

#include "cloud/registro_nv_json.h"

namespace travenix {

QJsonObject TClassRelatorioFalhaSolucao::ParaJson() const {
    // The same two-member form serves a chosen solution and an extra fault's own text.
    return TEscritorJson().Campo(u"FID", FID).Campo(u"FDescricao", FDescricao).Objeto();
}

TClassRelatorioFalhaSolucao TClassRelatorioFalhaSolucao::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassRelatorioFalhaSolucao solucao;
    solucao.FID = l.Texto(u"FID", solucao.FID);
    solucao.FDescricao = l.Texto(u"FDescricao", solucao.FDescricao);
    return solucao;
}

QJsonObject TClassRelatorioFalha::ParaJson() const {
    // Every member is written. The solution always goes out as a nested object, even when empty,
    // and an unplaced fault writes FINDICE as -1.
    return TEscritorJson()
        .Campo(u"FID_LOG", FID_LOG)
        .Campo(u"FINDICE", FINDICE)
        .Campo(u"FID_FALHA", FID_FALHA)
        .Campo(u"FID_GRUPO", FID_GRUPO)
        .Campo(u"FID_SCANNER", FID_SCANNER)
        .Campo(u"FID_TITULO", FID_TITULO)
        .Campo(u"FFALHA_PC", FFALHA_PC)
        .Campo(u"FFALHA_TK", FFALHA_TK)
        .Campo(u"FFALHA_HEXA", FFALHA_HEXA)
        .Campo(u"FDESCRICAO", FDESCRICAO)
        .Campo(u"FSolucao", FSolucao.ParaJson())
        .Objeto();
}

TClassRelatorioFalha TClassRelatorioFalha::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassRelatorioFalha falha;
    falha.FID_LOG = l.Texto(u"FID_LOG", falha.FID_LOG);
    // The default passed is the fresh fault's -1, the unplaced marker.
    falha.FINDICE = l.Inteiro32(u"FINDICE", falha.FINDICE);
    falha.FID_FALHA = l.Texto(u"FID_FALHA", falha.FID_FALHA);
    falha.FID_GRUPO = l.Texto(u"FID_GRUPO", falha.FID_GRUPO);
    falha.FID_SCANNER = l.Texto(u"FID_SCANNER", falha.FID_SCANNER);
    falha.FID_TITULO = l.Texto(u"FID_TITULO", falha.FID_TITULO);
    falha.FFALHA_PC = l.Texto(u"FFALHA_PC", falha.FFALHA_PC);
    falha.FFALHA_TK = l.Texto(u"FFALHA_TK", falha.FFALHA_TK);
    falha.FFALHA_HEXA = l.Texto(u"FFALHA_HEXA", falha.FFALHA_HEXA);
    falha.FDESCRICAO = l.Texto(u"FDESCRICAO", falha.FDESCRICAO);
    // A null or missing FSolucao keeps the empty solution instead of raising.
    falha.FSolucao = RegistroOuPadrao(l.Valor(u"FSolucao"), falha.FSolucao);
    return falha;
}

// Both sub-records are always written as nested objects, even when empty.
QJsonObject TClassRelatorioFalhaExtra::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FRELATORIO_ID", FRELATORIO_ID)
        .Campo(u"FINDICE", FINDICE)
        .Campo(u"FFalhaExtra", FFalhaExtra.ParaJson())
        .Campo(u"FSolucao", FSolucao.ParaJson())
        .Objeto();
}

TClassRelatorioFalhaExtra TClassRelatorioFalhaExtra::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassRelatorioFalhaExtra extra;
    extra.FRELATORIO_ID = l.Texto(u"FRELATORIO_ID", extra.FRELATORIO_ID);
    // The default here is 0, unlike a section fault's -1.
    extra.FINDICE = l.Inteiro32(u"FINDICE", extra.FINDICE);
    // Each of the two sub-records falls back on its own empty default separately.
    extra.FFalhaExtra = RegistroOuPadrao(l.Valor(u"FFalhaExtra"), extra.FFalhaExtra);
    extra.FSolucao = RegistroOuPadrao(l.Valor(u"FSolucao"), extra.FSolucao);
    return extra;
}

// The fault list goes out as the JSON object that ListaParaJson builds, not as an array.
QJsonObject TClassRelatorioLogPorCF::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FID", FID)
        .Campo(u"FID_LOG_SW", FID_LOG_SW)
        .Campo(u"FMODELO", FMODELO)
        .Campo(u"FSISTEMA", FSISTEMA)
        .Campo(u"FMONTADORA_STR", FMONTADORA_STR)
        .Campo(u"FGRUPO_MODELO_STR", FGRUPO_MODELO_STR)
        .Campo(u"FMODELO_STR", FMODELO_STR)
        .Campo(u"FSISTEMA_STR", FSISTEMA_STR)
        .Campo(u"FID_IDE", FID_IDE)
        .Campo(u"FQTD_TELAS", FQTD_TELAS)
        .Campo(u"FListaFalhas", ListaRegistrosParaJson(FListaFalhas))
        .Objeto();
}

TClassRelatorioLogPorCF TClassRelatorioLogPorCF::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassRelatorioLogPorCF secao;
    secao.FID = l.Texto(u"FID", secao.FID);
    secao.FID_LOG_SW = l.Inteiro32(u"FID_LOG_SW", secao.FID_LOG_SW);
    secao.FMODELO = l.Inteiro32(u"FMODELO", secao.FMODELO);
    secao.FSISTEMA = l.Inteiro32(u"FSISTEMA", secao.FSISTEMA);
    secao.FMONTADORA_STR = l.Texto(u"FMONTADORA_STR", secao.FMONTADORA_STR);
    secao.FGRUPO_MODELO_STR = l.Texto(u"FGRUPO_MODELO_STR", secao.FGRUPO_MODELO_STR);
    secao.FMODELO_STR = l.Texto(u"FMODELO_STR", secao.FMODELO_STR);
    secao.FSISTEMA_STR = l.Texto(u"FSISTEMA_STR", secao.FSISTEMA_STR);
    secao.FID_IDE = l.Texto(u"FID_IDE", secao.FID_IDE);
    secao.FQTD_TELAS = l.Inteiro32(u"FQTD_TELAS", secao.FQTD_TELAS);
    // Unlike the scalar members, no default is passed: the list comes wholly from
    // ListaRegistrosDeJson, the counterpart of the writer above.
    secao.FListaFalhas = ListaRegistrosDeJson<TClassRelatorioFalha>(l.Valor(u"FListaFalhas"));
    return secao;
}

} // namespace travenix
