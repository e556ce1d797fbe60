/*
 * Converts a registered device and a company's device list to and from JSON, and answers whether a
 * serial number is among the devices. The list travels as an object whose single member "FLista"
 * holds the devices, each written and read by its own ParaJson and DeJson.
 */
#include "cloud/nv_scanner.h"

#include "cloud/registro_nv_json.h"

#include <algorithm>

namespace travenix {

QJsonObject TClassNVScanner::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FSerieReduzido", FSerieReduzido)
        .Campo(u"FMacAddress", FMacAddress)
        .Campo(u"FEmpresaID", FEmpresaID)
        .Campo(u"FAtivo", FAtivo)
        .Objeto();
}

TClassNVScanner TClassNVScanner::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassNVScanner scanner;
    scanner.FSerieReduzido = l.Inteiro32(u"FSerieReduzido", scanner.FSerieReduzido);
    scanner.FMacAddress = l.Texto(u"FMacAddress", scanner.FMacAddress);
    scanner.FEmpresaID = l.Inteiro32(u"FEmpresaID", scanner.FEmpresaID);
    scanner.FAtivo = l.Texto(u"FAtivo", scanner.FAtivo);
    return scanner;
}

bool TListaNVScanners::NrSerieNaLista(int serie) const {
    // This is a linear search: an empty list gives false, and a serial held twice still only gives
    // true.
    return std::any_of(FLista.begin(), FLista.end(),
                       [serie](const TClassNVScanner& s) { return s.SerieReduzido() == serie; });
}

QJsonObject TListaNVScanners::ParaJson() const {
    return TEscritorJson().Campo(u"FLista", ListaRegistrosParaJson(FLista)).Objeto();
}

TListaNVScanners TListaNVScanners::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TListaNVScanners lista;
    lista.FLista = ListaRegistrosDeJson<TClassNVScanner>(l.Valor(u"FLista"));
    return lista;
}

} // namespace travenix
