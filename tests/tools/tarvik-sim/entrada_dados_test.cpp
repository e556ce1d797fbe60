#include "device/protocol/hexa_string.h"
#include "entrada_dados.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

struct CasoDecodifica {
    quint8 Tipo;
    const char* Bytes;    // as the program sends them after the count
    const char* Esperado; // the text typed; nullptr: no text of that kind
};

class Decodifica : public ::testing::TestWithParam<CasoDecodifica> {};

TEST_P(Decodifica, LeOQueOProgramaCodifica) {
    const std::optional<QString> texto =
        DecodificaEntrada(HexaToBytes(QString::fromLatin1(GetParam().Bytes)), GetParam().Tipo);
    if (!GetParam().Esperado)
        EXPECT_FALSE(texto.has_value()) << texto.value_or(QString()).toStdString();
    else
        EXPECT_EQ(texto, QString::fromLatin1(GetParam().Esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Decodifica,
    ::testing::Values(
        // Hexadecimal digits, one a byte: the text 1A travels as 01 0A.
        CasoDecodifica{1, "01 0A", "1A"}, CasoDecodifica{0, "0F 00 09", "F09"},
        CasoDecodifica{1, "10", nullptr}, CasoDecodifica{1, "", ""},
        // Kind 2: the character's code in BCD. "A" (65) is 65h, "1" (49) is 49h.
        CasoDecodifica{2, "65 66 49", "AB1"}, CasoDecodifica{2, "48 56 53 48", "0850"},
        CasoDecodifica{2, "12 34", "\x0C\x22"}, CasoDecodifica{2, "1A", nullptr},
        CasoDecodifica{2, "A0", nullptr}));

struct CasoCriterio {
    TCriterioEntrada Criterio;
    const char* Bytes;
    bool Aceita;
};

class Criterio : public ::testing::TestWithParam<CasoCriterio> {};

TEST_P(Criterio, AceitaPelaListaOuPelaFaixa) {
    EXPECT_EQ(GetParam().Criterio.Aceita(HexaToBytes(QString::fromLatin1(GetParam().Bytes))),
              GetParam().Aceita);
}

TCriterioEntrada Lista(quint8 tipo, QStringList aceitas) {
    return {.Tipo = tipo, .Aceitas = std::move(aceitas)};
}
TCriterioEntrada Faixa(quint8 tipo, qint64 de, qint64 ate) {
    return {.Tipo = tipo, .Aceitas = {}, .De = de, .Ate = ate};
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Criterio,
    ::testing::Values(
        CasoCriterio{Lista(1, {"1A", "2B"}), "02 0B", true},
        CasoCriterio{Lista(1, {"1A", "2B"}), "02 0C", false},
        CasoCriterio{Lista(2, {"AB"}), "65 66", true},
        CasoCriterio{Lista(2, {"AB"}), "65 66 66", false},
        // Kind 1 reads the digits as a hexadecimal number: 3 0 0 is 768.
        CasoCriterio{Faixa(1, 0x100, 0x300), "03 00 00", true},
        CasoCriterio{Faixa(1, 0x100, 0x300), "03 00 01", false},
        // Kind 2 as a decimal one: "0850" is 850.
        CasoCriterio{Faixa(2, 700, 900), "48 56 53 48", true},
        CasoCriterio{Faixa(2, 700, 900), "57 48 49", false},
        CasoCriterio{Faixa(2, 0, 900), "65", false},  // "A" is no number
        CasoCriterio{Faixa(2, 0, 900), "", false},    // a cancelled entry
        CasoCriterio{Faixa(1, 5, -1), "0F 0F", true}, // no upper bound
        CasoCriterio{{.Tipo = 2, .Aceitas = {"A"}, .De = 1, .Ate = 9}, "65", true},
        CasoCriterio{TCriterioEntrada{}, "", true},    // neither list nor range: anything
        CasoCriterio{TCriterioEntrada{}, "A0", false}, // but not bytes of another kind
        CasoCriterio{Faixa(1, 0, 1), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01", true},
        CasoCriterio{Faixa(1, 0, 0), "00 00", true},
        // Sixteen significant digits are more than any range holds.
        CasoCriterio{Faixa(1, 0, -1), "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", false}));

} // namespace
} // namespace travenix
