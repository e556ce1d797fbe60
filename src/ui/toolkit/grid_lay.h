#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace travenix {

class TGridLayout;

// A grid layout's columns as they were at first access, so columns can be hidden (taken
// off the grid) and shown again in their place.
struct TGridLay {
    QPointer<TGridLayout> FGridLayout;
    QList<QPointer<QWidget>> FControls;
};

// Column operations on grid layouts (page-button rows and the like).
// Throws Falha("Adicione um controle antes de tentar acessar uma coluna!") on a grid with no
// columns and Falha("Coluna não existente!") past its last column.
QWidget* GridLayColuna(TGridLayout* Grid, int Index);
// Captured columns, or the grid's children while none were captured.
int GridLayQtdColunas(TGridLayout* Grid);
// Shows the column in its place or takes it off the grid; the item width then shares the
// grid's width among the columns shown.
void GridLayMostraColuna(TGridLayout* Grid, int Index, bool Visible);
void GridLayMostraColunas(TGridLayout* Grid, bool Visible);

} // namespace travenix
