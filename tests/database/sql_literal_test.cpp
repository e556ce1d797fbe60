/*
 * Checks that LiteralSql turns a typed value into the SQL text placed in a statement, row by row
 * from a table of cases, and that QuotedStr wraps text in single quotes. Text types are quoted
 * with each inner quote doubled, and numbers are written bare with a dot as the decimal separator.
 * Dates and times depend on the database kind, and an empty variant gives NULL, as does -1 for the
 * integer and string types shown. Values that are not plain numbers raise Falha instead of
 * reaching the SQL.
 */
#include "common/falha.h"
#include "database/sql_literal.h"
#include "support/qt_gtest.h"

#include <QDate>
#include <QTime>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

// One row of the table: the field type, the value as given, the database kind (empty for none) and
// the exact text expected.
struct CasoLiteral {
    TFieldType tipo;
    QVariant valor;
    QString tipoDTB;
    QString esperado;
};

TEST(SqlLiteralTest, LiteralsByTypeAndDatabaseKind) {
    // A comma decimal is written with a dot ("1,5" gives 1.5), a whole float gets ".0" (2 gives
    // 2.0), and a large one keeps exponent form (1e20 gives 1e+20). Under MSSQL a time keeps its
    // milliseconds, but under FIREBIRD it drops them. Text that is not a date or time passes
    // through quoted as it stands.
    const CasoLiteral casos[] = {
        {ftString, QString("Gol"), "", "'Gol'"},
        {ftString, QString("O'Brien ''x"), "", "'O''Brien ''''x'"},
        {ftMemo, QString(""), "", "''"},
        {ftWideString, 12, "", "'12'"},
        {ftDateTime, QString("2024-01-02 10:00"), "", "'2024-01-02 10:00'"},
        {ftInteger, 42, "", "42"},
        {ftSmallint, QString("-7"), "", "-7"},
        {ftLargeint, qint64(9000000000), "", "9000000000"},
        {ftFloat, QString("1,5"), "", "1.5"},
        {ftFloat, 2, "", "2.0"},
        {ftFloat, 2.25, "", "2.25"},
        {ftFloat, 1e20, "", "1e+20"},
        {ftSingle, QString("3.5"), "", "3.5"},
        {ftDate, QDate(2024, 3, 5), "MSSQL", "'2024-03-05'"},
        {ftDate, QDate(2024, 3, 5), "firebird", "'2024-03-05'"},
        {ftDate, QString("ontem"), "MSSQL", "'ontem'"},
        {ftTime, QTime(13, 4, 5, 6), "MSSQL", "'13:04:05.006'"},
        {ftTime, QTime(13, 4, 5, 6), "FIREBIRD", "'13:04:05'"},
        {ftTime, QString("meio-dia"), "MSSQL", "'meio-dia'"},
        {ftInteger, QVariant(), "", "NULL"},
        {ftInteger, -1, "", "NULL"},
        {ftString, -1, "", "NULL"},
    };
    // The message names the type and the value, so a failing row can be found.
    for (const auto& caso : casos)
        EXPECT_EQ(LiteralSql(caso.tipo, caso.valor, caso.tipoDTB), caso.esperado)
            << NomeTipoCampo(caso.tipo) << " " << caso.valor.toString();
}

TEST(SqlLiteralTest, ValuesThatWouldBreakOutOfANumberAreRefused) {
    // Each of the first two would end the number early and add SQL after it; the empty text and a
    // fraction for an integer type are refused too.
    for (const QString& valor :
         {QString("1; DROP TABLE MONTADORAS"), QString("1 OR 1=1"), QString(""), QString("1.5")})
        EXPECT_THROW(LiteralSql(ftInteger, valor, ""), Falha) << valor;
    EXPECT_THROW(LiteralSql(ftFloat, QString("1) OR (1=1"), ""), Falha);
}

TEST(SqlLiteralTest, UnknownTypeNamesTheType) {
    try {
        LiteralSql(ftBlob, QString("x"), "");
        FAIL();
    } catch (const Falha& erro) {
        // The type name appears twice in the text, joined by " - ".
        EXPECT_EQ(erro.Texto(), "Tipo desconhecido: ftBlob - Tipo desconhecido: ftBlob");
    }
}

TEST(SqlLiteralTest, QuotedStrDoublesInnerQuotes) {
    // Quoting an empty string gives two quotes, a lone quote becomes four, and "a'b" gives
    // "'a''b'".
    EXPECT_EQ(QuotedStr(""), "''");
    EXPECT_EQ(QuotedStr("'"), "''''");
    EXPECT_EQ(QuotedStr("a'b"), "'a''b'");
}

} // namespace
