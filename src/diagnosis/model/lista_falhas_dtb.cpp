#include "diagnosis/model/lista_falhas_dtb.h"

namespace travenix {

TClassFalhaDTB* TListaFalhasDTB::GetFalhaByCodDesc(const QString& _Cod,
                                                   const QString& _Desc) const {
    return Primeiro(
        [&](const TClassFalhaDTB& f) { return f.FalhaPC() == _Cod && f.Descricao() == _Desc; });
}

TClassFalhaDTB* TListaFalhasDTB::GetFalhaByScannerID(quint64 _ID) const {
    return Primeiro([&](const TClassFalhaDTB& f) { return f.ScannerID() == _ID; });
}

TClassFalhaDTB* TListaFalhasDTB::GetFalhaByHexa(const QString& _Hexa) const {
    return Primeiro([&](const TClassFalhaDTB& f) { return f.CodHexa() == _Hexa; });
}

TClassFalhaDTB* TListaFalhasDTB::GetFalhaByDescMsgAdic(const QString& _DescMsgAdic) const {
    return Primeiro([&](const TClassFalhaDTB& f) { return f.DescMsgAdic() == _DescMsgAdic; });
}

} // namespace travenix
