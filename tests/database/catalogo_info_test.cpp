#include "catalogo_teste.h"
#include "database/catalogo_info.h"

using namespace travenix;

namespace {

class CatalogoInfoTest : public teste::CatalogoTeste {};

TEST_F(CatalogoInfoTest, FaultsComeFromTheOldTableFirstInNormalMode) {
    // Group 1 is in both tables: normal mode sees only the old rows, test mode only the new.
    EXPECT_EQ(InfoFalhas(dm, Normal(), 100, 1000), QStringList{"FALHA DE IGNIÇÃO"});
    EXPECT_EQ(InfoFalhas(dm, Teste(false), 100, 1000),
              (QStringList{"SENSOR DE ROTAÇÃO", "SONDA LAMBDA", "FALHA DE IGNIÇÃO"}));
    // Group 2 only in the new table: the old statement finds nothing and the new one runs.
    EXPECT_EQ(InfoFalhas(dm, Normal(), 110, 1000),
              (QStringList{"SONDA LAMBDA", "FALHA DE IGNIÇÃO"}));
    EXPECT_TRUE(InfoFalhas(dm, Normal(), 100, 9999).isEmpty());
}

TEST_F(CatalogoInfoTest, ActuatorsAndAdjustments) {
    EXPECT_EQ(InfoAtuadores(dm, Normal(), 100, 1000),
              (QStringList{"BOMBA DE COMBUSTÍVEL", "ELETROVENTILADOR"}));
    EXPECT_TRUE(InfoAtuadores(dm, Teste(false), 100, 1000).isEmpty());
    EXPECT_EQ(InfoAjustes(dm, Normal(), 100, 1000), QStringList{"ADAPTAÇÃO DA BORBOLETA"});
    // A first row without an adjustment (nulls sort first) means no list at all.
    Executa("INSERT INTO ASSOCIACAO_GRUPO_AJUSTES VALUES (7, NULL, 0, 0, 0, 0, 0)");
    EXPECT_TRUE(InfoAjustes(dm, Normal(), 100, 1000).isEmpty());
}

TEST_F(CatalogoInfoTest, ParametersLeaveOutGraphCategories) {
    const auto linhas = [&](const TOpcoesCatalogo& opcoes) {
        QStringList textos;
        for (const auto& parametro : InfoParametros(dm, opcoes, 100, 1000))
            textos << parametro.Titulo + '|' + parametro.Unidade;
        textos.sort(); // the union has no order of its own
        return textos;
    };
    // Graph parameters 1 and 2, then group parameters 1 and 2 (3 is of category VGC).
    const QStringList novos{QString("ROTAÇÃO|RPM"), QString("ROTAÇÃO|RPM"),
                            QString("TENSÃO DA BATERIA|"), QString("TENSÃO DA BATERIA|")};
    EXPECT_EQ(linhas(Normal()), novos);

    // Once the old graph table has the group, both old tables are read together.
    Executa("INSERT INTO VISUALGRAPH_OLD VALUES (6, 3, 0, 10, 1)");
    EXPECT_EQ(linhas(Normal()), QStringList{QString("AVANÇO|")});
    EXPECT_EQ(linhas(Teste(false)), novos);
}

TEST_F(CatalogoInfoTest, TotalsPreferTheOldTablesAndCountAllCategories) {
    const TTotaisInfo totais = TotaisInfo(dm, 100, 1000);
    EXPECT_EQ(totais.Ajustes, 1);
    EXPECT_EQ(totais.Atuadores, 2);
    EXPECT_EQ(totais.Falhas, 3);     // new table only
    EXPECT_EQ(totais.Parametros, 5); // 3 group parameters of any category + 2 graph ones

    const TTotaisInfo nenhum = TotaisInfo(dm, 100, 9999);
    EXPECT_EQ(nenhum.Ajustes + nenhum.Atuadores + nenhum.Falhas + nenhum.Parametros, 0);
}

TEST_F(CatalogoInfoTest, FaultByCode) {
    EXPECT_EQ(FalhaPorCodigo(dm, Normal(), 100, 1000, "P0300"),
              QString("P0300 - falha de ignição"));
    EXPECT_EQ(FalhaPorCodigo(dm, Normal(), 100, 1000, "p0130"), "P0130 - sonda lambda");
    EXPECT_EQ(FalhaPorCodigo(dm, Normal(), 100, 1000, "P9999"), "");
    EXPECT_EQ(FalhaPorCodigo(dm, Normal(), 100, 1000, "' OR 1=1 --"), "");
}

} // namespace
