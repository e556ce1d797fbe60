#include "cloud/nv_cliente.h"

#include "json/json_form.h"

namespace travenix {

QJsonObject TClassNVCliente::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FEMAIL", FEMAIL)
        .Campo(u"FCPF", FCPF)
        .Campo(u"FID", FID)
        .Campo(u"FNOME", FNOME)
        .Objeto();
}

TClassNVCliente TClassNVCliente::DeJson(const QJsonValue& json) {
    const TLeitorJson leitor(json);
    TClassNVCliente cliente;
    cliente.FEMAIL = leitor.Texto(u"FEMAIL");
    cliente.FCPF = leitor.Texto(u"FCPF");
    cliente.FID = static_cast<int>(leitor.Inteiro(u"FID"));
    cliente.FNOME = leitor.Texto(u"FNOME");
    return cliente;
}

} // namespace travenix
