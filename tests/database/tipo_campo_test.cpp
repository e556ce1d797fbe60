/*
 * Checks that NomeTipoCampo and TipoCampoDeNome invert each other for every type from ftUnknown to
 * ftSingle. A name that matches no type, in the wrong case or empty, converts to false.
 */
#include "database/tipo_campo.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;

TEST(TipoCampoTest, NamesRoundTripForEveryType) {
    for (int i = ftUnknown; i <= ftSingle; ++i) {
        const auto tipo = static_cast<TFieldType>(i);
        EXPECT_EQ(TipoCampoDeNome(NomeTipoCampo(tipo)), tipo) << NomeTipoCampo(tipo);
    }
    EXPECT_EQ(NomeTipoCampo(ftString), "ftString");
    EXPECT_EQ(NomeTipoCampo(ftFloat), "ftFloat");
    EXPECT_EQ(NomeTipoCampo(ftSingle), "ftSingle");
    EXPECT_EQ(TipoCampoDeNome("ftAutoInc"), ftAutoInc);
}

TEST(TipoCampoTest, UnknownOrMisspelledNameIsNothing) {
    EXPECT_FALSE(TipoCampoDeNome("ftstring"));
    EXPECT_FALSE(TipoCampoDeNome("ftNada"));
    EXPECT_FALSE(TipoCampoDeNome(""));
}
