/*
 * OpcoesCatalogo takes language and test mode from the given context, and FiltroClasse gives an
 * ICONE clause only for options built that way.
 */
#include "selection/opcoes_catalogo.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

TEST(OpcoesCatalogoTest, LanguageAndTestModeComeFromTheGivenContext) {
    TContextoPrograma contexto;
    contexto.Idioma = "EN";
    contexto.ModoTeste = true;
    const TOpcoesCatalogo opcoes = OpcoesCatalogo(contexto, true, "icon_diesel");

    EXPECT_EQ(opcoes.Coluna("TITULO_"), "TITULO_EN");
    EXPECT_TRUE(opcoes.ModoTeste);
    EXPECT_TRUE(opcoes.ChaveModoTeste);
    EXPECT_EQ(FiltroClasse(opcoes, "ICONE"), " AND ((ICONE = 1) OR (ICONE = 2)) ");
    // Default-built options yield no filter text at all.
    EXPECT_EQ(FiltroClasse(TOpcoesCatalogo{}, "ICONE"), "");
}

} // namespace
