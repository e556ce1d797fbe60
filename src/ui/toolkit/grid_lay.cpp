/*
 * Lets a grid hide columns by detaching them and show them again by index. On first column access
 * a record takes a snapshot of the grid's children in order. Hidden columns live only in that
 * record, which is kept in a global list. When the grid is destroyed the record is removed,
 * together with any columns still detached.
 */
#include "ui/toolkit/grid_lay.h"

#include "common/falha.h"
#include "ui/toolkit/grid_layout.h"

#include <memory>
#include <vector>

namespace travenix {

namespace {

using TGridLayList = std::vector<std::unique_ptr<TGridLay>>;

TGridLayList& GridLayList() {
    static TGridLayList lista;
    return lista;
}

void Esquece(const TGridLay* registro) {
    TGridLayList& lista = GridLayList();
    std::erase_if(lista, [&](const auto& item) { return item.get() == registro; });
}

TGridLay* Registro(const TGridLayout* grid) {
    for (const auto& item : GridLayList())
        if (item->FGridLayout == grid)
            return item.get();
    return nullptr;
}

TGridLay& RegistroOuNovo(TGridLayout* grid) {
    if (TGridLay* existente = Registro(grid))
        return *existente;
    auto novo = std::make_unique<TGridLay>();
    novo->FGridLayout = grid;
    // Column indices are fixed by the order of the children at this first access.
    for (QWidget* filho : grid->Filhos())
        novo->FControls.append(filho);
    TGridLay* registro = novo.get();
    // A grid that goes takes its record along, and the columns it had let go of.
    QObject::connect(grid, &QObject::destroyed, [registro] {
        // Visible columns are children and are deleted with the grid; detached ones have no parent
        // and would otherwise be left behind.
        for (const QPointer<QWidget>& coluna : registro->FControls)
            if (coluna && coluna->parent() == nullptr)
                delete coluna;
        Esquece(registro);
    });
    GridLayList().push_back(std::move(novo));
    return *registro;
}

} // namespace

int GridLayQtdColunas(TGridLayout* Grid) {
    if (const TGridLay* registro = Registro(Grid))
        return int(registro->FControls.size());
    // No column can be hidden before a record exists, so until then the current children are the
    // columns.
    return int(Grid->Filhos().size());
}

QWidget* GridLayColuna(TGridLayout* Grid, int Index) {
    const int colunas = GridLayQtdColunas(Grid);
    if (colunas == 0)
        throw Falha(QStringLiteral("Adicione um controle antes de tentar acessar uma coluna!"));
    if (Index < 0 || Index >= colunas)
        throw Falha(QStringLiteral("Coluna não existente!"));
    return RegistroOuNovo(Grid).FControls[Index];
}

void GridLayMostraColuna(TGridLayout* Grid, int Index, bool Visible) {
    QWidget* coluna = GridLayColuna(Grid, Index);
    if (coluna == nullptr)
        throw Falha(QStringLiteral("Coluna não existente!"));
    if (Visible) {
        coluna->setParent(Grid);
        coluna->setVisible(true);
        // Put back at its original index among the children.
        Grid->MoveFilho(coluna, Index);
    } else {
        coluna->setVisible(false);
        // Hidden before being detached; without a parent it no longer counts among the grid's
        // children.
        coluna->setParent(nullptr);
    }
    const auto filhos = Grid->Filhos().size();
    if (filhos > 0)
        Grid->SetItemWidth(Grid->width() / int(filhos));
}

void GridLayMostraColunas(TGridLayout* Grid, bool Visible) {
    const int colunas = GridLayQtdColunas(Grid);
    if (Visible) {
        // Ascending, so the columns before each one are already back when it is moved to its
        // index.
        for (int i = 0; i < colunas; ++i)
            GridLayMostraColuna(Grid, i, true);
    } else {
        for (int i = colunas - 1; i >= 0; --i)
            GridLayMostraColuna(Grid, i, false);
    }
}

} // namespace travenix
