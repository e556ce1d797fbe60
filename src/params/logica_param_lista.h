#pragma once

#include "common/eventos.h"
#include "diagnosis/model/lista_parametros.h"
#include "params/vista_param_lista.h"

namespace travenix {

// The parameters tab without widgets: lists the system's available parameters in two lists,
// ticks them (the parameter's Selecionado follows its checkmark), one by one or a whole list
// with its "Todos" switch, and asks for continuous reading of the ticked ones.
class TLogicaParamLista {
public:
    // The session's lists outlive the logic.
    TLogicaParamLista(TListaParametrosVG& ACVG, TListaParametros& ASVG, TVistaParamLista& vista);
    TLogicaParamLista(const TLogicaParamLista&) = delete;
    TLogicaParamLista& operator=(const TLogicaParamLista&) = delete;

    // Fills both lists with nothing ticked and both switches off.
    void IniciaTela();
    // A click on the line tagged id.
    void ClicaLinha(TListaParam lista, quint32 id);
    // The list's "Todos" switch was turned.
    void Todos(TListaParam lista, bool ligado);
    // "Inicia Contínuo".
    void IniciaContinuo();

    // The lists have been filled for this system.
    bool ListaIniciada() const { return FListaIniciada; }
    // The user asked for continuous reading of the ticked parameters.
    void SetEvent_IniciaContinuo(TNotifyEvent e) { FEvent_IniciaContinuo = std::move(e); }

private:
    TClassParametro* Parametro(TListaParam lista, quint32 id) const;
    QList<quint32>& Listados(TListaParam lista);

    TListaParametrosVG& FCVG;
    TListaParametros& FSVG;
    TVistaParamLista& FVista;
    // The IDs on each list's lines: only those are ticked, by a click or by "Todos".
    QList<quint32> FListadosCVG, FListadosSVG;
    bool FListaIniciada = false;
    TNotifyEvent FEvent_IniciaContinuo;
};

} // namespace travenix
