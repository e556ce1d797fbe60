/*
 * Checks the selection lists against the selection catalogue plus the "M&M" make. The tests cover
 * what each list shows for the current selection and how search text narrows a list. They also
 * check which fields Aplica copies from a clicked row, and how cross-list searches by model or
 * system carry a whole vehicle. Lista always reads the fixture's selecao, so each test sets the
 * parent choices first.
 */
#include "catalogo_selecao_teste.h"
#include "database/banco_programa.h"
#include "database/catalogo_nomes.h"
#include "selection/busca_entre_listas.h"
#include "selection/listas_selecao.h"
#include "selection/opcoes_catalogo.h"
#include "support/qt_gtest.h"

using namespace travenix;

namespace {

// Keeps the display texts in list order.
QStringList Textos(const std::vector<TItemLista>& itens) {
    QStringList textos;
    for (const TItemLista& item : itens)
        textos << item.Texto;
    return textos;
}

class ListasSelecaoTest : public ::testing::Test {
protected:
    std::vector<TItemLista> Lista(TTipoLista tipo, const QString& busca = {}) {
        return CarregaLista(tipo, *DmTravenix(), Opcoes(), selecao, busca).Itens;
    }
    TOpcoesCatalogo Opcoes() const { return OpcoesCatalogo(Contexto(), false, "icon_auto"); }

