/*
 * Searches the fault descriptions by shown code and text, by scanner key, by code bytes or by the
 * combined description. Each search takes the first match, so an earlier entry wins over a later
 * duplicate.
 */
#include "diagnosis/model/lista_falhas_dtb.h"

namespace travenix {

TClassFalhaDTB* TListaFalhasDTB::GetFalhaByCodDesc(const QString& ACod,
                                                   const QString& ADesc) const {
    return Primeiro(
        [&](const TClassFalhaDTB& f) { return f.FalhaPC() == ACod && f.Descricao() == ADesc; });
}

TClassFalhaDTB* TListaFalhasDTB::GetFalhaByScannerID(quint64 AID) const {
    return Primeiro([&](const TClassFalhaDTB& f) { return f.ScannerID() == AID; });
}

TClassFalhaDTB* TListaFalhasDTB::GetFalhaByHexa(const QString& AHexa) const {
    return Primeiro([&](const TClassFalhaDTB& f) { return f.CodHexa() == AHexa; });
}

TClassFalhaDTB* TListaFalhasDTB::GetFalhaByDescMsgAdic(const QString& ADescMsgAdic) const {
    // DescMsgAdic is rebuilt for each entry on every search.
    return Primeiro([&](const TClassFalhaDTB& f) { return f.DescMsgAdic() == ADescMsgAdic; });
}

} // namespace travenix
