#pragma once

#include "diagnosis/model/falha_dtb.h"
#include "diagnosis/model/lista_objetos.h"

namespace travenix {

// The fault descriptions of the chosen system. Each search gives the first match or nullptr.
class TListaFalhasDTB : public TListaObjetos<TClassFalhaDTB> {
public:
    TClassFalhaDTB* GetFalhaByCodDesc(const QString& ACod, const QString& ADesc) const;
    TClassFalhaDTB* GetFalhaByScannerID(quint64 AID) const;
    TClassFalhaDTB* GetFalhaByHexa(const QString& AHexa) const;
    TClassFalhaDTB* GetFalhaByDescMsgAdic(const QString& ADescMsgAdic) const;
};

} // namespace travenix
