/*
 * Checks GeometriaJanela against a table of screens. Each case gives the available area, the
 * frame's margins and the exact inner rectangle the test expects. The test also checks that this
 * rectangle, with its frame added, still fits the available area. The cases cover screens larger
 * than, equal to and smaller than 1280×800, offset areas such as a top panel or a second screen,
 * and frames that shrink the inside.
 */
#include "app/startup/geometria_janela.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

struct CasoJanela {
    const char* Nome;
    QRect Disponivel;
    QMargins Moldura;
    QRect Esperada; // the window's inside
};

void PrintTo(const CasoJanela& caso, std::ostream* os) {
    *os << caso.Nome;
}

class GeometriaJanelaTest : public ::testing::TestWithParam<CasoJanela> {};

TEST_P(GeometriaJanelaTest, AtMost1280x800WithinTheAvailableAreaAndCentred) {
    const CasoJanela& caso = GetParam();
    const QRect janela = GeometriaJanela(caso.Disponivel, caso.Moldura);
    EXPECT_EQ(janela, caso.Esperada);
    // This checks the frame as well as the inside. In FramedOnALowScreen the inside is 1280×737 at
    // (43, 30), and with margins 1, 30, 1, 1 it becomes 1282×768 at (42, 0), exactly the screen's
    // height.
    EXPECT_TRUE(caso.Disponivel.contains(janela.marginsAdded(caso.Moldura)));
}

// In LargerScreen the spare 640×280 is halved to the offset (320, 140). In LowScreen the height is
// cut to 768 and only the 86 spare pixels of width are halved, giving 43.
INSTANTIATE_TEST_SUITE_P(
    Casos, GeometriaJanelaTest,
    ::testing::Values(
        CasoJanela{"LargerScreen", {0, 0, 1920, 1080}, {}, {320, 140, 1280, 800}},
        CasoJanela{"ExactlyTheWindow", {0, 0, 1280, 800}, {}, {0, 0, 1280, 800}},
        CasoJanela{"LowScreen", {0, 0, 1366, 768}, {}, {43, 0, 1280, 768}},
        CasoJanela{"NarrowScreen", {0, 0, 1024, 1000}, {}, {0, 100, 1024, 800}},
        CasoJanela{"SmallerBothWays", {0, 0, 800, 600}, {}, {0, 0, 800, 600}},
        CasoJanela{"PortraitScreen", {0, 0, 800, 1280}, {}, {0, 240, 800, 800}},
        CasoJanela{"PanelOnTop", {0, 32, 1366, 736}, {}, {43, 32, 1280, 736}},
        CasoJanela{"SecondScreenOnTheRight", {1920, 0, 2560, 1440}, {}, {2560, 320, 1280, 800}},
        // The frame (title bar on top) must fit as well: the inside gives way.
        CasoJanela{"FramedOnALowScreen", {0, 0, 1366, 768}, {1, 30, 1, 1}, {43, 30, 1280, 737}},
        CasoJanela{
            "FramedWithRoomToSpare", {0, 0, 1920, 1080}, {2, 2, 2, 2}, {320, 140, 1280, 800}},
        CasoJanela{"FramedOnASmallScreen", {0, 0, 800, 800}, {2, 2, 2, 2}, {2, 2, 796, 796}}),
    [](const auto& parametro) { return std::string(parametro.param.Nome); });

} // namespace
