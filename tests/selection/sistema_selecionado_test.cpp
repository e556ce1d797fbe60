/*
 * Tests how a selected system is described from the test catalogue, and which option buttons its
 * association groups switch on. DescreveSistema takes the database, a selection holding only a
 * model and system ID, and the data folder. It returns connector-location and adapter data, with
 * picture paths joined to that folder. HabilitaOpcoes only reads the selection's group IDs into
 * the button flags of a TSistemaSelecionado.
 */
#include "catalogo_selecao_teste.h"
#include "selection/sistema_selecionado.h"
#include "support/qt_gtest.h"

using namespace travenix;

namespace {

// Each case names a model and system pair and what the description must hold: the location flag,
// its text or picture, the adapter names with their pictures, and the adapter titles.
TEST(SistemaSelecionadoTest, ConnectorLocationAndAdaptersOfThePair) {
    teste::AmbienteSelecao ambiente;
    const QString dados = ambiente.Dados();
    struct Caso {
        qint64 Modelo;
        qint64 Sistema;
        bool Localizacao;
        QString TextoLocal;
        QString ImagemLocal;
        QStringList Adaptadores;
        QStringList Imagens;
        QString Titulo1;
        QString Titulo2;
    };
    const QString adaptador = Traduz("Adaptador");
    // A single adapter gets the plain translated title, while two adapters get titles numbered 1
    // and 2. A location can come from text only (first case) or from a picture only (third case).
    const Caso casos[] = {
        {100,
         1000,
         true,
         "A localização do conector depende da carroceria.",
         "",
         {"OBD"},
         {dados + "adaptadores/obd.png"},
         adaptador,
         ""},
        // A pair of adapters; the second without a picture name shows the plain OBD one.
        {100,
         1001,
         false,
         "",
         "",
         {"CABO A", "CABO B"},
         {dados + "adaptadores/a.png", dados + "adaptadores/OBD.png"},
         adaptador + " 1",
         adaptador + " 2"},
        {100,
         1002,
         true,
         "",
         dados + "localizacao/LOC_GEN_A1.png",
         {"OBD"},
         {dados + "adaptadores/obd.png"},
         adaptador,
         ""},
        // No location at all hides the tab, as "--" does.
        {110, 1000, false, "", "", {"OBD"}, {dados + "adaptadores/obd.png"}, adaptador, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Sistema);
        TSelecaoAtual selecao;
        selecao.ModeloID = c.Modelo;
        selecao.SistemaID = c.Sistema;
        // Lido must be true for every pair, including the one whose location is missing.
        const TSistemaSelecionado s = DescreveSistema(*DmTravenix(), selecao, dados);
        EXPECT_TRUE(s.Lido);
        EXPECT_EQ(s.Localizacao, c.Localizacao);
        EXPECT_EQ(s.TextoLocalizacao, c.TextoLocal);
        EXPECT_EQ(s.ImagemLocalizacao, c.ImagemLocal);
        QStringList nomes, imagens;
        for (const auto& a : s.Adaptadores) {
            nomes << a.Nome;
            imagens << a.Imagem;
        }
        EXPECT_EQ(nomes, c.Adaptadores);
        EXPECT_EQ(imagens, c.Imagens);
        EXPECT_EQ(s.TituloAdaptador1, c.Titulo1);
        EXPECT_EQ(s.TituloAdaptador2, c.Titulo2);
    }
}

// A zero group ID means the option is absent. Either fault group enables the faults button, and
// parameters or graphs enable the parameters button. Adjustments and actuators each follow only
// their own group, and all zeros turn everything off.
TEST(SistemaSelecionadoTest, OptionButtonsFollowTheAssociationGroups) {
    struct Caso {
        qint64 Falhas, FalhasGen, Parametros, Graficos, Ajustes, Atuadores;
        bool BFalhas, BAtuadores, BAjustes, BParametros;
    };
    const Caso casos[] = {
        {0, 0, 0, 0, 0, 0, false, false, false, false},
        {1, 0, 0, 0, 0, 0, true, false, false, false},
        {0, 2, 0, 6, 0, 0, true, false, false, true},
        {0, 0, 5, 0, 7, 8, false, true, true, true},
    };
    // A fresh TSistemaSelecionado per case keeps flags from one case from reaching the next.
    for (const Caso& c : casos) {
        TSelecaoAtual selecao;
        selecao.IDGrupoFalhas = c.Falhas;
        selecao.IDGrupoFalhasGen = c.FalhasGen;
        selecao.IDGrupoParametros = c.Parametros;
        selecao.IDGrupoVisualGraph = c.Graficos;
        selecao.IDGrupoAjustes = c.Ajustes;
        selecao.IDGrupoAtuadores = c.Atuadores;
        TSistemaSelecionado s;
        HabilitaOpcoes(s, selecao);
        EXPECT_EQ(s.Falhas, c.BFalhas);
        EXPECT_EQ(s.Atuadores, c.BAtuadores);
        EXPECT_EQ(s.Ajustes, c.BAjustes);
        EXPECT_EQ(s.Parametros, c.BParametros);
    }
}

} // namespace