    // Base rows plus the "M&M" make, model X1 on system 1003.
    teste::AmbienteSelecao ambiente{QByteArray(teste::SqlCatalogoSelecao) +
                                    teste::SqlMontadoraComE};
    TSelecaoAtual selecao;
};

TEST_F(ListasSelecaoTest, EachListShowsItsRowsInOrderWithTheirTagsAndPictures) {
    // The selection is filled down to model 100 and category IJ so that every list type has a
    // parent to filter by.
    selecao.MontadoraID = 1;
    selecao.MontadoraDesc = "FIAT";
    selecao.GrupoID = 10;
    selecao.GrupoDesc = "PALIO";
    selecao.ModeloID = 100;
    selecao.ModeloDesc = "1.0 FIRE";
    selecao.SiglaID = "IJ";
    struct Caso {
        TTipoLista Tipo;
        QStringList Textos;
        QVariant PrimeiraTag;
        QString PrimeiraImagem;
    };
    const Caso casos[] = {
        {TTipoLista::Montadoras, {"FIAT", "FORD", "M&M", "VOLKSWAGEN"}, 1, ""},
        {TTipoLista::Grupos, {"PALIO", "UNO"}, 10, ""},
        {TTipoLista::Modelos, {"1.0 FIRE", "1.6 16V"}, 100, ""},
        {TTipoLista::Categorias,
         {"FREIOS ABS", "INJEÇÃO ELETRÔNICA", "TRANSMISSÃO AUTOMÁTICA"},
         "AS",
         IconeCategoria("AS")},
        {TTipoLista::Sistemas,
         {"FIAT\nPALIO 1.0 FIRE\nINJEÇÃO ELETRÔNICA\nIAW 4AF (2000 > 2005)"},
         1000,
         "icon_diag"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(StatusLista(c.Tipo).toStdString());
        const auto itens = Lista(c.Tipo);
        EXPECT_EQ(Textos(itens), c.Textos);
        ASSERT_FALSE(itens.empty());
        EXPECT_EQ(itens[0].Tag, c.PrimeiraTag);
        EXPECT_EQ(itens[0].Imagem, c.PrimeiraImagem);
        // No list row starts a search on its own.
        EXPECT_FALSE(itens[0].BuscaAutomatica);
    }
}

TEST_F(ListasSelecaoTest, SearchTextNarrowsTheList) {
    // "F" keeps FIAT and FORD only; text matching no row gives an empty list.
    EXPECT_EQ(Textos(Lista(TTipoLista::Montadoras, "F")), (QStringList{"FIAT", "FORD"}));
    EXPECT_TRUE(Lista(TTipoLista::Montadoras, "ZZZ").empty());
}

TEST_F(ListasSelecaoTest, AClickWritesOnlyTheRowsOwnPartsIntoTheSelection) {
    selecao.MontadoraDesc = "FIAT";
    selecao.GrupoDesc = "PALIO";
    selecao.ModeloID = 100;
    selecao.ModeloDesc = "1.0 FIRE";
    // Category TA on model 100 leaves one system, AISIN (from 2010, no end year "--"), shown as
    // "AISIN (2010 >)".
    selecao.SiglaID = "TA";
    selecao.SiglaDesc = "TRANSMISSÃO AUTOMÁTICA";
    const TItemLista sistema = Lista(TTipoLista::Sistemas).at(0);
    TSelecaoAtual escolhida = selecao;
    escolhida.Aplica(sistema.Linha);
    EXPECT_EQ(escolhida.SistemaID, 1002);
    EXPECT_EQ(escolhida.SistemaSimplesDesc, "AISIN");
    EXPECT_EQ(escolhida.SistemaDesc, "AISIN (2010 >)");
    EXPECT_EQ(escolhida.De, "2010");
    EXPECT_EQ(escolhida.Ate, "--");
    // The systems list shows the chosen vehicle but does not choose it again.
    EXPECT_EQ(escolhida.SiglaDesc, QString("TRANSMISSÃO AUTOMÁTICA"));
    // The copy started with MontadoraID 0 and the systems row left it as it was.
    EXPECT_EQ(escolhida.MontadoraID, 0);

    // Make 2 has only the group GOL. Applying it onto an empty selection fills the group but
    // leaves the make description empty.
    selecao.MontadoraID = 2;
    const TItemLista grupo = Lista(TTipoLista::Grupos).at(0);
    escolhida = TSelecaoAtual{};
    escolhida.Aplica(grupo.Linha);
    EXPECT_EQ(escolhida.GrupoID, 20);
    EXPECT_EQ(escolhida.GrupoDesc, "GOL");
    EXPECT_EQ(escolhida.MontadoraDesc, "");
}

TEST_F(ListasSelecaoTest, SearchResultsCarryTheWholeVehicle) {
    // Searching "MILLE" returns the group and model text "UNO MILLE". Its row fills make, group
    // and model but leaves the system at 0.
    const auto modelos = BuscaModelos(*DmTravenix(), Opcoes(), "MILLE");
    ASSERT_EQ(Textos(modelos), QStringList{"UNO MILLE"});
    TSelecaoAtual escolhida;
    escolhida.Aplica(modelos[0].Linha);
    EXPECT_EQ(escolhida.MontadoraID, 1);
    EXPECT_EQ(escolhida.MontadoraDesc, "FIAT");
    EXPECT_EQ(escolhida.GrupoID, 11);
    EXPECT_EQ(escolhida.ModeloID, 110);
    EXPECT_EQ(escolhida.SistemaID, 0);

    // A default position searches every make.
    const auto sistemas = BuscaSistemas(*DmTravenix(), Opcoes(), "AISIN", TPosicaoBusca{});
    ASSERT_EQ(Textos(sistemas),
              QStringList{"FIAT\nPALIO 1.0 FIRE\nTRANSMISSÃO AUTOMÁTICA\nAISIN (2010 >)"});
    escolhida = TSelecaoAtual{};
    escolhida.Aplica(sistemas[0].Linha);
    EXPECT_EQ(escolhida.ModeloID, 100);
    EXPECT_EQ(escolhida.SiglaID, "TA");
    EXPECT_EQ(escolhida.SiglaDesc, QString("TRANSMISSÃO AUTOMÁTICA"));
    EXPECT_EQ(escolhida.SistemaID, 1002);
}

TEST_F(ListasSelecaoTest, AMakeWithAnAmpersandIsShownAndSearchedAsItIsNamed) {
    const auto montadoras = Lista(TTipoLista::Montadoras);
    const auto mm = std::find_if(montadoras.begin(), montadoras.end(),
                                 [](const TItemLista& item) { return item.Tag == 5; });
    ASSERT_NE(mm, montadoras.end());
    EXPECT_EQ(mm->Texto, "M&M");
    selecao.Aplica(mm->Linha);
    EXPECT_EQ(selecao.MontadoraDesc, "M&M");
    EXPECT_EQ(selecao.Breadcrumb(false, false, false), "M&M");

    // From the groups of that make, a system search stays within the make.
    TPosicaoBusca posicao;
    posicao.Lista = TListaBusca::Grupos;
    posicao.Montadora = selecao.MontadoraDesc;
    // System 1003 (MARELLI 6F) is also used by FIAT 1.6 16V and VW G5. A single result, on model
    // 500, shows the search kept to the make named in posicao.
    const auto sistemas = BuscaSistemas(*DmTravenix(), Opcoes(), "MARELLI", posicao);
    ASSERT_EQ(sistemas.size(), 1u);
    EXPECT_EQ(sistemas[0].Linha.MontadoraDesc, "M&M");
    EXPECT_EQ(sistemas[0].Linha.ModeloID, 500);
}

} // namespace
