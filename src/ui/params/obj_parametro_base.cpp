/*
 * A tile bound to one parameter: the constructor sets the title with its unit and the background
 * from the graph choice, and turns a click on FFundo into the FEventClicked callback.
 * SetGraphSelected writes the choice into the parameter, then colours the background from what the
 * parameter reports back.
 */
#include "ui/params/obj_parametro_base.h"

#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"

#include <QLabel>

namespace travenix {

TClassObjParametroBase::TClassObjParametroBase(TClassParametro& _Param, QWidget* _ObjPai)
    : TClassObjParametro(_ObjPai), FParam(&_Param) {
    LblTitulo()->setText(TituloComUnidade(_Param));
    SetGraphSelected(_Param.GraficoSelecionado());
    connect(FFundo, &TRetangulo::Clicado, this, [this] {
        // With no callback set, the click is dropped.
        if (FEventClicked)
            FEventClicked(*this);
    });
}

void TClassObjParametroBase::SetGraphSelected(bool v) {
    FParam->SetGraficoSelecionado(v);
    SetCorFundo(FParam->GraficoSelecionado() ? Tema::CorParametroGrafico : Tema::CorFundoParametro);
}

void TClassObjParametroBase::AtualizaValor() {
    RedesenhaValor(*FParam);
}

} // namespace travenix
