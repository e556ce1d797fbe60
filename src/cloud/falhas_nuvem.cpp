/*
 * Converts cloud fault and solution records to and from JSON. Each ParaJson writes the type's
 * fields through chained TEscritorJson Campo calls, keyed by the field names. Each DeJson reads
 * the fields back from the reader that LeitorRegistroNV builds. DeJson starts from a
 * default-constructed object and passes each field's current value to the reader as its fallback.
 * The key spellings in a type's ParaJson and DeJson must match for a round trip.
 */
#include "cloud/falhas_nuvem.h"

#include "cloud/registro_nv_json.h"

namespace travenix {

// All eight fields are written, the count and description fields included.
QJsonObject TClassFalhaObj::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FID", FID)
        .Campo(u"FSISTEMA_ID", FSISTEMA_ID)
        .Campo(u"FSISTEMA_STR", FSISTEMA_STR)
        .Campo(u"FFALHA_PC", FFALHA_PC)
        .Campo(u"FFALHA_DESC", FFALHA_DESC)
        .Campo(u"FQTD", FQTD)
        .Campo(u"FQTD_TRAVENIX", FQTD_TRAVENIX)
        .Campo(u"FQTD_SOLUCOES", FQTD_SOLUCOES)
        .Objeto();
}

// Each read passes r's own default as the fallback, so the object returned keeps its defaults for
// keys the reader does not yield.
TClassFalhaObj TClassFalhaObj::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassFalhaObj r;
    r.FID = l.Inteiro32(u"FID", r.FID);
    r.FSISTEMA_ID = l.Inteiro32(u"FSISTEMA_ID", r.FSISTEMA_ID);
    r.FSISTEMA_STR = l.Texto(u"FSISTEMA_STR", r.FSISTEMA_STR);
    r.FFALHA_PC = l.Texto(u"FFALHA_PC", r.FFALHA_PC);
    r.FFALHA_DESC = l.Texto(u"FFALHA_DESC", r.FFALHA_DESC);
    r.FQTD = l.Inteiro32(u"FQTD", r.FQTD);
    r.FQTD_TRAVENIX = l.Inteiro32(u"FQTD_TRAVENIX", r.FQTD_TRAVENIX);
    r.FQTD_SOLUCOES = l.Inteiro32(u"FQTD_SOLUCOES", r.FQTD_SOLUCOES);
    return r;
}

// This view model carries only four of the fault's fields: no system fields and no counts besides
// FQTD_SOLUCOES.
QJsonObject TClassFalhasComQtdSolucoesViewModel::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FID", FID)
        .Campo(u"FFALHA_PC", FFALHA_PC)
        .Campo(u"FFALHA_DESC", FFALHA_DESC)
        .Campo(u"FQTD_SOLUCOES", FQTD_SOLUCOES)
        .Objeto();
}

TClassFalhasComQtdSolucoesViewModel
TClassFalhasComQtdSolucoesViewModel::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassFalhasComQtdSolucoesViewModel r;
    r.FID = l.Inteiro32(u"FID", r.FID);
    r.FFALHA_PC = l.Texto(u"FFALHA_PC", r.FFALHA_PC);
    r.FFALHA_DESC = l.Texto(u"FFALHA_DESC", r.FFALHA_DESC);
    r.FQTD_SOLUCOES = l.Inteiro32(u"FQTD_SOLUCOES", r.FQTD_SOLUCOES);
    return r;
}

QJsonObject TClassSolucaoComEmpresaViewModel::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FID", FID)
        .Campo(u"FDESCRICAO", FDESCRICAO)
        .Campo(u"FNOME_EMPRESA", FNOME_EMPRESA)
        .Campo(u"FLIKES", FLIKES)
        .Campo(u"FLIKED", FLIKED)
        .Campo(u"FINDICE", FINDICE)
        .Objeto();
}

// FLIKED is the only field read as a boolean; the others here are 32-bit integers or text.
TClassSolucaoComEmpresaViewModel TClassSolucaoComEmpresaViewModel::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassSolucaoComEmpresaViewModel r;
    r.FID = l.Inteiro32(u"FID", r.FID);
    r.FDESCRICAO = l.Texto(u"FDESCRICAO", r.FDESCRICAO);
    r.FNOME_EMPRESA = l.Texto(u"FNOME_EMPRESA", r.FNOME_EMPRESA);
    r.FLIKES = l.Inteiro32(u"FLIKES", r.FLIKES);
    r.FLIKED = l.Booleano(u"FLIKED", r.FLIKED);
    r.FINDICE = l.Inteiro32(u"FINDICE", r.FINDICE);
    return r;
}

// This model has no FID, only the text and the company id, so its JSON carries just those two
// keys.
QJsonObject TClassEditorSolucaoParaFalhaViewModel::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FDESCRICAO", FDESCRICAO)
        .Campo(u"FEMPRESA_ID", FEMPRESA_ID)
        .Objeto();
}

TClassEditorSolucaoParaFalhaViewModel
TClassEditorSolucaoParaFalhaViewModel::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassEditorSolucaoParaFalhaViewModel r;
    r.FDESCRICAO = l.Texto(u"FDESCRICAO", r.FDESCRICAO);
    r.FEMPRESA_ID = l.Inteiro32(u"FEMPRESA_ID", r.FEMPRESA_ID);
    return r;
}

// The stored solution writes FBONUS and FEMPRESA_ID, where the view model with company writes
// FNOME_EMPRESA, FLIKED and FINDICE.
QJsonObject TClassSolucaoObj::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FID", FID)
        .Campo(u"FDESCRICAO", FDESCRICAO)
        .Campo(u"FEMPRESA_ID", FEMPRESA_ID)
        .Campo(u"FBONUS", FBONUS)
        .Campo(u"FLIKES", FLIKES)
        .Objeto();
}

// The same five keys as ParaJson are read, so a written object reads back with equal fields.
TClassSolucaoObj TClassSolucaoObj::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassSolucaoObj r;
    r.FID = l.Inteiro32(u"FID", r.FID);
    r.FDESCRICAO = l.Texto(u"FDESCRICAO", r.FDESCRICAO);
    r.FEMPRESA_ID = l.Inteiro32(u"FEMPRESA_ID", r.FEMPRESA_ID);
    r.FBONUS = l.Inteiro32(u"FBONUS", r.FBONUS);
    r.FLIKES = l.Inteiro32(u"FLIKES", r.FLIKES);
    return r;
}

} // namespace travenix
