/*
 * Checks the free functions that turn a one-byte format code into a numeric flag and a
 * number-format text, and the function that prints a double through such a text under a fixed
 * locale. Each test runs a table of cases and tags every failed expectation with its input, so a
 * wrong row names itself. The locale tests set the default locale with TLocaleFixo, and the change
 * lasts only while that object lives.
 */
#include "diagnosis/model/formato_parametro.h"
#include "support/qt_gtest.h"
#include "valores_teste.h"

#include <gtest/gtest.h>
#include <limits>

using namespace travenix;

namespace {

// Where a code is numeric, the table expects its low hexadecimal digit to give the decimal count:
// 0x13 gives three zeros, 0x19 gives nine, 0x20 gives none ("0.") and 0x55 gives five. Codes 0x81
// to 0x89 give whole numbers, and any non-numeric code gives an empty text.
TEST(FormatoParametroTest, NumericFormatsAndTheirNumberFormats) {
    struct Caso {
        quint8 formato;
        bool numerico;
        QString formatoStr;
    };
    const Caso casos[] = {
        {0x00, false, ""},
        {0x10, false, ""},
        {0x11, true, "0.0"},
        {0x12, true, "0.00"},
        {0x13, true, "0.000"},
        {0x20, true, "0."},
        {0x19, true, "0.000000000"},
        // Letter digits carry no decimal count: the default two decimals.
        {0x1A, true, "0.00"},
        {0x2F, true, "0.00"},
        {0x4C, true, "0.00"},
        {0x55, true, "0.00000"},
        {0x56, false, ""},
        {0x5A, false, ""},
        {0x60, false, ""},
        {0x6F, false, ""},
        {0x80, false, ""},
        {0x81, true, "0"},
        {0x82, true, "0"},
        {0x89, true, "0"},
        {0x8A, false, ""},
        {0x8F, false, ""},
        {0x91, false, ""},
        {0xFF, false, ""},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(FormatoNumerico(caso.formato), caso.numerico) << int(caso.formato);
        EXPECT_EQ(FormatoStrDe(caso.formato), caso.formatoStr) << int(caso.formato);
    }
}

// Rounding goes half away from zero on the stored double. So 0.125, which is exact in binary,
// becomes 0,13, while 2.675, stored a little below 2.675, becomes 2,67.
TEST(FormatoParametroTest, NumbersFollowTheFormatAndTheLocale) {
    TLocaleFixo local(LocaleBrasil());
    struct Caso {
        double valor;
        QString formatoStr, esperado;
    };
    const Caso casos[] = {
        {12.5, "0.00", "12,50"},
        {12.5, "0", "13"}, // half away from zero
        {-12.5, "0", "-13"},
        {0.125, "0.00", "0,13"},
        {2.675, "0.00", "2,67"},          // the binary number is just below the half
        {12.5, "0.", "13"},               // a point without zeros: no decimals
        {1234567.25, "0.0", "1234567,3"}, // no group separators
        {-0.001, "0.00", "0,00"},         // no sign on a zero
        {-0.0, "0", "0"},
        {-1.5, "0.000", "-1,500"},
        {99999999, "0.00", "99999999,00"},
        {2.5, "", "2,5"}, // no format: shortest text
        {7, "", "7"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(FormataNumero(caso.valor, caso.formatoStr), caso.esperado)
            << caso.valor << " " << caso.formatoStr;
}

// Under the C locale the same formats give a point, and -3.25 with one decimal gives -3.3, the
// same half-away rounding as under the Brazilian locale.
TEST(FormatoParametroTest, DecimalPointComesFromTheLocale) {
    TLocaleFixo local(QLocale::c());
    EXPECT_EQ(FormataNumero(12.5, "0.00"), "12.50");
    EXPECT_EQ(FormataNumero(-3.25, "0.0"), "-3.3");
}

} // namespace
