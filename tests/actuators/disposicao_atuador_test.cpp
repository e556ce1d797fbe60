// Where the actuator screen puts its panel and buttons: the panel's width on either side of
// 624, the one, two and three button rows (three in two rows on a narrow panel), and the
// panel's height from its content, cut to the screen.
#include "actuators/disposicao_atuador.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

// Title 44, status 52 with its margins 5 + 5, the list's bottom margin 6.
constexpr double Fixo = 44 + 52 + 10 + 6;

// Each row gives the screen, the button count, the parameter count and the current bar height, and
// the layout expected back. The rows show that each parameter line adds 46 to the panel's height
// (2 give 92) and that the panel is centred vertically. Below 625 wide the panel leaves 6 on each
// side, as in 624 - 12 = 612.
TEST(DisposicaoAtuadorTest, PanelAndButtonsFollowTheScreenAndTheContent) {
    const struct {
        const char* Caso;
        QSizeF Tela;
        int Botoes;
        int Parametros;
        double BarraAtual;
        // The panel is x, y, width, height: at 625 wide the 624 panel sits at (625 - 624) / 2 =
        // 0.5, and on a 300-high screen it is cut to 290 at y 5.
        QRectF Painel;
        bool BarraVisivel;
        // With no buttons the bar is hidden, but its current height (120 in that row) still counts
        // in the panel's height.
        double AlturaBarra;
        // Button rectangles are relative to the bar. One button is 350 wide and centred, (624 -
        // 350) / 2 = 137, or panel width less 12 when narrower (328 - 12 = 316). Two buttons split
        // 624 - 18 into 303 each. Three in a row take 199, 202, 199 of 600. Three on a 600 panel
        // put two of 291 on top and one of 588 at y 66, which is why that bar doubles to 120.
        QList<QRectF> Retangulos;
    } casos[] = {
        {"624 wide: the width less 12",
         {624, 800},
         1,
         0,
         60,
         {6, (800 - Fixo - 60) / 2, 612, Fixo + 60},
         true,
         60,
         {{131, 6, 350, 48}}},
        {"625 wide: 624 centred",
         {625, 800},
         1,
         0,
         60,
         {0.5, (800 - Fixo - 60) / 2, 624, Fixo + 60},
         true,
         60,
         {{137, 6, 350, 48}}},
        {"wide screen",
         {1000, 800},
         2,
         2,
         60,
         {188, (800 - Fixo - 92 - 60) / 2, 624, Fixo + 92 + 60},
         true,
         60,
         {{6, 6, 303, 48}, {315, 6, 303, 48}}},
        {"one button on a panel under 350",
         {340, 800},
         1,
         0,
         60,
         {6, (800 - Fixo - 60) / 2, 328, Fixo + 60},
         true,
         60,
         {{6, 6, 316, 48}}},
        {"three in a row above 600",
         {1000, 800},
         3,
         1,
         60,
         {188, (800 - Fixo - 46 - 60) / 2, 624, Fixo + 46 + 60},
         true,
         60,
         {{6, 6, 199, 48}, {211, 6, 202, 48}, {419, 6, 199, 48}}},
        {"three at 600: two rows and a 120 bar",
         {612, 800},
         3,
         0,
         60,
         {6, (800 - Fixo - 120) / 2, 600, Fixo + 120},
         true,
         120,
         {{6, 6, 291, 48}, {303, 6, 291, 48}, {6, 66, 588, 48}}},
        {"taller than the screen: cut 10 short",
         {1000, 300},
         1,
         5,
         60,
         {188, 5, 624, 290},
         true,
         60,
         {{137, 6, 350, 48}}},
        {"no buttons: the hidden bar still counts",
         {1000, 800},
         0,
         1,
         120,
         {188, (800 - Fixo - 46 - 120) / 2, 624, Fixo + 46 + 120},
         false,
         120,
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TDisposicaoAtuador d =
            DisposicaoAtuador(c.Tela, c.Botoes, c.Parametros, c.BarraAtual);
        EXPECT_EQ(d.Painel, c.Painel);
        EXPECT_EQ(d.BarraVisivel, c.BarraVisivel);
        EXPECT_EQ(d.AlturaBarra, c.AlturaBarra);
        EXPECT_EQ(d.Botoes, c.Retangulos);
    }
}

} // namespace
