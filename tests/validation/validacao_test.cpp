/*
 * Table-driven checks of the validation helpers: plate normalisation and rejection, CPF and CNPJ
 * check digits, punctuation of document numbers by length, and extraction of digits. Each
 * parameterised suite gives its case struct a PrintTo, so a failing case shows its input text
 * instead of raw bytes.
 */
#include "common/falha.h"
#include "support/qt_gtest.h"
#include "validation/validacao.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

struct CasoPlaca {
    const char* Texto;
    const char* Esperado; // nullptr: rejected
};

void PrintTo(const CasoPlaca& caso, std::ostream* os) {
    *os << '"' << caso.Texto << '"';
}

class ValidaPlacaTest : public ::testing::TestWithParam<CasoPlaca> {};

TEST_P(ValidaPlacaTest, NormalisesOrRejects) {
    const CasoPlaca caso = GetParam();
    const QString texto = QString::fromUtf8(caso.Texto);
    // A rejected plate must throw Falha with exactly this message. Returning any value fails the
    // test, and any other exception type escapes the catch and is reported by gtest as an error.
    if (caso.Esperado == nullptr) {
        try {
            ValidaPlaca(texto);
            FAIL() << "accepted " << texto;
        } catch (const Falha& falha) {
            EXPECT_EQ(falha.Texto(), QStringLiteral("Placa inválida. Verifique!"));
        }
    } else {
        EXPECT_EQ(ValidaPlaca(texto), QString::fromUtf8(caso.Esperado));
    }
}

// Accepted forms show the normalisation: the leading letters are uppercased and a hyphen follows
// the third character, so "abc1234" becomes "ABC-1234". Wrong lengths, letters in the wrong places
// and the empty string are rejected.
INSTANTIATE_TEST_SUITE_P(
    Placas, ValidaPlacaTest,
    ::testing::Values(CasoPlaca{"ABC1234", "ABC-1234"}, CasoPlaca{"abc1234", "ABC-1234"},
                      CasoPlaca{"abc-1234", "ABC-1234"}, CasoPlaca{"ABC-1234", "ABC-1234"},
                      CasoPlaca{"ABC1D23", "ABC-1D23"}, CasoPlaca{"ABC-1D23", "ABC-1D23"},
                      // Mercosul plates keep the letter in the number part unchanged.
                      CasoPlaca{"abc1d23", "ABC-1d23"}, CasoPlaca{"AB12345", nullptr},
                      CasoPlaca{"AB1-2345", nullptr}, CasoPlaca{"ABC12", nullptr},
                      CasoPlaca{"ABC-12", nullptr}, CasoPlaca{"ABCD-123X", nullptr},
                      CasoPlaca{"ABCDEFG", nullptr}, CasoPlaca{"ABC1DE3", nullptr},
                      CasoPlaca{"", nullptr}));

struct CasoDocumento {
    const char* Texto;
    bool Valido;
};

void PrintTo(const CasoDocumento& caso, std::ostream* os) {
    *os << '"' << caso.Texto << '"';
}

class ValidaCPFTest : public ::testing::TestWithParam<CasoDocumento> {};
class ValidaCNPJTest : public ::testing::TestWithParam<CasoDocumento> {};

TEST_P(ValidaCPFTest, ChecksDigits) {
    EXPECT_EQ(ValidaCPF(QString::fromUtf8(GetParam().Texto)), GetParam().Valido)
        << GetParam().Texto;
}

TEST_P(ValidaCNPJTest, ChecksDigits) {
    EXPECT_EQ(ValidaCNPJ(QString::fromUtf8(GetParam().Texto)), GetParam().Valido)
        << GetParam().Texto;
}

// Valid numbers are exactly eleven ASCII digits with correct check digits. Changing either check
// digit, repeating one digit throughout, one digit too few or too many, a letter, or punctuation
// all fail.
INSTANTIATE_TEST_SUITE_P(
    Cpfs, ValidaCPFTest,
    ::testing::Values(CasoDocumento{"52998224725", true}, CasoDocumento{"11144477735", true},
                      // First check digit from a remainder below 2 (gives 0).
                      CasoDocumento{"12345678909", true}, CasoDocumento{"52998224724", false},
                      CasoDocumento{"52998224715", false}, CasoDocumento{"11111111111", false},
                      CasoDocumento{"00000000000", false}, CasoDocumento{"5299822472", false},
                      CasoDocumento{"529982247250", false}, CasoDocumento{"5299822472A", false},
                      CasoDocumento{"529.982.247-25", false}, CasoDocumento{"", false}));

// The same rules apply to fourteen-digit CNPJs: each of the two check digits is altered once, and
// numbers of one repeated digit are refused.
INSTANTIATE_TEST_SUITE_P(
    Cnpjs, ValidaCNPJTest,
    ::testing::Values(CasoDocumento{"11222333000181", true}, CasoDocumento{"04252011000110", true},
                      CasoDocumento{"11222333000182", false},
                      CasoDocumento{"11222333000191", false},
                      CasoDocumento{"00000000000000", false},
                      CasoDocumento{"99999999999999", false}, CasoDocumento{"1122233300018", false},
                      CasoDocumento{"1122233300018X", false}, CasoDocumento{"", false}));

// Formatting looks only at the length. Eleven digits get CPF punctuation and fourteen get CNPJ
// punctuation; any other length comes back unchanged, and no digits are checked.
TEST(FormataCPF_CNPJ, PunctuatesByLengthOnly) {
    EXPECT_EQ(FormataCPF_CNPJ("11222333000181"), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(FormataCPF_CNPJ("52998224725"), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(FormataCPF_CNPJ("529982247251"), QStringLiteral("529982247251"));
    EXPECT_EQ(FormataCPF_CNPJ(""), QString());
}

TEST(SoNumeros, KeepsOnlyAsciiDigits) {
    EXPECT_EQ(SoNumeros("(11) 98765-4321"), QStringLiteral("11987654321"));
    EXPECT_EQ(SoNumeros("abc"), QString());
    EXPECT_EQ(SoNumeros(""), QString());
    // Other scripts' digits are not "0" to "9".
    EXPECT_EQ(SoNumeros(QStringLiteral("1٣2")), QStringLiteral("12"));
}

} // namespace
