/*
 * Checks the function that turns a raw value text and a format code into display text. Numbers go
 * through the format text, text codes read bytes as characters, a clock code prints hours, minutes
 * and seconds, and a status code asks a catalogue callback installed with
 * SetConsultaStatusParametro. A value that is not a finite number, or not hexadecimal, prints
 * "Desc.:" followed by the code. Failures inside are written to the program trace and not thrown;
 * RastroLigado makes them visible by turning the trace on in a temporary folder.
 */
#include "common/falha.h"
#include "context/program_context.h"
#include "diagnosis/model/valor_parametro.h"
#include "support/qt_gtest.h"
#include "trace/debug.h"
#include "valores_teste.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace travenix;

namespace {

// A catalogue with two status titles that records the identifiers asked for.
class StatusCatalogoFake {
public:
    // The lambda captures this, so the callback must be removed before the object dies. The
    // destructor installs an empty function for that, and the next test starts with no catalogue.
    StatusCatalogoFake() {
        SetConsultaStatusParametro([this](const QString& id) -> std::optional<QString> {
            Pedidos << id;
            const auto titulo = FTitulos.constFind(id);
            if (titulo == FTitulos.constEnd())
                return std::nullopt;
            return *titulo;
        });
    }
    ~StatusCatalogoFake() { SetConsultaStatusParametro({}); }

