/*
 * Table-driven checks of the pure name helpers for the catalogue. They cover make abbreviations
 * and display names, category abbreviations and icons, system descriptions with the category words
 * removed, year-range labels, search text turned into LIKE patterns, and codes for requested
 * information kinds. Each loop streams its input into the failure message, so a broken case names
 * itself.
 */
#include "common/falha.h"
#include "database/catalogo_filtros.h"
#include "database/catalogo_nomes.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

using Pares = std::vector<std::pair<QString, QString>>;

TEST(CatalogoNomesTest, MakeAbbreviationsAreExact) {
    // Matching is exact and case-sensitive: the lowercase spelling and names not in the list come
    // back as given.
    const Pares casos{{"VOLKSWAGEN", "VW"},         {"SAE GENÉRICO", "SAE G."},
                      {"TAC MOTORS", "TAC M."},     {"MERCEDES BENZ", "MERCEDES"},
                      {"volkswagen", "volkswagen"}, {"FIAT", "FIAT"}};
    for (const auto& [nome, abreviado] : casos)
        EXPECT_EQ(AbreviaMontadora(nome), abreviado) << nome;
}

TEST(CatalogoNomesTest, MakeDisplayNames) {
    // The heavy-vehicle suffix is dropped, with or without parentheses, and some names map to a
    // fixed display name. Case is ignored in the lookup. A longer name that only begins with a
    // known one comes back unchanged.
    const Pares casos{{"VOLVO (PESADOS)", "VOLVO"},
                      {"SCANIA PESADOS", "SCANIA"},
                      {"M&M", "M&M"},
                      {"ssangyoung", "SSANGYONG"},
                      {"MERCEDES (PESADOS)", "MERCEDES BENZ"},
                      {"MERCEDES BENZ", "MERCEDES BENZ"},
                      {"SSANGYOUNG MOTOR", "SSANGYOUNG MOTOR"}};
    for (const auto& [nome, exibido] : casos)
        EXPECT_EQ(NomeExibicaoMontadora(nome), exibido) << nome;
}

TEST(CatalogoNomesTest, CategoryAbbreviationsAndIcons) {
    EXPECT_EQ(AbreviaCategoria("INJEÇÃO ELETRÔNICA"), "INJ");
    EXPECT_EQ(AbreviaCategoria("CONTROLE DE TRAÇÃO"), QString("C. TRAÇÃO"));
    EXPECT_EQ(AbreviaCategoria("VEÍCULO ELÉTRICO"), "V. ELET");
    EXPECT_EQ(AbreviaCategoria("FREIOS ABS"), "FREIOS ABS");

    // The icon lookup is case-sensitive: unknown and lowercase codes give an empty name, and
    // several codes share one icon.
    const Pares icones{
        {"VE", "motorW"},      {"IJ", "motorW"},      {"CP", "bodyW"}, {"ALLT", "allW"},
        {"MM", "multi_funcW"}, {"UD", "unidadeDosW"}, {"XX", ""},      {"ve", ""}};
    for (const auto& [codigo, icone] : icones)
        EXPECT_EQ(IconeCategoria(codigo), icone) << codigo;
}

TEST(CatalogoNomesTest, SystemDescriptionDropsTheCategoryWords) {
    struct Caso {
        QString categoria, sistema, descricao;
    };
    // The category words are removed wherever they occur, in full or abbreviated, with or without
    // a dot, even when glued to the next text (TRANS.X gives X). An empty category, or a system
    // that is only the category, is kept as is. The lowercase word is not matched.
    const Caso casos[] = {
        {"", "INJ. IAW", "INJ. IAW"},
        {"IMOBILIZADOR", "IMOBILIZADOR", "IMOBILIZADOR"},
        {"INJEÇÃO ELETRÔNICA", "INJEÇÃO ELETRÔNICA IAW 4AF", "IAW 4AF"},
        {"INJEÇÃO ELETRÔNICA", "INJ. IAW INJ MARELLI", "IAW MARELLI"},
        {"TRANSMISSÃO AUTOMÁTICA", "TRANSM. AISIN TRANS.X", "AISIN X"},
        {"IMOBILIZADOR", "IMOB. CODE IMOBILIZADOR FIAT", "CODE FIAT"},
        {"PAINEL", "PNL. MARELLI", "MARELLI"},
        {"CONFORTO E CONVENIÊNCIA", "conforto BODY", "conforto BODY"},
        {"FREIOS ABS", "FREIOS ABS BOSCH", "BOSCH"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(DescricaoSistema(caso.categoria, caso.sistema), caso.descricao) << caso.sistema;
}

TEST(CatalogoNomesTest, YearRange) {
    EXPECT_EQ(FaixaAnos("--", "--"), " (todos)");
    EXPECT_EQ(FaixaAnos("10", "--"), " (10 >)");
    EXPECT_EQ(FaixaAnos("10", ""), " (10 >)");
    EXPECT_EQ(FaixaAnos("10", "15"), " (10 > 15)");
    EXPECT_EQ(FaixaAnos("--", "15"), " (-- > 15)");
}

TEST(CatalogoNomesTest, SearchTextNormalisation) {
    // The text is trimmed and uppercased. Spaces and plus signs become %, while accented letters,
    // quotes and an existing % become _, so "ção" gives "__O".
    const Pares casos{{"gol 1.6", "GOL%1.6"}, {"ção", "__O"}, {"  a+b  ", "A%B"},
                      {"x'y", "X_Y"},         {"50%", "50_"}, {"", ""}};
    for (const auto& [texto, normalizado] : casos)
        EXPECT_EQ(NormalizaBusca(texto), normalizado) << texto;
}

TEST(CatalogoNomesTest, InformationRequestCodes) {
    const std::pair<int, QString> casos[] = {{1, "40"}, {3, "42"}, {4, "44"},
                                             {7, "47"}, {8, "3E"}, {99, "43"}};
    for (const auto& [tipo, codigo] : casos)
        EXPECT_EQ(CodigoInfoSolicitada(tipo), codigo) << tipo;
    // Types outside 1 to 8 and 99 must throw Falha rather than return a code.
    for (int invalido : {0, 9, 98, -1})
        EXPECT_THROW(CodigoInfoSolicitada(invalido), Falha) << invalido;
}

} // namespace
