/*
 * Keeps the paging state of the parameter grid over the session's two parameter lists.
 * CalculaLayout sizes the grid for the list shown and counts that list's selected parameters to
 * get the page count. MontaPagina then fills the page with the selected parameters of the current
 * page and marks them visible in the session. The constructor and SetVisualGraph run both steps in
 * that order, while Next and Prior only move the page index and rebuild the page. The page holds
 * plain pointers into the session's lists.
 */
#include "diagnosis/display/grade_parametros.h"

#include <algorithm>
#include <type_traits>

namespace travenix {

TGradeParametros::TGradeParametros(TClassDiagTarvik& diag, float largura, float altura, float fator)
    : FDiag(diag), FWidth(largura), FHeight(altura), FFator(fator),
      FVisualGraph(diag.ParametrosCVG().TemParamSelecionado()) {
    CalculaLayout();
    MontaPagina();
}

TArrayInteiro TGradeParametros::IDsPagina() const {
    TArrayInteiro ids;
    for (const TItemPagina& item : FPagina)
        ids.append(static_cast<int>(item.Param->ID()));
    return ids;
}

void TGradeParametros::Next() {
    // With no selected parameters there are no pages, and the modulo would divide by zero.
    if (FTabCount == 0)
        return;
    FTabIndex = (FTabIndex + 1) % FTabCount;
    MontaPagina();
}

void TGradeParametros::Prior() {
    if (FTabCount == 0)
        return;
    // Adding FTabCount keeps the operand non-negative: from page 0 of 3, (0 + 3 - 1) % 3 gives 2,
    // the last page.
    FTabIndex = (FTabIndex + FTabCount - 1) % FTabCount;
    MontaPagina();
}

void TGradeParametros::SetVisualGraph(bool v) {
    FVisualGraph = v;
    // The other list may have fewer pages, so the index starts over.
    FTabIndex = 0;
    CalculaLayout();
    MontaPagina();
}

void TGradeParametros::AlternaGrafico(TClassParametro& param) {
    if (!param.ParamNumerico()) {
        if (FEventShowMessage)
            FEventShowMessage(QStringLiteral("SelecioneSomenteNumericos"));
        return;
    }
    // Unchoosing always succeeds. Choosing needs fewer than MaxGrafico chosen in the session;
    // otherwise only the excess event fires.
    if (param.GraficoSelecionado()) {
        param.SetGraficoSelecionado(false);
        return;
    }
    if (FDiag.GetQtdParamGrafSelecionados() < MaxGrafico) {
        param.SetGraficoSelecionado(true);
        return;
    }
    if (FEventExcessoParam)
        FEventExcessoParam();
}

void TGradeParametros::LimpaSelecaoGrafico() {
    // Only the page's parameters are cleared; choices on other pages stay.
    for (const TItemPagina& item : FPagina)
        item.Param->SetGraficoSelecionado(false);
}

void TGradeParametros::CalculaLayout() {
    FLayout = CalculaLayoutGrade(FWidth, FHeight, FVisualGraph, FFator);
    const auto selecionado = [](const auto& p) {
        return p->Selecionado();
    };
    // The count uses the list being shown, the same one MontaPagina walks.
    FQtdParamSelecionado =
        FVisualGraph ? static_cast<int>(std::ranges::count_if(FDiag.ParametrosCVG(), selecionado))
                     : static_cast<int>(std::ranges::count_if(FDiag.ParametrosSVG(), selecionado));
    FTabCount = QtdPaginas(FQtdParamSelecionado, FLayout.QtdParamPorTab);
}

void TGradeParametros::MontaPagina() {
    // Only the parameters on the page are decoded from the device's stream.
    FDiag.ResetParamVisible();
    FPagina.clear();
    if (FVisualGraph)
        MontaPaginaDe(FDiag.ParametrosCVG());
    else
        MontaPaginaDe(FDiag.ParametrosSVG());
}

template <class Lista> void TGradeParametros::MontaPaginaDe(const Lista& lista) {
    // Index of the first selected parameter on this page: with 6 tiles per page, page 2 skips the
    // first 12 selected.
    const int primeiro = FTabIndex * FLayout.QtdParamPorTab;
    int k = 0;
    for (const auto& p : lista) {
        if (!p->Selecionado())
            continue;
        // k counts selected parameters only, so unselected ones never shift a page.
        if (k++ < primeiro)
            continue;
        if (static_cast<int>(FPagina.size()) == FLayout.QtdParamPorTab)
            break;
        TItemPagina item{p.get()};
        // For the other list ParamVG stays nullptr.
        if constexpr (std::is_same_v<Lista, TListaParametrosVG>)
            item.ParamVG = p.get();
        p->SetVisible(true);
        FPagina.push_back(item);
    }
}

} // namespace travenix
