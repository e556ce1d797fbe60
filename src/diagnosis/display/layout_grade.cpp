/*
 * Derives a grid from an area: columns and rows by how many minimum tiles fit, cell sizes by
 * sharing the area evenly among them, and pages by dividing the selection by tiles per page.
 */
#include "diagnosis/display/layout_grade.h"

#include <algorithm>
#include <cmath>

namespace travenix {

namespace {

// Whole cells of `minimo` in `tamanho`, at least one.
int QtdCelulas(float tamanho, float minimo) {
    return std::max(1, static_cast<int>(std::floor(tamanho / minimo)));
}

int TamanhoCelula(float tamanho, int celulas) {
    return std::max(0, static_cast<int>(std::floor(tamanho / static_cast<float>(celulas))));
}

} // namespace

TLayoutGrade CalculaLayoutGrade(float largura, float altura, bool comLimites, float fator) {
    TLayoutGrade layout;
    layout.QtdColunas = QtdCelulas(largura, FWidthMin * fator);
    // Width 700 at fator 1 gives 4 columns of 175; height 400 gives 2 rows of 200 with limits, or
    // 3 rows of 133 without.
    layout.QtdLinhas = QtdCelulas(altura, (comLimites ? FHeightMin : FHeightMinSVG) * fator);
    layout.QtdParamPorTab = layout.QtdColunas * layout.QtdLinhas;
    layout.LarguraCelula = TamanhoCelula(largura, layout.QtdColunas);
    layout.AlturaCelula = TamanhoCelula(altura, layout.QtdLinhas);
    return layout;
}

int QtdPaginas(int selecionados, int porPagina) {
    // Rounds up: 13 selected at 6 per page gives 3 pages. A negative count counts as zero.
    return (std::max(0, selecionados) + porPagina - 1) / porPagina;
}

} // namespace travenix