    QStringList Pedidos;

private:
    QHash<QString, QString> FTitulos{{"3", "Ligado"}, {"2.5", "Meio"}};
};

class FormataValorParametroTest : public ::testing::Test {
protected:
    TLocaleFixo FLocal{LocaleBrasil()};
};

// For numeric codes the third argument decides the decimals even when it disagrees with the code.
// For codes outside the numeric set, such as 0x56, it is ignored and two decimals are used.
TEST_F(FormataValorParametroTest, EveryFormatOfTheTable) {
    struct Caso {
        HexaString valor;
        quint8 formato;
        QString formatoStr, esperado;
    };
    // Code 0x91 reads the single as seconds, cuts the fraction and prints hours without wrapping
    // at 24. So 3725.9 gives 1:02:05, 360000 gives 100:00:00, and a negative count keeps its sign
    // in front. A value of only two bytes is read from those bytes, giving 0,00 here.
    const Caso casos[] = {
        {HexaDeSingle(12.5f), 0x12, "0.00", "12,50"},
        {HexaDeSingle(12.5f), 0x82, "0", "13"},
        {HexaDeSingle(-7.25f), 0x31, "0.0", "-7,3"},
        // The text given wins over the code's own number format.
        {HexaDeSingle(1.0f), 0x12, "0.0000", "1,0000"},
        {"41 00 43 FF", 0x60, "", "AC"}, // bytes 0 to 2, each on its own
        {"E7 61 6F", 0x60, "", "\u00E7ao"},
        {"41 42 43 44 00 45 46", 0x6F, "", "ABCD"},
        {"", 0x6F, "", ""},
        {"0A 1B FF 00", 0x8E, "", "0A1BFF00"},
        {HexaDeSingle(3725.0f), 0x91, "", "1:02:05"},
        {HexaDeSingle(3725.9f), 0x91, "", "1:02:05"}, // truncated to whole seconds
        {HexaDeSingle(0.0f), 0x91, "", "0:00:00"},
        {HexaDeSingle(360000.0f), 0x91, "", "100:00:00"},
        {HexaDeSingle(-65.0f), 0x91, "", "-0:01:05"},
        {"80 00 00 01", 0x93, "", "8-" + QString("1") + QString(30, u'0') + QString("1") + "-1"},
        // Any other code: two decimals.
        {HexaDeSingle(1.005f), 0x00, "", "1,00"},
        {HexaDeSingle(42.0f), 0xA0, "", "42,00"},
        {HexaDeSingle(42.0f), 0x56, "0.0", "42,00"},
        // A short value reads as the bytes present.
        {"00 00", 0x12, "0.00", "0,00"},
    };
    // Each failed row prints the value text and the code in decimal.
    for (const Caso& caso : casos)
        EXPECT_EQ(FormataValorParametro(caso.valor, caso.formato, caso.formatoStr), caso.esperado)
            << caso.valor << " format " << int(caso.formato);
}

// The code is printed as two upper-case hexadecimal digits whatever the format text. A count of
// seconds too large for the clock falls into the same case.
TEST_F(FormataValorParametroTest, ValuesThatAreNoNumberShowTheFormatCode) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Caso {
        HexaString valor;
        quint8 formato;
        QString esperado;
    };
    const Caso casos[] = {
        {HexaDeSingle(nan), 0x00, "Desc.: 00"},
        {HexaDeSingle(inf), 0x7A, "Desc.: 7A"},
        {HexaDeSingle(-inf), 0x12, "Desc.: 12"},
        {HexaDeSingle(nan), 0x91, "Desc.: 91"},
        {HexaDeSingle(3.0e38f), 0x91, "Desc.: 91"}, // more seconds than a clock holds
        {"ZZ 00 00 00", 0x05, "Desc.: 05"},         // not hexadecimal
        {"4G", 0x6F, "Desc.: 6F"},
        {"1X 00", 0x93, "Desc.: 93"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(FormataValorParametro(caso.valor, caso.formato, "0.00"), caso.esperado)
            << caso.valor;
}

// Identifiers reach the callback with a point even under the Brazilian locale, so the catalogue
// keys do not depend on the locale.
TEST_F(FormataValorParametroTest, StatusTitlesComeFromTheCatalogue) {
    StatusCatalogoFake catalogo;
    EXPECT_EQ(FormataValorParametro(HexaDeSingle(3.0f), 0x8F, ""), "Ligado");
    EXPECT_EQ(FormataValorParametro(HexaDeSingle(2.5f), 0x8F, ""), "Meio");
    EXPECT_EQ(FormataValorParametro(HexaDeSingle(7.0f), 0x8F, ""), "Status não localizado");
    // The identifier is the shortest decimal text, with a point whatever the locale.
    EXPECT_EQ(catalogo.Pedidos, QStringList({"3", "2.5", "7"}));
}

// With no callback installed, a status reads as not found. With one installed, a value that is not
// a number never reaches it.
TEST_F(FormataValorParametroTest, StatusWithoutCatalogueOrNumber) {
    EXPECT_EQ(FormataValorParametro(HexaDeSingle(3.0f), 0x8F, ""), "Status não localizado");

    StatusCatalogoFake catalogo;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(FormataValorParametro(HexaDeSingle(nan), 0x8F, ""), "Desc.: 8F");
    EXPECT_EQ(FormataValorParametro("QQ", 0x8F, ""), "Desc.: 8F");
    EXPECT_TRUE(catalogo.Pedidos.isEmpty()) << "no lookup for a value that is no number";
}

// Turns the program-wide trace on in a folder of its own while it lives.
class RastroLigado {
public:
    // FPasta is built before the constructor body runs, so the folder exists when its path is
    // stored.
    RastroLigado() {
        Contexto().PastaLogs = FPasta.path() + u'/';
        Contexto().DebugAtivo = true;
    }
    // The trace object is released while FPasta still exists, because members are destroyed only
    // after the destructor body.
    ~RastroLigado() {
        DebugPrograma().LiberaObjetoDebug();
        Contexto().DebugAtivo = false;
    }
    bool TemLinhaCom(const QString& texto) const {
        const QStringList linhas = DebugPrograma().LinhasEmMemoria();
        return std::any_of(linhas.begin(), linhas.end(),
                           [&](const QString& linha) { return linha.contains(texto); });
    }

private:
    QTemporaryDir FPasta;
};

// The catalogue callback throws a Falha. The call must still return the not-found text and leave a
// trace line with the function name and the message.
TEST_F(FormataValorParametroTest, FailuresOnTheWayAreTracedNotRaised) {
    RastroLigado rastro;
    SetConsultaStatusParametro(
        [](const QString&) -> std::optional<QString> { throw Falha("Banco fechado"); });
    EXPECT_EQ(FormataValorParametro(HexaDeSingle(3.0f), 0x8F, ""), "Status não localizado");
    // The throwing callback is removed at once, so no later call meets it even if an expectation
    // below fails.
    SetConsultaStatusParametro({});
    EXPECT_TRUE(rastro.TemLinhaCom("FormataValorParametro: Banco fechado"));

    EXPECT_EQ(FormataValorParametro("4G", 0x6F, ""), "Desc.: 6F");
    EXPECT_TRUE(rastro.TemLinhaCom("FormataValorParametro: Texto hexadecimal inválido: 4G"));
}

// An empty text reads as zero, while infinity and a text that is not hexadecimal give no number.
TEST(NumeroDoValorTest, FiniteSinglesOnly) {
    EXPECT_EQ(NumeroDoValor(HexaDeSingle(12.5f)), 12.5);
    EXPECT_EQ(NumeroDoValor("00 00 48 41"), 12.5);
    EXPECT_EQ(NumeroDoValor(""), 0.0);
    EXPECT_EQ(NumeroDoValor(HexaDeSingle(std::numeric_limits<float>::infinity())), std::nullopt);
    EXPECT_EQ(NumeroDoValor("no"), std::nullopt);
}

} // namespace
