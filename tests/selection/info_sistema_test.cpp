/*
 * Checks the information lists for a chosen model and system. CarregaInfo is run for each
 * TTipoInfo on the selection catalogue, with titles and totals built from translated upper-case
 * keys. It also checks how TextoMensagemInfo pads one-word entries.
 */
#include "catalogo_selecao_teste.h"
#include "selection/info_sistema.h"
#include "selection/opcoes_catalogo.h"
#include "support/qt_gtest.h"

using namespace travenix;

namespace {

TEST(InfoSistemaTest, ListsOfThePairWithTitleTotalAndSearch) {
    teste::AmbienteSelecao ambiente;
    TSelecaoAtual selecao;
    selecao.ModeloID = 100;
    // Model 100 with system 1000 is the first association row of the catalogue.
    selecao.SistemaID = 1000;
    struct Caso {
        TTipoInfo Tipo;
        QStringList Linhas;
        const char* Titulo;
        const char* Total;
        bool Busca;
    };
    // Titles in upper case; units as the catalogue writes them ("mV" is not "MV").
    const Caso casos[] = {
        {TTipoInfo::Falhas,
         {"FALHA DE IGNIÇÃO", "SENSOR DE ROTAÇÃO"},
         "FalhasSistema",
         "TotalFalhas",
         true},
        {TTipoInfo::Atuadores,
         {"BOMBA DE COMBUSTÍVEL"},
         "AtuadoresSistema",
         "TotalAtuadores",
         false},
        {TTipoInfo::Ajustes, {"ADAPTAÇÃO DA BORBOLETA"}, "AjustesSistema", "TotalAjustes", false},
        {TTipoInfo::Parametros,
         {"ROTAÇÃO (RPM)", "TENSÃO DA BATERIA", "SONDA LAMBDA (mV)"},
         "ParametrosSistema",
         "TotalParametros",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Titulo);
        const TInfoSistema info =
            CarregaInfo(c.Tipo, *DmTravenix(), OpcoesCatalogo(Contexto(), false, {}), selecao);
        EXPECT_EQ(info.Linhas, c.Linhas);
        EXPECT_EQ(info.Titulo, TraduzUpper(c.Titulo));
        // The total is the title key's text plus the count; two fault lines give "… 2".
        EXPECT_EQ(info.Total, TraduzUpper(c.Total) + " " + QString::number(c.Linhas.size()));
        // Only the fault list offers a search.
        EXPECT_EQ(info.Busca, c.Busca);
    }
}

TEST(InfoSistemaTest, AnEmptyListTotalsZero) {
    teste::AmbienteSelecao ambiente;
    TSelecaoAtual selecao;
    selecao.ModeloID = 100;
    // System 1001 on model 100 is expected to list no faults, so the total ends in " 0" rather
    // than being left empty.
    selecao.SistemaID = 1001;
    const TInfoSistema info = CarregaInfo(TTipoInfo::Falhas, *DmTravenix(),
                                          OpcoesCatalogo(Contexto(), false, {}), selecao);
    EXPECT_TRUE(info.Linhas.isEmpty());
    EXPECT_EQ(info.Total, TraduzUpper("TotalFalhas") + " 0");
}

TEST(InfoSistemaTest, AOneWordEntryGetsABlankSoTheMessageShowsItAsItIs) {
    EXPECT_EQ(TextoMensagemInfo("ROTAÇÃO"), QString("ROTAÇÃO "));
    // Entries with more than one word are returned unchanged.
    EXPECT_EQ(TextoMensagemInfo("SONDA LAMBDA (mV)"), "SONDA LAMBDA (mV)");
}

} // namespace
