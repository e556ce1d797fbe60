/*
 * Checks that loading a model and system from the shared test catalogue fills the five session
 * lists: fault descriptions, panel parameters, graph parameters, actuators and adjustments.
 * CarregaCatalogoSistema takes the database module, the catalogue options, the model and system
 * identifiers and the lists, and replaces what the lists held. Normal() and Teste(false) pick
 * different option sets, which read different fault content. SetUp runs the shared fixture first
 * and then rewrites a few columns, so the loaded values can be told apart from zeros.
 */
#include "common/falha.h"
#include "database/catalogo_teste.h"
#include "diagnosis/session/carrega_catalogo.h"

#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// The shared small catalogue, with start, wait and data-entry values that are not zero.
class CarregaCatalogoTest : public CatalogoTeste {
protected:
    // The base SetUp must run first, because it opens and fills the catalogue that the updates
    // change.
    void SetUp() override {
        CatalogoTeste::SetUp();
        // Only actuator 2 gets the non-zero start and wait values, so its row can be told from
        // actuator 1, which keeps zeros.
        Executa("UPDATE ASSOCIACAO_GRUPO_ATUADORES_OLD SET INICIA_ATUANDO = 1, "
                "ESPERA_CMD_SAIDA = 3 WHERE ID_ATUADOR = 2");
        // This update has no WHERE clause, so every adjustment row gets these values.
        Executa("UPDATE ASSOCIACAO_GRUPO_AJUSTES SET INICIA_AJUSTANDO = 1, ESPERA_CMD_SAIDA = 4, "
                "ENTRADA_DADOS = 2");
    }

    // The lists stay fixture members between calls, which lets later tests load twice and check
    // that the second load replaces the first.
    void Carrega(const TOpcoesCatalogo& opcoes, qint64 modelo, qint64 sistema) {
        CarregaCatalogoSistema(dm, opcoes, modelo, sistema,
                               {falhas, parametros, parametrosVG, atuadores, ajustes});
    }

    // Works for any list whose items are pointers with Titulo, so a whole order can be compared in
    // one assertion.
    template <class Lista> static QStringList Titulos(const Lista& lista) {
        QStringList titulos;
        for (const auto& item : lista)
            titulos << item->Titulo();
        return titulos;
    }

    TListaFalhasDTB falhas;
    TListaParametros parametros;
    TListaParametrosVG parametrosVG;
    TListaAtuadoresAjustes atuadores;
    TListaAtuadoresAjustes ajustes;
};

// The expected rows follow the codes P0130, P0300, P0335 and not the group, since group 1 comes
// last.
TEST_F(CarregaCatalogoTest, FaultDescriptionsArriveWithTheirCodesInOrder) {
    Carrega(Teste(false), 100, 1000);
    ASSERT_EQ(falhas.Count(), 3);
    const struct {
        quint32 grupo, falha;
        QString codHexa, falhaPC;
        quint64 scanner;
        quint32 titulo;
        QString descricao;
    } esperadas[] = {{2, 22, "P0130", "P0130", 3, 3, "sonda lambda"},
                     {2, 23, "P0300", "P0300", 4, 1, "falha de ignição"},
                     {1, 21, "P0335", "P0335", 2, 2, "sensor de rotação"}};
    for (int i = 0; i < 3; ++i) {
        const TClassFalhaDTB& f = *falhas.Items(i);
        EXPECT_EQ(f.GrupoID(), esperadas[i].grupo) << i;
        EXPECT_EQ(f.FalhaID(), esperadas[i].falha) << i;
        EXPECT_EQ(f.CodHexa(), esperadas[i].codHexa) << i;
        EXPECT_EQ(f.FalhaPC(), esperadas[i].falhaPC) << i;
        EXPECT_EQ(f.ScannerID(), esperadas[i].scanner) << i;
        EXPECT_EQ(f.TituloID(), esperadas[i].titulo) << i;
        EXPECT_EQ(f.Descricao(), esperadas[i].descricao) << i;
        EXPECT_TRUE(f.MsgAdicionalDesc().isEmpty());
        EXPECT_TRUE(f.StatusDesc().isEmpty());
    }
    // The scanner lookup must return the same object the list holds at index 1.
    EXPECT_EQ(falhas.GetFalhaByScannerID(4), falhas.Items(1));
}

// In this mode the code keeps the lower-case text of its table, and the identifier is 11 instead
// of 23.
TEST_F(CarregaCatalogoTest, NormalModeTakesTheOldFaultTable) {
    Carrega(Normal(), 100, 1000);
    ASSERT_EQ(falhas.Count(), 1);
    EXPECT_EQ(falhas.Items(0)->FalhaID(), 11u);
    EXPECT_EQ(falhas.Items(0)->CodHexa(), "p0300");
    EXPECT_EQ(falhas.Items(0)->Descricao(), "falha de ignição");
}

