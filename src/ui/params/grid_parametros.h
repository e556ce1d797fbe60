#pragma once

#include "diagnosis/display/grade_parametros.h"

#include <QWidget>
#include <vector>

class QGridLayout;

namespace travenix {

class TClassObjParametroBase;
class TClassObjParametroCVG;

// The selected parameters as a grid of tiles, a page at a time; a click on a tile chooses or
// unchooses its parameter for the graph. TGradeParametros decides; this widget shows the
// page's tiles and keeps their values current.
class TClassGridParametros : public QWidget {
    Q_OBJECT
public:
    // An area of `_Width` x `_Height` pixels over the session's parameter lists; page 0.
    TClassGridParametros(QWidget* _ObjPai, TClassDiagTarvik& diag, float _Width, float _Height);

    int TabCount() const { return FGrade.TabCount(); }
    int TabIndex() const { return FGrade.TabIndex(); }
    void Next();
    void Prior();
    bool VisualGraph() const { return FGrade.VisualGraph(); }
    void SetVisualGraph(bool v);
    void LimpaSelecaoGrafico();
    // Redraws the tiles whose values moved; cheap enough for a fast timer.
    void AtualizaValores();

    // The page's tiles and their parameter identifiers, in display order.
    const std::vector<TClassObjParametroBase*>& ListaObjParam() const { return FListaObjParam; }
    TArrayInteiro IDsPagina() const { return FGrade.IDsPagina(); }

    // A message for the screen to show, by its dictionary key.
    void SetEventShowMessage(TEvent_RetornaStr e) { FGrade.SetEventShowMessage(std::move(e)); }
    // A fifth parameter was clicked for the graph.
    void SetEventExcessoParam(TNotifyEvent e) { FGrade.SetEventExcessoParam(std::move(e)); }

private:
    void MontaPagina();
    void ObjClicked(TClassObjParametroBase& obj);

    TGradeParametros FGrade;
    QGridLayout* FGrid;
    std::vector<TClassObjParametroBase*> FListaObjParam;
    // The same tiles when the page shows the list with limits.
    std::vector<TClassObjParametroCVG*> FListaObjParamVG;
};

} // namespace travenix
