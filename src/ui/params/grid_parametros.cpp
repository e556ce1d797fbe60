/*
 * Shows the current page of TGradeParametros as a grid of fixed-size tiles and passes paging,
 * graph mode and clicks on to it. Each call that changes the page (constructor, Next, Prior,
 * SetVisualGraph) first tells FGrade, then MontaPagina deletes the old tiles and builds the new
 * page's tiles from FGrade.Pagina(), filling the grid row by row. FListaObjParam owns the tiles;
 * FListaObjParamVG holds the same pointers for tiles with limits, so the two lists are cleared
 * together. AtualizaValores refreshes the shown values and runs after every rebuild.
 */
#include "ui/params/grid_parametros.h"

#include "context/program_context.h"
#include "ui/params/obj_parametro_cvg.h"

#include <QGridLayout>
#include <algorithm>

namespace travenix {

TClassGridParametros::TClassGridParametros(QWidget* _ObjPai, TClassDiagTarvik& diag, float _Width,
                                           float _Height)
    : QWidget(_ObjPai), FGrade(diag, _Width, _Height, Contexto().FatorEscala),
      FGrid(new QGridLayout(this)) {
    // With no margins and no spacing, the cells sit edge to edge at the sizes in FGrade's layout.
    setObjectName(QStringLiteral("gridParametros"));
    FGrid->setContentsMargins(0, 0, 0, 0);
    FGrid->setSpacing(0);
    MontaPagina();
}

void TClassGridParametros::Next() {
    FGrade.Next();
    MontaPagina();
}

void TClassGridParametros::Prior() {
    FGrade.Prior();
    MontaPagina();
}

void TClassGridParametros::SetVisualGraph(bool v) {
    FGrade.SetVisualGraph(v);
    MontaPagina();
}

// SetGraphSelected(false) also writes false into each tile's parameter, not only its background.
void TClassGridParametros::LimpaSelecaoGrafico() {
    FGrade.LimpaSelecaoGrafico();
    for (TClassObjParametroBase* obj : FListaObjParam)
        obj->SetGraphSelected(false);
}

void TClassGridParametros::AtualizaValores() {
    // A page holds tiles of one list only: all with limits or none.
    if (FGrade.VisualGraph()) {
        for (TClassObjParametroCVG* obj : FListaObjParamVG)
            obj->AtualizaValorVG();
        return;
    }
    for (TClassObjParametroBase* obj : FListaObjParam)
        obj->AtualizaValor();
}

void TClassGridParametros::MontaPagina() {
    // Deleting a tile also removes it from the layout; FListaObjParamVG only aliases these
    // pointers, so it is cleared without deleting.
    for (TClassObjParametroBase* obj : FListaObjParam)
        delete obj;
    FListaObjParam.clear();
    FListaObjParamVG.clear();
    const TLayoutGrade& layout = FGrade.Layout();
    // The cells keep their size; what the whole cells leave over goes right and down.
    for (int linha = 0; linha < std::max(FGrid->rowCount(), layout.QtdLinhas + 1); ++linha)
        FGrid->setRowStretch(linha, linha == layout.QtdLinhas ? 1 : 0);
    // Both loops run up to the larger of the old and new counts, so a stretch left by a larger
    // page goes back to 0. For example, with 3 rows before and 2 now, rows 0 to 3 are set: row 2
    // gets stretch 1 and row 3 returns to 0.
    for (int coluna = 0; coluna < std::max(FGrid->columnCount(), layout.QtdColunas + 1); ++coluna)
        FGrid->setColumnStretch(coluna, coluna == layout.QtdColunas ? 1 : 0);
    int posicao = 0;
    for (const TItemPagina& item : FGrade.Pagina()) {
        TClassObjParametroBase* obj;
        if (item.ParamVG) {
            auto* vg = new TClassObjParametroCVG(*item.ParamVG, this);
            FListaObjParamVG.push_back(vg);
            obj = vg;
        } else {
            obj = new TClassObjParametroBase(*item.Param, this);
        }
        obj->setFixedSize(layout.LarguraCelula, layout.AlturaCelula);
        obj->SetEventClicked([this](TClassObjParametroBase& sender) { ObjClicked(sender); });
        // Row by row: with 3 columns, posicao 4 goes to row 1, column 1.
        FGrid->addWidget(obj, posicao / layout.QtdColunas, posicao % layout.QtdColunas);
        FListaObjParam.push_back(obj);
        ++posicao;
    }
    // A new tile shows the value its parameter already has.
    AtualizaValores();
}

void TClassGridParametros::ObjClicked(TClassObjParametroBase& obj) {
    // The background is set from what the parameter holds after AlternaGrafico, so it shows
    // FGrade's decision rather than the click itself.
    FGrade.AlternaGrafico(obj.Param());
    // The tile's background follows the choice just made.
    obj.SetGraphSelected(obj.GraphSelected());
}

} // namespace travenix
