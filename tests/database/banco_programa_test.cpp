/*
 * Checks opening the program database through the shared data module. The cases are no description
 * file, no module created, a description with the makes table and one without it. CatalogoPresente
 * reports whether that table exists. TearDown releases the module made by CriaDmTravenix, so each
 * test starts with none. The last test passes the fixture's own module instead.
 */
#include "banco_teste.h"
#include "database/banco_programa.h"

using namespace travenix;

namespace {

class BancoProgramaTest : public teste::BancoTeste {
protected:
    void TearDown() override { LiberaDmTravenix(); }
};

TEST_F(BancoProgramaTest, OpeningWithoutDescriptionExplainsWhy) {
    CriaDmTravenix();
    QString mensagem;
    // conf.json was never written, so opening fails, the message says why, and the module stays
    // disconnected.
    EXPECT_FALSE(AbreBancoDados(Pasta(), mensagem));
    EXPECT_EQ(mensagem, QString("Arquivo de configuração não encontrado"));
    EXPECT_FALSE(DmTravenix()->Conectado());
    EXPECT_FALSE(CatalogoPresente());
}

TEST_F(BancoProgramaTest, WithoutDataModuleNothingOpens) {
    GravaDescricaoPadrao();
    QString mensagem;
    EXPECT_EQ(DmTravenix(), nullptr);
    // DmTravenix() is null until CriaDmTravenix runs, so opening fails even with a description on
    // disk.
    EXPECT_FALSE(AbreBancoDados(Pasta(), mensagem));
    EXPECT_FALSE(CatalogoPresente());
}

TEST_F(BancoProgramaTest, CatalogueIsPresentWhenMakesTableExists) {
    GravaDescricaoPadrao();
    CriaDmTravenix();
    QString mensagem;
    ASSERT_TRUE(AbreBancoDados(Pasta(), mensagem));
    EXPECT_TRUE(mensagem.isEmpty());
    EXPECT_TRUE(CatalogoPresente());
    EXPECT_EQ(DmTravenix()->Path(), Pasta());
    EXPECT_EQ(DmTravenix()->ConfJson(), "conf.json");
}

TEST_F(BancoProgramaTest, CatalogueIsAbsentWithoutTheMakesTable) {
    GravaDescricao({Tabela("MODELOS", {{"ID_MODELO", ftInteger, -1, true, false, true}})});
    QString mensagem;
    ASSERT_TRUE(AbreBancoDados(Pasta(), mensagem, &dm));
    EXPECT_FALSE(CatalogoPresente(&dm));
}

} // namespace
