#pragma once

namespace travenix {

// How many tiles a grid area holds and how big each cell is.
struct TLayoutGrade {
    int QtdColunas = 1;
    int QtdLinhas = 1;
    int QtdParamPorTab = 1;
    int LarguraCelula = 0;
    int AlturaCelula = 0;
};

// Smallest tile: 170 wide, 150 high with the limit bar and 120 without it.
inline constexpr float FWidthMin = 170;
inline constexpr float FHeightMin = 150;
inline constexpr float FHeightMinSVG = 120;

// The layout of an area (sizes in the same unit as the minimums times `fator`). An area too
// small for one tile still gets one column and one row: a cramped tile shows the user's
// choice, an empty page would hide it.
TLayoutGrade CalculaLayoutGrade(float largura, float altura, bool comLimites, float fator);

// Pages needed for `selecionados` tiles; none without tiles.
int QtdPaginas(int selecionados, int porPagina);

} // namespace travenix
