#pragma once

#include "common/eventos.h"
#include "diagnosis/display/layout_grade.h"
#include "diagnosis/session/diag_tarvik.h"

#include <vector>

namespace travenix {

// One tile of a page: its parameter, and the same parameter with its limits when the page
// shows the visual-graph list.
struct TItemPagina {
    TClassParametro* Param = nullptr;
    TClassParametroVG* ParamVG = nullptr;
};

// The parameter grid without its widgets: which list it shows, how many tiles fit, which
// selected parameters make up the page shown (those the session controller decodes), and
// which parameters are chosen for the graph.
class TGradeParametros {
public:
    // An area of `largura` x `altura` pixels, at `fator` times the logical tile sizes. Shows
    // the visual-graph list when some of it is selected, the other list otherwise; page 0.
    TGradeParametros(TClassDiagTarvik& diag, float largura, float altura, float fator);

    int TabCount() const { return FTabCount; }
    int TabIndex() const { return FTabIndex; }
    const TLayoutGrade& Layout() const { return FLayout; }
    int QtdParamSelecionado() const { return FQtdParamSelecionado; }
    const std::vector<TItemPagina>& Pagina() const { return FPagina; }
    // The page's parameter identifiers in display order.
    TArrayInteiro IDsPagina() const;

    // Page after or before the one shown, wrapping around.
    void Next();
    void Prior();

    bool VisualGraph() const { return FVisualGraph; }
    // Switches lists: layout and page count for that list, page 0.
    void SetVisualGraph(bool v);

    // The tile's click: chooses or unchooses the parameter for the graph. A text parameter
    // asks for "SelecioneSomenteNumericos"; a fifth parameter fires EventExcessoParam.
    void AlternaGrafico(TClassParametro& param);
    // No parameter of the page stays chosen for the graph.
    void LimpaSelecaoGrafico();

    void SetEventShowMessage(TEvent_RetornaStr e) { FEventShowMessage = std::move(e); }
    void SetEventExcessoParam(TNotifyEvent e) { FEventExcessoParam = std::move(e); }

    // Most parameters on the graph at once.
    static constexpr int MaxGrafico = 4;

private:
    void CalculaLayout();
    void MontaPagina();
    template <class Lista> void MontaPaginaDe(const Lista& lista);

    TClassDiagTarvik& FDiag;
    float FWidth;
    float FHeight;
    float FFator;
    int FTabCount = 0;
    int FTabIndex = 0;
    TLayoutGrade FLayout;
    int FQtdParamSelecionado = 0;
    bool FVisualGraph = false;
    std::vector<TItemPagina> FPagina;
    TEvent_RetornaStr FEventShowMessage;
    TNotifyEvent FEventExcessoParam;
};

} // namespace travenix
