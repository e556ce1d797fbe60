/*
 * Checks ValidaEntrada for each TTipoInfo, and CaracterPermitido. Each ValidaEntrada case either
 * expects a normalised value back or expects a Falha carrying the given text. The year check is
 * fed a fixed current year.
 */
#include "common/falha.h"
#include "support/qt_gtest.h"
#include "ui/toolkit/tipo_info.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

// Passed to ValidaEntrada as the current year, so the accepted range in these cases does not move
// with the clock.
constexpr int AnoAtual = 2026;

struct CasoEntrada {
    TTipoInfo Tipo;
    const char* Texto;
    const char* Valor;    // value passed on when accepted
    const char* Mensagem; // message when rejected
};

void PrintTo(const CasoEntrada& caso, std::ostream* os) {
    *os << int(caso.Tipo) << " \"" << caso.Texto << '"';
}

class ValidaEntradaTest : public ::testing::TestWithParam<CasoEntrada> {};

TEST_P(ValidaEntradaTest, AcceptsOrExplains) {
    const CasoEntrada& caso = GetParam();
    const QString texto = QString::fromUtf8(caso.Texto);
    // A null message marks a case that must be accepted.
    if (caso.Mensagem == nullptr) {
        EXPECT_EQ(ValidaEntrada(caso.Tipo, texto, AnoAtual), QString::fromUtf8(caso.Valor));
        return;
    }
    try {
        const QString valor = ValidaEntrada(caso.Tipo, texto, AnoAtual);
        // Shows the value returned when a case meant to be rejected gets through.
        FAIL() << "accepted " << texto << " as " << valor;
    } catch (const Falha& falha) {
        EXPECT_EQ(falha.Texto(), QString::fromUtf8(caso.Mensagem)) << texto;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entradas, ValidaEntradaTest,
    ::testing::Values(
        CasoEntrada{TTipoInfo::Placa, "ABC1234", "ABC-1234", nullptr},
        CasoEntrada{TTipoInfo::Placa, "ABC1D23", "ABC-1D23", nullptr},
        CasoEntrada{TTipoInfo::Placa, "ABC-1234", "ABC-1234", nullptr},
        CasoEntrada{TTipoInfo::Placa, "AB12345", nullptr, "Placa inválida. Verifique!"},
        CasoEntrada{TTipoInfo::Placa, "ABC12", nullptr, "Placa inválida. Verifique!"},
        CasoEntrada{TTipoInfo::CPF_CNPJ, "529.982.247-25", "52998224725", nullptr},
        CasoEntrada{TTipoInfo::CPF_CNPJ, "11.222.333/0001-81", "11222333000181", nullptr},
        CasoEntrada{TTipoInfo::CPF_CNPJ, "123456789012", "123456789012", nullptr},
        CasoEntrada{TTipoInfo::CPF_CNPJ, "", "", nullptr},
        CasoEntrada{TTipoInfo::CPF_CNPJ, "11111111111", nullptr, "Número do CPF inválido."},
        CasoEntrada{TTipoInfo::CPF_CNPJ, "11222333000182", nullptr, "Número do CNPJ inválido."},
        CasoEntrada{TTipoInfo::Ano, "1990", "1990", nullptr},
        CasoEntrada{TTipoInfo::Ano, "2026", "2026", nullptr},
        CasoEntrada{TTipoInfo::Ano, "1989", nullptr, "Ano inválido."},
        CasoEntrada{TTipoInfo::Ano, "2027", nullptr, "Ano inválido."},
        CasoEntrada{TTipoInfo::Ano, "20a1", nullptr, "Ano inválido."},
        CasoEntrada{TTipoInfo::Ano, "", nullptr, "Ano inválido."},
        CasoEntrada{TTipoInfo::Hexa, "0A1F", "0A1F", nullptr},
        CasoEntrada{TTipoInfo::Hexa, "1G", nullptr, "Valor inválido."},
        CasoEntrada{TTipoInfo::Hexa, "0a", nullptr, "Valor inválido."},
        CasoEntrada{TTipoInfo::Texto, "Ab12", "Ab12", nullptr},
        CasoEntrada{TTipoInfo::Texto, "A B", nullptr, "Valor inválido."},
        CasoEntrada{TTipoInfo::Texto, "AÇ", nullptr, "Valor inválido."},
        CasoEntrada{TTipoInfo::Email, "qualquer coisa", "qualquer coisa", nullptr}));

TEST(CaracterPermitido, SetsOfHexaAndTexto) {
    EXPECT_TRUE(CaracterPermitido(TTipoInfo::Hexa, u'F'));
    EXPECT_FALSE(CaracterPermitido(TTipoInfo::Hexa, u'G'));
    EXPECT_FALSE(CaracterPermitido(TTipoInfo::Hexa, u'f'));
    EXPECT_TRUE(CaracterPermitido(TTipoInfo::Texto, u'z'));
    EXPECT_FALSE(CaracterPermitido(TTipoInfo::Texto, u'-'));
    // Both a Latin-1 accented letter and a character beyond Latin-1 are refused for Texto.
    EXPECT_FALSE(CaracterPermitido(TTipoInfo::Texto, QChar(0x00E9)));
    EXPECT_FALSE(CaracterPermitido(TTipoInfo::Texto, QChar(0x0100)));
    EXPECT_TRUE(CaracterPermitido(TTipoInfo::Email, u'@'));
}

} // namespace