// Parameters arrive in panel index order. A parameter without a unit gets unit identifier 0 and an
// empty title.
TEST_F(CarregaCatalogoTest, ParametersArriveByPanelIndexWithTheirUnits) {
    Carrega(Normal(), 100, 1000);
    ASSERT_EQ(parametros.Count(), 2);
    const TClassParametro& rotacao = *parametros.Items(0);
    EXPECT_EQ(rotacao.GrupoID(), 5);
    EXPECT_EQ(rotacao.ID(), 1u);
    EXPECT_EQ(rotacao.Indice(), 1);
    EXPECT_EQ(rotacao.Titulo(), "rotação");
    EXPECT_EQ(rotacao.Abreviacao(), "ROT");
    EXPECT_EQ(rotacao.CategoriaStr(), "NOR");
    EXPECT_EQ(rotacao.Unidade().ID(), 1u);
    EXPECT_EQ(rotacao.Unidade().Titulo(), "RPM");
    EXPECT_FALSE(rotacao.VisualGraph());
    // The format comes from the device later.
    EXPECT_EQ(rotacao.Formato(), 0);
    EXPECT_TRUE(rotacao.Disponivel());

    const TClassParametro& bateria = *parametros.Items(1);
    EXPECT_EQ(bateria.ID(), 2u);
    EXPECT_EQ(bateria.Indice(), 2);
    EXPECT_EQ(bateria.Abreviacao(), "BAT");
    EXPECT_TRUE(bateria.CategoriaStr().isEmpty());
    EXPECT_EQ(bateria.Unidade().ID(), 0u);
    // Parameter 3 is in the graph category, so it must not appear in this list, although it does
    // reach the actuator lists.
    EXPECT_TRUE(bateria.Unidade().Titulo().isEmpty());
    // The graph category stays out of this list.
    EXPECT_EQ(parametros.GetParamByID(3), nullptr);
}

// The graph list has its own index order, so the battery comes before rotation here, the reverse
// of the panel list. Each item arrives marked for the graph and carrying its limits.
TEST_F(CarregaCatalogoTest, GraphParametersArriveWithLimitsAndMarked) {
    Carrega(Normal(), 100, 1000);
    ASSERT_EQ(parametrosVG.Count(), 2);
    const TClassParametroVG& bateria = *parametrosVG.Items(0);
    EXPECT_EQ(bateria.GrupoID(), 6);
    EXPECT_EQ(bateria.ID(), 2u);
    EXPECT_EQ(bateria.Indice(), 1);
    EXPECT_EQ(bateria.Titulo(), "tensão da bateria");
    EXPECT_EQ(bateria.CategoriaStr(), "VGC");
    EXPECT_DOUBLE_EQ(bateria.LimiteInferior(), 9.5);
    EXPECT_DOUBLE_EQ(bateria.LimiteSuperior(), 15.5);
    EXPECT_TRUE(bateria.VisualGraph());
    EXPECT_EQ(bateria.Unidade().ID(), 0u);

    const TClassParametroVG& rotacao = *parametrosVG.Items(1);
    EXPECT_EQ(rotacao.ID(), 1u);
    EXPECT_EQ(rotacao.Indice(), 2);
    EXPECT_EQ(rotacao.Unidade().Titulo(), "RPM");
    EXPECT_DOUBLE_EQ(rotacao.LimiteInferior(), 0);
    EXPECT_DOUBLE_EQ(rotacao.LimiteSuperior(), 8000);
    EXPECT_TRUE(rotacao.VisualGraph());
}

