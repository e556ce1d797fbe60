// CSV fields and lines as spreadsheets read them back.
#include "params/campo_csv.h"

#include <gtest/gtest.h>

using namespace travenix;

// Quotes appear only around fields with a semicolon, quote, line feed or carriage return, and an
// inner quote is doubled: sensor "A" becomes "sensor ""A""". Commas and empty fields stay bare.
TEST(CampoCsvTest, OnlyFieldsThatNeedItAreQuoted) {
    const struct {
        const char* Texto;
        const char* Campo;
    } casos[] = {{"rotação", "rotação"},
                 {"", ""},
                 {"12,5", "12,5"},
                 {"a;b", "\"a;b\""},
                 {"sensor \"A\"", "\"sensor \"\"A\"\"\""},
                 {"linha\nduas", "\"linha\nduas\""},
                 {"fim\r", "\"fim\r\""}};
    for (const auto& c : casos)
        EXPECT_EQ(CampoCsv(QString::fromUtf8(c.Texto)), QString::fromUtf8(c.Campo)) << c.Texto;
}

// The empty last field leaves the line ending in a semicolon just before CRLF.
TEST(CampoCsvTest, ALineJoinsItsFieldsBySemicolonsAndEndsWithCrLf) {
    EXPECT_EQ(LinhaCsv({QStringLiteral("0,250"), QStringLiteral("a;b"), QString()}),
              QStringLiteral("0,250;\"a;b\";\r\n"));
}
