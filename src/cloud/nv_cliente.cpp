/*
 * Converts a customer to and from the service's JSON object, each field under its own member name,
 * and the vehicles as a nested list that is written and read through each vehicle's own ParaJson
 * and DeJson.
 */
#include "cloud/nv_cliente.h"

#include "cloud/registro_nv_json.h"

namespace travenix {

QJsonObject TClassNVCliente::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FEMAIL", FEMAIL)
        .Campo(u"FCPF", FCPF)
        .Campo(u"FID", FID)
        .Campo(u"FPW", FPW)
        .Campo(u"FNOME", FNOME)
        .Campo(u"FListaVeiculos", ListaRegistrosParaJson(FListaVeiculos))
        .Objeto();
}

TClassNVCliente TClassNVCliente::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassNVCliente cliente;
    // Each reader call gets the field's value as constructed as its fallback.
    cliente.FEMAIL = l.Texto(u"FEMAIL", cliente.FEMAIL);
    cliente.FCPF = l.Texto(u"FCPF", cliente.FCPF);
    cliente.FID = l.Inteiro32(u"FID", cliente.FID);
    cliente.FPW = l.Texto(u"FPW", cliente.FPW);
    cliente.FNOME = l.Texto(u"FNOME", cliente.FNOME);
    cliente.FListaVeiculos = ListaRegistrosDeJson<TClassNVVeiculo>(l.Valor(u"FListaVeiculos"));
    return cliente;
}

} // namespace travenix
