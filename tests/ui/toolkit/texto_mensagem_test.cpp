/*
 * Tests FormataTexto, which fills printf-style placeholders from a QVariantList and throws Falha
 * when an argument is missing or has the wrong type. It also tests ResolveTextoMensagem and
 * ResolveTextoStatus against the fixture's small dictionary. Finally it checks the panel height
 * formulas AlturaPainelMensagem and AlturaPainelInformacao.
 */
#include "common/falha.h"
#include "i18n/formata_texto.h"
#include "toolkit_fixture.h"
#include "ui/toolkit/texto_mensagem.h"

using namespace travenix;

namespace {

struct CasoFormato {
    const char* Formato;
    QVariantList Args;
    const char* Esperado;
};

// Names each parameterised case by its format string in gtest output.
void PrintTo(const CasoFormato& caso, std::ostream* os) {
    *os << '"' << caso.Formato << '"';
}

class FormataTextoTest : public ::testing::TestWithParam<CasoFormato> {};

TEST_P(FormataTextoTest, FillsPlaceholders) {
    const CasoFormato& caso = GetParam();
    EXPECT_EQ(FormataTexto(QString::fromUtf8(caso.Formato), caso.Args),
              QString::fromUtf8(caso.Esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, FormataTextoTest,
    ::testing::Values(
        CasoFormato{"Conferindo arquivos %d de %d", {3, 10}, "Conferindo arquivos 3 de 10"},
        CasoFormato{"Verificando o arquivo %s...", {"a.flx"}, "Verificando o arquivo a.flx..."},
        CasoFormato{"%s de %s", {12, "x"}, "12 de x"}, CasoFormato{"100%% %d", {5}, "100% 5"},
        CasoFormato{"[%4d|%-4d|%.3d]", {7, 7, 7}, "[   7|7   |007]"},
        CasoFormato{"%x/%.4X", {255, 26}, "FF/001A"},
        CasoFormato{"%1:s %0:s %s", {"a", "b"}, "b a b"},
        CasoFormato{"%.1f %f", {2.24, 1}, "2.2 1.00"},
        CasoFormato{"sem marcadores", {1}, "sem marcadores"}));

TEST(FormataTexto, FailsOnMissingOrWrongArguments) {
    const std::vector<std::pair<const char*, QVariantList>> casos = {
        {"%d de %d", {1}}, {"%d", {"texto"}}, {"%d", {2.5}}, {"fim %", {}}, {"%q", {1}}};
    for (const auto& [formato, args] : casos)
        EXPECT_THROW(FormataTexto(QString::fromUtf8(formato), args), Falha) << formato;
}

class TextoMensagemTest : public teste::ToolkitTest {};

TEST_F(TextoMensagemTest, BlankRuleTranslationFormattingAndExtra) {
    // A text with a blank is never a key, even when formatted variants are asked for.
    EXPECT_EQ(ResolveTextoMensagem("Falha ao acessar Dicionário"),
              QStringLiteral("Falha ao acessar Dicionário"));
    // A text with no blank is looked up as a key.
    EXPECT_EQ(ResolveTextoMensagem("Aguarde"), QStringLiteral("Aguarde..."));
    // An unknown key is shown as given.
    EXPECT_EQ(ResolveTextoMensagem("ChaveSemTexto"), QStringLiteral("ChaveSemTexto"));
    EXPECT_EQ(ResolveTextoMensagem("ConferindoArquivos", QVariantList{2, 9}),
              QStringLiteral("Conferindo arquivos 2 de 9"));
    // A format that fails shows the key as given.
    EXPECT_EQ(ResolveTextoMensagem("ConferindoArquivos", QVariantList{2}),
              QStringLiteral("ConferindoArquivos"));
    EXPECT_EQ(ResolveTextoMensagem("Com %d brancos", QVariantList{2}),
              QStringLiteral("Com %d brancos"));
    // The third argument adds a line after '\n', and that line is itself translated as a key.
    EXPECT_EQ(ResolveTextoMensagem("Aguarde", std::nullopt, "Atencao"),
              QStringLiteral("Aguarde...\nAtenção"));
    // An empty text still gets the newline before the extra line.
    EXPECT_EQ(ResolveTextoMensagem("", std::nullopt, "linha extra"),
              QStringLiteral("\nlinha extra"));
}

TEST_F(TextoMensagemTest, StatusAlwaysTranslates) {
    EXPECT_EQ(ResolveTextoStatus("Aguarde"), QStringLiteral("Aguarde..."));
    EXPECT_EQ(ResolveTextoStatus("VerificandoArquivo", QVariantList{"m.flx"}),
              QStringLiteral("Verificando o arquivo m.flx..."));
    // An empty argument list makes the format fail, so the key is shown.
    EXPECT_EQ(ResolveTextoStatus("VerificandoArquivo", QVariantList{}),
              QStringLiteral("VerificandoArquivo"));
}

TEST_F(TextoMensagemTest, WithoutDictionaryKeysShowThemselves) {
    TDicionario::Finaliza();
    EXPECT_EQ(ResolveTextoMensagem("Aguarde"), QStringLiteral("Aguarde"));
    EXPECT_EQ(ResolveTextoStatus("Aguarde"), QStringLiteral("Aguarde"));
}

TEST(AlturaPainel, TwentyFourPerStartedThirtyCharactersPlusFixedParts) {
    // Fixed parts: 24 + 44 + 20 + 10 + 48 + 6 = 152 for a message and 24 + 44 + 20 + 10 = 98 for
    // an information panel.
    const double fixoMensagem = 24 + 44 + 20 + 10 + 48 + 6;
    const double fixoInformacao = 24 + 44 + 20 + 10;
    // 61 characters start a third block of 30, giving 3 * 24 + 152 = 224; exactly 60 makes two
    // lines, and empty text makes none.
    EXPECT_EQ(AlturaPainelMensagem(QString(61, u'x')), 3 * 24 + fixoMensagem);
    EXPECT_EQ(AlturaPainelMensagem(QString(60, u'x')), 2 * 24 + fixoMensagem);
    EXPECT_EQ(AlturaPainelMensagem(QString()), fixoMensagem);
    // 31 characters make two lines: 48 + 98 = 146.
    EXPECT_EQ(AlturaPainelInformacao(QString(31, u'x')), 2 * 24 + fixoInformacao);
}

} // namespace
