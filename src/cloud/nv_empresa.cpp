/*
 * Formats phones and a company's CNPJ, merges a phone the user typed into a company's list, and
 * converts phones and companies to and from JSON. A company's phones are written and read as one
 * nested list through each phone's own ParaJson and DeJson. AddOuAtualizaTel reduces the typed
 * number with SoNumeros before it compares or stores it, so the list keeps one form and a later
 * merge can match against it.
 */
#include "cloud/nv_empresa.h"

#include "cloud/registro_nv_json.h"
#include "validation/validacao.h"

namespace travenix {

// The length counts characters, not digits: "33334444" gives "3333-4444" and "933334444" gives
// "93333-4444", while a 10-character or empty number comes back unchanged.
QString TClassNVTelefone::TelefoneFormatado() const {
    if (FTelefone.size() == 8)
        return FTelefone.left(4) + u'-' + FTelefone.right(4);
    if (FTelefone.size() == 9)
        return FTelefone.left(5) + u'-' + FTelefone.right(4);
    return FTelefone;
}

QJsonObject TClassNVTelefone::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FID", FID)
        .Campo(u"FDDI", FDDI)
        .Campo(u"FDDD", FDDD)
        .Campo(u"FTelefone", FTelefone)
        .Campo(u"FUlt_Alteracao", FUlt_Alteracao)
        .Campo(u"FNum_Lig_OK", FNum_Lig_OK)
        .Campo(u"FInfo_Extra", FInfo_Extra)
        .Campo(u"FOrigem", FOrigem)
        .Objeto();
}

TClassNVTelefone TClassNVTelefone::DeJson(const QJsonValue& json) {
    // Every reader call below passes the field's value as constructed (0 or empty) as its
    // fallback.
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassNVTelefone telefone;
    telefone.FID = l.Inteiro32(u"FID", telefone.FID);
    telefone.FDDI = l.Texto(u"FDDI", telefone.FDDI);
    telefone.FDDD = l.Texto(u"FDDD", telefone.FDDD);
    telefone.FTelefone = l.Texto(u"FTelefone", telefone.FTelefone);
    telefone.FUlt_Alteracao = l.Texto(u"FUlt_Alteracao", telefone.FUlt_Alteracao);
    telefone.FNum_Lig_OK = l.Inteiro32(u"FNum_Lig_OK", telefone.FNum_Lig_OK);
    telefone.FInfo_Extra = l.Texto(u"FInfo_Extra", telefone.FInfo_Extra);
    telefone.FOrigem = l.Texto(u"FOrigem", telefone.FOrigem);
    return telefone;
}

// Unlike the operator's CPFFormatado, there is no length check here; the result is whatever
// FormataCPF_CNPJ makes of the stored text.
QString TClassNVEmpresa::CNPJFormatado() const {
    return FormataCPF_CNPJ(FCNPJ);
}

void TClassNVEmpresa::AddOuAtualizaTel(const QString& DDI, const QString& DDD,
                                       const QString& Telefone, bool Ativo, const QDate& hoje) {
    // Only the number goes through SoNumeros; the DDD is compared exactly as given, so an area
    // code typed with extra characters will not match a stored one.
    const QString numero = SoNumeros(Telefone);
    // From the last: a list that somehow holds the phone twice changes its newest entry.
    for (auto tel = FListaTelefone.rbegin(); tel != FListaTelefone.rend(); ++tel) {
        // A phone matches on DDD and digits alone; the DDI is not compared, and the next line
        // overwrites it even on a phone that is then removed.
        if (tel->DDD() != DDD || tel->Telefone() != numero)
            continue;
        tel->SetDDI(DDI);
        if (Ativo)
            tel->SetUlt_Alteracao(hoje.toString(QStringLiteral("yyyy-MM-dd")));
        else
            FListaTelefone.erase(std::next(tel).base());
        return;
    }
    // Removing a phone that is not in the list changes nothing.
    if (!Ativo)
        return;
    // The new phone keeps ID 0 and gets Origem "Norvia"; it is appended at the end, so the newest
    // entry is the one the reverse search finds first.
    TClassNVTelefone novo;
    novo.SetDDI(DDI);
    novo.SetDDD(DDD);
    novo.SetTelefone(numero);
    novo.SetOrigem(QStringLiteral("Norvia"));
    FListaTelefone.push_back(std::move(novo));
}