// Actuators arrive with their command texts, an empty text where the catalogue has none, and their
// own parameter lists built with the same fields as the panel ones.
TEST_F(CarregaCatalogoTest, ActuatorsArriveWithCommandsAndParameters) {
    Carrega(Normal(), 100, 1000);
    ASSERT_EQ(Titulos(atuadores), (QStringList{"eletroventilador", "bomba de combustível"}));

    // Iniciado starts false after a load, and only this actuator carries the SetUp values 1 and 3.
    const TClassAtuadorAjuste& ventilador = *atuadores.Items(0);
    EXPECT_EQ(ventilador.ID(), 2);
    EXPECT_EQ(ventilador.IniciaExecutando(), 1);
    EXPECT_EQ(ventilador.EsperaCmdSaida(), 3);
    EXPECT_EQ(ventilador.EntradaDados(), 0);
    EXPECT_EQ(ventilador.ComandoID(), 1u);
    EXPECT_EQ(ventilador.ComandoOn(), "LIGAR");
    EXPECT_EQ(ventilador.ComandoOff(), "DESLIGAR");
    EXPECT_TRUE(ventilador.ComandoAdd().isEmpty());
    EXPECT_FALSE(ventilador.Iniciado());
    ASSERT_EQ(ventilador.ListaParam().Count(), 1);
    EXPECT_EQ(ventilador.ListaParam().Items(0)->ID(), 3u);
    EXPECT_EQ(ventilador.ListaParam().Items(0)->Titulo(), "avanço");

    const TClassAtuadorAjuste& bomba = *atuadores.Items(1);
    EXPECT_EQ(bomba.ID(), 1);
    EXPECT_EQ(bomba.IniciaExecutando(), 0);
    EXPECT_EQ(bomba.ComandoID(), 2u);
    EXPECT_EQ(bomba.ComandoOn(), "ACIONAR");
    EXPECT_TRUE(bomba.ComandoOff().isEmpty());
    EXPECT_EQ(bomba.ComandoAdd(), "REPETIR");
    ASSERT_EQ(Titulos(bomba.ListaParam()), (QStringList{"rotação", "tensão da bateria"}));
    EXPECT_EQ(bomba.ListaParam().Items(0)->Indice(), 1);
    EXPECT_EQ(bomba.ListaParam().Items(0)->Unidade().Titulo(), "RPM");
    EXPECT_EQ(bomba.ListaParam().Items(1)->Indice(), 2);
    // GetParamByID on an actuator searches that actuator's own list and returns the stored object.
    EXPECT_EQ(bomba.GetParamByID(2), bomba.ListaParam().Items(1));
}

// The adjustment carries the three values the SetUp update wrote to every adjustment row.
TEST_F(CarregaCatalogoTest, AdjustmentsArriveWithDataEntryKind) {
    Carrega(Normal(), 100, 1000);
    ASSERT_EQ(ajustes.Count(), 1);
    const TClassAtuadorAjuste& borboleta = *ajustes.Items(0);
    EXPECT_EQ(borboleta.ID(), 1);
    EXPECT_EQ(borboleta.Titulo(), "adaptação da borboleta");
    EXPECT_EQ(borboleta.IniciaExecutando(), 1);
    EXPECT_EQ(borboleta.EsperaCmdSaida(), 4);
    EXPECT_EQ(borboleta.EntradaDados(), 2);
    EXPECT_EQ(borboleta.ComandoOn(), "INICIAR");
    ASSERT_EQ(borboleta.ListaParam().Count(), 1);
    EXPECT_EQ(borboleta.ListaParam().Items(0)->ID(), 1u);
    EXPECT_EQ(borboleta.ListaParam().Items(0)->Unidade().ID(), 1u);
}

// Loading a system the catalogue lacks must clear the lists filled by the first load, not leave
// them as they were.
TEST_F(CarregaCatalogoTest, UnknownSystemEmptiesEveryList) {
    Carrega(Normal(), 100, 1000);
    ASSERT_FALSE(falhas.IsEmpty());
    ASSERT_FALSE(atuadores.IsEmpty());

    Carrega(Normal(), 100, 9999);
    EXPECT_TRUE(falhas.IsEmpty());
    EXPECT_TRUE(parametros.IsEmpty());
    EXPECT_TRUE(parametrosVG.IsEmpty());
    EXPECT_TRUE(atuadores.IsEmpty());
    EXPECT_TRUE(ajustes.IsEmpty());
}

// Model 110 under the test options has faults only. The lists filled by the earlier load become
// empty, while the fault list gets the two new rows.
TEST_F(CarregaCatalogoTest, SystemWithOnlyFaultsLeavesTheOtherListsEmpty) {
    Carrega(Normal(), 100, 1000);
    Carrega(Teste(false), 110, 1000);
    ASSERT_EQ(falhas.Count(), 2);
    EXPECT_EQ(falhas.Items(0)->FalhaPC(), "P0130");
    EXPECT_TRUE(parametros.IsEmpty());
    EXPECT_TRUE(parametrosVG.IsEmpty());
    EXPECT_TRUE(atuadores.IsEmpty());
    EXPECT_TRUE(ajustes.IsEmpty());
}

// With the table dropped, the actuator load throws Falha, and afterwards the list must be empty
// instead of still holding the actuators from the first load.
TEST_F(CarregaCatalogoTest, FailingStatementRaisesAndLeavesNoStaleContent) {
    Carrega(Normal(), 100, 1000);
    Executa("DROP TABLE PARAMETRO_POR_ATUADOR");
    EXPECT_THROW(CarregaAtuadores(dm, Normal(), 8, atuadores), Falha);
    EXPECT_TRUE(atuadores.IsEmpty());
}

} // namespace
