/*
 * Converts a customer's vehicle to and from JSON and finds the vehicle a report is about. The
 * selection flag travels with each vehicle, so after a read GetVeiculoSelected can find the
 * selected one again.
 */
#include "cloud/nv_veiculo.h"

#include "cloud/registro_nv_json.h"

#include <algorithm>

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
        .Campo(u"FSelecionado", FSelecionado)
        .Objeto();
}

TClassNVVeiculo TClassNVVeiculo::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassNVVeiculo veiculo;
    veiculo.FID = l.Inteiro32(u"FID", veiculo.FID);
    veiculo.FPLACA = l.Texto(u"FPLACA", veiculo.FPLACA);
    veiculo.FCHASSI = l.Texto(u"FCHASSI", veiculo.FCHASSI);
    veiculo.FMONTADORA_STR = l.Texto(u"FMONTADORA_STR", veiculo.FMONTADORA_STR);
    veiculo.FGRUPO_MODELO_STR = l.Texto(u"FGRUPO_MODELO_STR", veiculo.FGRUPO_MODELO_STR);
    veiculo.FMODELO_STR = l.Texto(u"FMODELO_STR", veiculo.FMODELO_STR);
    veiculo.FANO = l.Inteiro32(u"FANO", veiculo.FANO);
    // FSelecionado is read as a boolean, unlike the text flags such as Ativo in the other records.
    veiculo.FSelecionado = l.Booleano(u"FSelecionado", veiculo.FSelecionado);
    return veiculo;
}

// The result points into the vector and stays valid only while the list is neither destroyed nor
// reallocated. With several vehicles selected only the first is returned; an empty list, or one
// with none selected, gives nullptr.
const TClassNVVeiculo* GetVeiculoSelected(const TClassNVListaVeiculos& lista) {
    const auto veiculo = std::find_if(lista.begin(), lista.end(),
                                      [](const TClassNVVeiculo& v) { return v.Selecionado(); });
    return veiculo == lista.end() ? nullptr : &*veiculo;
}

} // namespace travenix
