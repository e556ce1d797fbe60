#pragma once

#include "diagnosis/model/lista_objetos.h"
#include "diagnosis/model/parametro.h"
#include "diagnosis/model/parametro_vg.h"

#include <algorithm>

namespace travenix {

// What the two parameter lists share.
template <class T> class TListaParametrosDe : public TListaObjetos<T> {
public:
    // Some parameter is chosen for the list.
    bool TemParamSelecionado() const {
        return std::any_of(this->begin(), this->end(),
                           [](const auto& p) { return p->Selecionado(); });
    }
    // No parameter stays chosen for the graph.
    void SetGraficoUnchecked() {
        for (const auto& p : *this)
            p->SetGraficoSelecionado(false);
    }
    // The first parameter with that ID, or nullptr.
    T* GetParamByID(quint32 AID) const {
        return this->Primeiro([&](const T& p) { return p.ID() == AID; });
    }
};

class TListaParametros : public TListaParametrosDe<TClassParametro> {};
class TListaParametrosVG : public TListaParametrosDe<TClassParametroVG> {};

} // namespace travenix
