/*
 * Checks the session loaders that turn catalogue rows into structs. They cover faults of a
 * system's two groups with the old-table fallback, parameters with optional units, graph
 * parameters with limits, actuators with commands and watched parameters, and adjustments with
 * their data entry flags. Titulos collects the Titulo of each item in any list, so whole lists
 * compare in one step.
 */
#include "catalogo_teste.h"
#include "database/catalogo_sessao.h"

using namespace travenix;

namespace {

class CatalogoSessaoTest : public teste::CatalogoTeste {
protected:
    template <class Lista> static QStringList Titulos(const Lista& lista) {
        QStringList titulos;
        for (const auto& item : lista)
            titulos << item.Titulo;
        return titulos;
    }
};

TEST_F(CatalogoSessaoTest, FaultsOfBothGroupsWithTheOldFallback) {
    // Group 1 is in both tables: normal mode loads only the old rows.
    const auto antigas = FalhasDoSistema(dm, Normal(), 1, 2);
    ASSERT_EQ(antigas.size(), 1u);
    EXPECT_EQ(antigas[0].GrupoID, 1);
    EXPECT_EQ(antigas[0].FalhaID, 11);
    // The hex code keeps its stored lowercase, while the PC code is uppercase.
    EXPECT_EQ(antigas[0].CodHexa, "p0300");
    EXPECT_EQ(antigas[0].FalhaPC, "P0300");
    EXPECT_EQ(antigas[0].ScannerID, 1u);
    EXPECT_EQ(antigas[0].TituloID, 1);
    EXPECT_EQ(antigas[0].Descricao, QString("falha de ignição"));

    // Test mode loads only the new rows, ordered by FALHA_PC then ID_SCANNER.
    const auto novas = FalhasDoSistema(dm, Teste(false), 1, 2);
    QStringList codigos;
    for (const auto& falha : novas)
        codigos << falha.FalhaPC + '/' + QString::number(falha.ScannerID);
    EXPECT_EQ(codigos, (QStringList{"P0130/3", "P0300/4", "P0335/2"}));

    // A group only in the new table falls back to it in normal mode.
    EXPECT_EQ(FalhasDoSistema(dm, Normal(), 2, 0).size(), 2u);
    EXPECT_TRUE(FalhasDoSistema(dm, Normal(), 99, 98).empty());
}

TEST_F(CatalogoSessaoTest, ParametersWithUnitsAndWithoutGraphCategories) {
    // Unidade is optional: it is present only when the parameter has a unit row, as for the first
    // parameter but not the second.
    const auto parametros = ParametrosDoSistema(dm, Normal(), 100, 1000);
    ASSERT_EQ(parametros.size(), 2u);
    EXPECT_EQ(parametros[0].GrupoID, 5);
    EXPECT_EQ(parametros[0].ID, 1);
    EXPECT_EQ(parametros[0].Indice, 1);
    EXPECT_EQ(parametros[0].Titulo, QString("rotação"));
    EXPECT_EQ(parametros[0].Abreviacao, "ROT");
    EXPECT_EQ(parametros[0].CategoriaStr, "NOR");
    ASSERT_TRUE(parametros[0].Unidade);
    EXPECT_EQ(parametros[0].Unidade->ID, 1);
    EXPECT_EQ(parametros[0].Unidade->Titulo, "RPM");
    EXPECT_EQ(parametros[1].ID, 2);
    EXPECT_FALSE(parametros[1].Unidade);
    // System 1001 has no parameter rows, so the list is empty.
    EXPECT_TRUE(ParametrosDoSistema(dm, Normal(), 100, 1001).empty());
}

TEST_F(CatalogoSessaoTest, GraphParametersAlwaysFromTheNewTable) {
    // This row would make the information lists read the old tables, yet graph parameters must
    // still come from the new one.
    Executa("INSERT INTO VISUALGRAPH_OLD VALUES (6, 3, 0, 1, 1)");
    const auto parametros = ParametrosGraficoDoSistema(dm, Normal(), 100, 1000);
    ASSERT_EQ(parametros.size(), 2u);
    // Items are ordered by panel index, not by ID, so ID 2 comes first.
    EXPECT_EQ(parametros[0].ID, 2); // panel index 1 first
    EXPECT_EQ(parametros[0].GrupoID, 6);
    EXPECT_EQ(parametros[0].CategoriaStr, "VGC");
    EXPECT_DOUBLE_EQ(parametros[0].LimiteInferior, 9.5);
    EXPECT_DOUBLE_EQ(parametros[0].LimiteSuperior, 15.5);
    EXPECT_FALSE(parametros[0].Unidade);
    EXPECT_EQ(parametros[1].ID, 1);
    ASSERT_TRUE(parametros[1].Unidade);
    EXPECT_EQ(parametros[1].Unidade->Titulo, "RPM");
    EXPECT_DOUBLE_EQ(parametros[1].LimiteSuperior, 8000);
}

TEST_F(CatalogoSessaoTest, ActuatorsWithCommandsAndWatchedParameters) {
    const auto atuadores = AtuadoresDoGrupo(dm, Normal(), 8);
    ASSERT_EQ(atuadores.size(), 2u);
    // The list keeps the catalogue order, so the pump is the second item.
    EXPECT_EQ(Titulos(atuadores),
              (QStringList{"eletroventilador", QString("bomba de combustível")}));
    const TAcaoCatalogo& bomba = atuadores[1];
    EXPECT_EQ(bomba.ID, 1);
    EXPECT_EQ(bomba.ComandoID, 2);
    EXPECT_EQ(bomba.ComandoOn, "ACIONAR");
    // A missing command comes back as an empty string, not as an error.
    EXPECT_EQ(bomba.ComandoOff, "");
    EXPECT_EQ(bomba.ComandoAdd, "REPETIR");
    ASSERT_EQ(bomba.Parametros.size(), 2u);
    EXPECT_EQ(bomba.Parametros[0].ID, 1);
    EXPECT_EQ(bomba.Parametros[0].Indice, 1);
    ASSERT_TRUE(bomba.Parametros[0].Unidade);
    EXPECT_EQ(bomba.Parametros[0].Unidade->Titulo, "RPM");
    EXPECT_EQ(bomba.Parametros[1].ID, 2);
    EXPECT_EQ(atuadores[0].Parametros.size(), 1u);
    EXPECT_EQ(atuadores[0].ComandoOff, "DESLIGAR");

    // The group lives only in the old table: test mode sees nothing.
    EXPECT_TRUE(AtuadoresDoGrupo(dm, Teste(false), 8).empty());
}

TEST_F(CatalogoSessaoTest, AdjustmentsReadTheirDataEntryKind) {
    // The update hits every row, so the single adjustment of group 7 gets all three flags.
    Executa("UPDATE ASSOCIACAO_GRUPO_AJUSTES SET ENTRADA_DADOS = 2, INICIA_AJUSTANDO = 1, "
            "ESPERA_CMD_SAIDA = 1");
    const auto ajustes = AjustesDoGrupo(dm, Normal(), 7);
    ASSERT_EQ(ajustes.size(), 1u);
    EXPECT_EQ(ajustes[0].Titulo, QString("adaptação da borboleta"));
    EXPECT_EQ(ajustes[0].EntradaDados, 2);
    // IniciaExecutando is read from the INICIA_AJUSTANDO column.
    EXPECT_EQ(ajustes[0].IniciaExecutando, 1);
    EXPECT_EQ(ajustes[0].EsperaCmdSaida, 1);
    EXPECT_EQ(ajustes[0].ComandoOn, "INICIAR");
    ASSERT_EQ(ajustes[0].Parametros.size(), 1u);
    EXPECT_EQ(ajustes[0].Parametros[0].Titulo, QString("rotação"));
    // An unknown group gives an empty list.
    EXPECT_TRUE(AjustesDoGrupo(dm, Normal(), 99).empty());
}

} // namespace
