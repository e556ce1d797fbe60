#pragma once

#include "ui/params/obj_parametro.h"

#include <functional>

namespace travenix {

// A tile showing one parameter (not owned): its title with the unit, its value, and whether
// it is chosen for the graph.
class TClassObjParametroBase : public TClassObjParametro {
    Q_OBJECT
public:
    // The tile as sender.
    using TEventClicked = std::function<void(TClassObjParametroBase& Sender)>;

    TClassObjParametroBase(TClassParametro& _Param, QWidget* _ObjPai);

    void SetEventClicked(TEventClicked e) { FEventClicked = std::move(e); }
    TClassParametro& Param() const { return *FParam; }
    quint32 ParamID() const { return FParam->ID(); }

    bool GraphSelected() const { return FParam->GraficoSelecionado(); }
    // Ignored for a parameter that is not numeric; the background shows the choice.
    void SetGraphSelected(bool v);

    void AtualizaValor();

private:
    TEventClicked FEventClicked;
    TClassParametro* FParam;
};

} // namespace travenix
