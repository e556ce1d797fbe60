/*
 * Tests TFrameProgress, whose rectProgress child is the filled part of the rectBack track. Its
 * width is the value's share of the Min..Max range, applied to the track width and clamped between
 * zero and the full width. The gradient turns red only when the value is above Max. Value()
 * returns the value as set, even outside the range. A second test checks that the fill keeps its
 * share when the bar is resized.
 */
#include "ui/update/frame_progress.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

// Three-stop gradients that Gradiente() must equal: the first is for a value within range, the
// second for a value above Max.
constexpr std::array<std::uint32_t, 3> Verde = {0xFF02C502, 0xFF008000, 0xFF02C502};
constexpr std::array<std::uint32_t, 3> Vermelho = {0xFFFE5656, 0xFFFF0000, 0xFFFE5656};

TEST(FrameProgressTest, ABarraMostraAParteDoValorNaFaixaEFicaVermelhaAcimaDoMaximo) {
    struct Caso {
        float Min;
        float Max;
        float Valor;
        int Largura; // of a 200-pixel track
        bool Vermelha;
    };
    // Worked cases: range 50..150 with value 100 is half the range, so 100 of 200 pixels. Value
    // 150 on 0..100 is capped at 200 pixels and turns red. Value -5 is clamped to 0. A value equal
    // to Max fills the track and stays green.
    const Caso casos[] = {
        {0, 100, 50, 100, false}, {0, 100, 150, 200, true},  {0, 100, -5, 0, false},
        {0, 100, 0, 0, false},    {0, 100, 100, 200, false}, {50, 150, 100, 100, false},
        {0, 100, 40, 80, false},
    };
    TFrameProgress barra(QStringLiteral("pgbTeste"));
    barra.resize(200, 12);
    auto* trilho = barra.findChild<QWidget*>(QStringLiteral("rectBack"));
    auto* preenchida = barra.findChild<QWidget*>(QStringLiteral("rectProgress"));
    ASSERT_TRUE(trilho && preenchida);
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Min << ".." << c.Max << ": " << c.Valor);
        barra.SetMin(c.Min);
        barra.SetMax(c.Max);
        barra.SetValue(c.Valor);
        EXPECT_EQ(barra.Value(), c.Valor);
        // The track always covers the whole bar, whatever the value.
        EXPECT_EQ(trilho->geometry(), barra.rect());
        EXPECT_EQ(preenchida->width(), c.Largura);
        EXPECT_EQ(preenchida->x(), 0);
        EXPECT_EQ(barra.Gradiente(), c.Vermelha ? Vermelho : Verde);
    }
}

TEST(FrameProgressTest, ABarraAcompanhaALarguraDoTrilho) {
    TFrameProgress barra(QStringLiteral("pgbTeste"));
    barra.resize(200, 12);
    barra.SetValue(25);
    // A hidden widget gets its resize event only when shown.
    barra.show();
    barra.resize(400, 12);
    // 25 set before the resize is expected to give a quarter of the new 400-pixel track.
    EXPECT_EQ(barra.findChild<QWidget*>(QStringLiteral("rectProgress"))->width(), 100);
}

} // namespace
} // namespace travenix