QJsonObject TClassNVEmpresa::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FID", FID)
        .Campo(u"FCod_Quorvane", FCod_Quorvane)
        .Campo(u"FCNPJ", FCNPJ)
        .Campo(u"FInsc_Estadual", FInsc_Estadual)
        .Campo(u"FRazao_Social", FRazao_Social)
        .Campo(u"FRazao_Social_Quorvane", FRazao_Social_Quorvane)
        .Campo(u"FNome_Fantasia", FNome_Fantasia)
        .Campo(u"FEmail", FEmail)
        .Campo(u"FSite", FSite)
        .Campo(u"FEndereco_ID", FEndereco_ID)
        .Campo(u"FPais", FPais)
        .Campo(u"FEstado", FEstado)
        .Campo(u"FCidade", FCidade)
        .Campo(u"FEndereco", FEndereco)
        .Campo(u"FBairro", FBairro)
        .Campo(u"FCep", FCep)
        .Campo(u"FNumero", FNumero)
        .Campo(u"FComplemento", FComplemento)
        .Campo(u"FData_Cadastro", FData_Cadastro)
        .Campo(u"FUlt_Alteracao", FUlt_Alteracao)
        .Campo(u"FData_Aceite", FData_Aceite)
        .Campo(u"FAtivo", FAtivo)
        .Campo(u"FListaTelefone", ListaRegistrosParaJson(FListaTelefone))
        .Objeto();
}

// FAtivo and FData_Aceite are read as plain text, and nothing here checks their values.
TClassNVEmpresa TClassNVEmpresa::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassNVEmpresa empresa;
    empresa.FID = l.Inteiro32(u"FID", empresa.FID);
    empresa.FCod_Quorvane = l.Inteiro32(u"FCod_Quorvane", empresa.FCod_Quorvane);
    empresa.FCNPJ = l.Texto(u"FCNPJ", empresa.FCNPJ);
    empresa.FInsc_Estadual = l.Texto(u"FInsc_Estadual", empresa.FInsc_Estadual);
    empresa.FRazao_Social = l.Texto(u"FRazao_Social", empresa.FRazao_Social);
    empresa.FRazao_Social_Quorvane =
        l.Texto(u"FRazao_Social_Quorvane", empresa.FRazao_Social_Quorvane);
    empresa.FNome_Fantasia = l.Texto(u"FNome_Fantasia", empresa.FNome_Fantasia);
    empresa.FEmail = l.Texto(u"FEmail", empresa.FEmail);
    empresa.FSite = l.Texto(u"FSite", empresa.FSite);
    empresa.FEndereco_ID = l.Inteiro32(u"FEndereco_ID", empresa.FEndereco_ID);
    empresa.FPais = l.Texto(u"FPais", empresa.FPais);
    empresa.FEstado = l.Texto(u"FEstado", empresa.FEstado);
    empresa.FCidade = l.Texto(u"FCidade", empresa.FCidade);
    empresa.FEndereco = l.Texto(u"FEndereco", empresa.FEndereco);
    empresa.FBairro = l.Texto(u"FBairro", empresa.FBairro);
    empresa.FCep = l.Texto(u"FCep", empresa.FCep);
    empresa.FNumero = l.Texto(u"FNumero", empresa.FNumero);
    empresa.FComplemento = l.Texto(u"FComplemento", empresa.FComplemento);
    empresa.FData_Cadastro = l.Texto(u"FData_Cadastro", empresa.FData_Cadastro);
    empresa.FUlt_Alteracao = l.Texto(u"FUlt_Alteracao", empresa.FUlt_Alteracao);
    empresa.FData_Aceite = l.Texto(u"FData_Aceite", empresa.FData_Aceite);
    empresa.FAtivo = l.Texto(u"FAtivo", empresa.FAtivo);
    empresa.FListaTelefone = ListaRegistrosDeJson<TClassNVTelefone>(l.Valor(u"FListaTelefone"));
    return empresa;
}

} // namespace travenix
