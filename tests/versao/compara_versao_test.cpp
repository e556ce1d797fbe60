#include "common/falha.h"
#include "versao/compara_versao.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

struct TCaso {
    const char* A;
    const char* B;
    const char* Maior;
};

class ComparaVersaoTabela : public ::testing::TestWithParam<TCaso> {};

TEST_P(ComparaVersaoTabela, GivesTheGreaterOrEmptyWhenEqual) {
    const TCaso& caso = GetParam();
    EXPECT_EQ(ComparaVersao(QString::fromLatin1(caso.A), QString::fromLatin1(caso.B)),
              QString::fromLatin1(caso.Maior));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ComparaVersaoTabela,
    ::testing::Values(TCaso{"3.1.0.27", "3.1.0.9", "3.1.0.27"},
                      TCaso{"3.1.0.9", "3.1.0.27", "3.1.0.27"}, TCaso{"3.1.0.27", "3.1.0.27", ""},
                      TCaso{"3.0.9.0", "3.1.0.0", "3.1.0.0"},
                      TCaso{"10.0.0.0", "9.9.9.9", "10.0.0.0"}, TCaso{"3.1", "3.1.0.1", "3.1.0.1"},
                      TCaso{"3.1.0.1", "3.1", "3.1.0.1"}, TCaso{"3.1", "3.1.0.0", ""},
                      TCaso{"3.1.0.0", "3.1", ""}, TCaso{"3.1.0.27", "3.1", "3.1.0.27"}));

// Every part is parsed, so a bad part after the deciding one still throws. Empty parts, negative
// numbers and an empty version all raise Falha.
TEST(ComparaVersao, APartThatIsNotAWholeNumberRaisesEvenAfterTheDecidingPart) {
    for (const auto& [a, b] : {std::pair{"3.x.0.0", "3.1.0.0"}, std::pair{"3.1.0.0", "3.1.0."},
                               std::pair{"4.0.0.0", "3.1.a.0"}, std::pair{"", "1.0.0.0"},
                               std::pair{"1.-1.0.0", "1.0.0.0"}})
        EXPECT_THROW(ComparaVersao(QString::fromLatin1(a), QString::fromLatin1(b)), Falha)
            << a << " / " << b;
}

} // namespace
