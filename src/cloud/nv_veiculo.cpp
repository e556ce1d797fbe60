#include "cloud/nv_veiculo.h"

#include "json/json_form.h"

namespace travenix {

QJsonObject TClassNVVeiculo::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FID", FID)
        .Campo(u"FPLACA", FPLACA)
        .Campo(u"FCHASSI", FCHASSI)
        .Campo(u"FMONTADORA_STR", FMONTADORA_STR)
        .Campo(u"FGRUPO_MODELO_STR", FGRUPO_MODELO_STR)
        .Campo(u"FMODELO_STR", FMODELO_STR)
        .Campo(u"FANO", FANO)
        .Objeto();
}

TClassNVVeiculo TClassNVVeiculo::DeJson(const QJsonValue& json) {
    const TLeitorJson leitor(json);
    TClassNVVeiculo veiculo;
    veiculo.FID = static_cast<int>(leitor.Inteiro(u"FID"));
    veiculo.FPLACA = leitor.Texto(u"FPLACA");
    veiculo.FCHASSI = leitor.Texto(u"FCHASSI");
    veiculo.FMONTADORA_STR = leitor.Texto(u"FMONTADORA_STR");
    veiculo.FGRUPO_MODELO_STR = leitor.Texto(u"FGRUPO_MODELO_STR");
    veiculo.FMODELO_STR = leitor.Texto(u"FMODELO_STR");
    veiculo.FANO = static_cast<int>(leitor.Inteiro(u"FANO"));
    return veiculo;
}

} // namespace travenix
