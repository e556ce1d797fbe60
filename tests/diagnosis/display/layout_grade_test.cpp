#include "diagnosis/display/layout_grade.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

struct CasoLayout {
    float Largura, Altura;
    bool ComLimites;
    float Fator;
    int Colunas, Linhas, LarguraCelula, AlturaCelula;
};

class LayoutGrade : public ::testing::TestWithParam<CasoLayout> {};

TEST_P(LayoutGrade, ColumnsRowsAndCells) {
    const CasoLayout& c = GetParam();
    const TLayoutGrade l = CalculaLayoutGrade(c.Largura, c.Altura, c.ComLimites, c.Fator);
    EXPECT_EQ(l.QtdColunas, c.Colunas);
    EXPECT_EQ(l.QtdLinhas, c.Linhas);
    EXPECT_EQ(l.QtdParamPorTab, c.Colunas * c.Linhas);
    EXPECT_EQ(l.LarguraCelula, c.LarguraCelula);
    EXPECT_EQ(l.AlturaCelula, c.AlturaCelula);
}

INSTANTIATE_TEST_SUITE_P(Areas, LayoutGrade,
                         ::testing::Values(
                             // 700 x 500: tiles with limits need 150 of height, the others 120.
                             CasoLayout{700, 500, true, 1, 4, 3, 175, 166},
                             CasoLayout{700, 500, false, 1, 4, 4, 175, 125},
                             // Exactly the minimum tile.
                             CasoLayout{170, 150, true, 1, 1, 1, 170, 150},
                             // Smaller than one tile, or no area at all: one cramped cell.
                             CasoLayout{100, 100, true, 1, 1, 1, 100, 100},
                             CasoLayout{0, 0, false, 1, 1, 1, 0, 0},
                             // The minimums scale with the screen.
                             CasoLayout{700, 500, false, 2, 2, 2, 350, 250}));

TEST(QtdPaginas, RoundsUpAndIsZeroWithoutTiles) {
    EXPECT_EQ(QtdPaginas(13, 12), 2);
    EXPECT_EQ(QtdPaginas(12, 12), 1);
    EXPECT_EQ(QtdPaginas(1, 16), 1);
    EXPECT_EQ(QtdPaginas(0, 12), 0);
}

} // namespace
} // namespace travenix
