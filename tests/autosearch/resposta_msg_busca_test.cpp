/*
 * Checks which reply RespostaMsgBusca picks for a message's text and two buttons. A button paired
 * with that text wins in either position. Otherwise the second nonzero button wins, then the
 * first, and there is none when both are zero.
 */
#include "autosearch/resposta_msg_busca.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

TEST(RespostaMsgBuscaTest, KnownConfirmationsFirstThenTheSecondButtonThenTheFirst) {
    const struct {
        int Texto, Botao1, Botao2;
        std::optional<int> Resposta;
    } casos[] = {
        {1, 74, 9, 74},
        {1, 9, 74, 74},
        {193, 862, 5, 862},
        {193, 5, 862, 862},
        {261, 76, 8, 76},
        {558, 228, 3, 228},
        {227, 3, 228, 228},
        {1, 5, 9, 9},
        {193, 74, 9, 9},
        {30, 5, 9, 9},
        {30, 5, 0, 5},
        {30, 0, 7, 7},
        {30, 0, 0, std::nullopt},
        {227, 0, 0, std::nullopt},
    };
    // Each case streams its inputs, so a failure names the case.
    for (const auto& c : casos)
        EXPECT_EQ(RespostaMsgBusca(c.Texto, c.Botao1, c.Botao2), c.Resposta)
            << c.Texto << ' ' << c.Botao1 << ' ' << c.Botao2;
}

} // namespace
} // namespace travenix
