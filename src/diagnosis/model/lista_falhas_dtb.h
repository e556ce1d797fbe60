#pragma once

#include "diagnosis/model/falha_dtb.h"
#include "diagnosis/model/lista_objetos.h"

namespace travenix {

// The fault descriptions of the chosen system. Each search gives the first match or nullptr.
class TListaFalhasDTB : public TListaObjetos<TClassFalhaDTB> {
public:
    TClassFalhaDTB* GetFalhaByCodDesc(const QString& _Cod, const QString& _Desc) const;
    TClassFalhaDTB* GetFalhaByScannerID(quint64 _ID) const;
    TClassFalhaDTB* GetFalhaByHexa(const QString& _Hexa) const;
    TClassFalhaDTB* GetFalhaByDescMsgAdic(const QString& _DescMsgAdic) const;
};

} // namespace travenix
