/*
 * Runs the catalogue selection queries on the CatalogoTeste sample data and reads result columns
 * back through Coluna. It covers makes filtered by vehicle-class icon and mode, text search,
 * groups, models, categories and systems, and searches by model and by system. One test checks the
 * narrowed systems list against a reference query built from FiltroPublicado, for every model and
 * mode.
 */
#include "catalogo_teste.h"
#include "database/catalogo_selecao.h"

using namespace travenix;

namespace {

class CatalogoSelecaoTest : public teste::CatalogoTeste {};

TEST_F(CatalogoSelecaoTest, MakesFollowPublicationClassAndMode) {
    struct Caso {
        TOpcoesCatalogo opcoes;
        QStringList montadoras;
    };
    // Each case pairs catalogue options with the make names expected, in the order listed.
    const Caso casos[] = {
        {Normal("icon_auto"), {"FIAT", "M&M"}},
        {Normal("icon_diesel"), {"VOLVO (PESADOS)"}},
        {Normal(), {"FIAT", "M&M", "VOLVO (PESADOS)"}},
        // test mode without the switch ignores publication; make 45 never shows
        {Teste(false, "icon_auto"), {"FIAT", "FORD", "M&M"}},
        // with the switch, systems of status 0 and 6 are left out
        {Teste(true, "icon_diesel"), {}},
        {Teste(true, "icon_auto"), {"FIAT", "FORD", "M&M"}},
    };
    for (const Caso& caso : casos) {
        // An empty search text applies no narrowing.
        const auto query = ListaMontadoras(dm, caso.opcoes, "");
        EXPECT_EQ(Coluna(*query, "NOME_MONTADORA_PT"), caso.montadoras)
            << caso.opcoes.IconeCategoria.toStdString() << " teste=" << caso.opcoes.ModoTeste;
    }
}

TEST_F(CatalogoSelecaoTest, SearchTextNarrowsAndQuotesStayInside) {
    EXPECT_EQ(Coluna(*ListaMontadoras(dm, Normal("icon_auto"), "IA"), "ID_MONTADORA"),
              QStringList{"1"});
    // A text built to close the SQL quote must match nothing rather than widen the result.
    EXPECT_TRUE(ListaMontadoras(dm, Normal(), "' OR '1'='1")->IsEmpty());
    EXPECT_EQ(Coluna(*ListaGruposModelos(dm, Normal(), 1, "AL"), "NOME_GRUPO_MODELO_PT"),
              QStringList{"PALIO"});
}

// Texts with accents are compared as QString: in Qt 6.4 a QString compared with a UTF-8
// "const char*" can report a difference where there is none.
TEST_F(CatalogoSelecaoTest, GroupsModelsCategoriesAndSystems) {
    EXPECT_EQ(Coluna(*ListaGruposModelos(dm, Normal(), 1, ""), "NOME_GRUPO_MODELO_PT"),
              (QStringList{"PALIO", "UNO"}));
    EXPECT_EQ(Coluna(*ListaModelos(dm, Normal(), 10, ""), "NOME_MODELO_PT"),
              QStringList{"1.0 FIRE"});
    // Normal mode lists only the published model of group 10; test mode adds the unpublished one.
    EXPECT_EQ(Coluna(*ListaModelos(dm, Teste(false), 10, ""), "NOME_MODELO_PT"),
              (QStringList{"1.0 FIRE", "1.6 16V"}));
    EXPECT_EQ(Coluna(*ListaCategorias(dm, Normal(), 100, ""), "ID_SIGLA"),
              (QStringList{"AS", "IJ"}));
    // The text narrows categories by name, leaving one code; test mode adds a third category.
    EXPECT_EQ(Coluna(*ListaCategorias(dm, Normal(), 100, "INJ"), "ID_SIGLA"), QStringList{"IJ"});
    EXPECT_EQ(Coluna(*ListaCategorias(dm, Teste(false), 100, ""), "ID_SIGLA"),
              (QStringList{"AS", "IJ", "TA"}));

    // Systems of model 100 in the IJ category; the years come back as text.
    const auto sistemas = ListaSistemas(dm, Normal(), 100, "IJ", "");
    ASSERT_EQ(sistemas->RecordCount(), 1);
    EXPECT_EQ(sistemas->FieldByName("ID_SISTEMA").AsInteger(), 1000);
    EXPECT_EQ(sistemas->FieldByName("NOME_SISTEMA").AsString(),
              QString("INJEÇÃO ELETRÔNICA IAW 4AF"));
    EXPECT_EQ(sistemas->FieldByName("NOME_SIGLA").AsString(), QString("INJEÇÃO ELETRÔNICA"));
    EXPECT_EQ(sistemas->FieldByName("ANO_DE").AsString(), "2000");
    EXPECT_EQ(sistemas->FieldByName("ANO_ATE").AsString(), "2005");
    EXPECT_TRUE(ListaSistemas(dm, Normal(), 100, "IJ", "ABS")->IsEmpty());
    // A quote inside the category code must not break out of the statement.
    EXPECT_TRUE(ListaSistemas(dm, Normal(), 100, "IJ' OR 'x'='x", "")->IsEmpty());

    // Lists every system of the model regardless of category.
    EXPECT_EQ(Coluna(*ListaTodosSistemas(dm, Normal(), 100), "NOME_SISTEMA"),
              (QStringList{"ABS BOSCH", "INJEÇÃO ELETRÔNICA IAW 4AF"}));
}

// The systems lists narrow the published filter to the model's own systems for speed; for
// every model, published or not, they must list what the plain filter lists.
TEST_F(CatalogoSelecaoTest, NarrowedPublishedFilterListsWhatThePlainFilterLists) {
    for (const TOpcoesCatalogo& opcoes : {Normal(), Teste(false), Teste(true)}) {
        // The model ids include ones with no systems, such as 999, so empty results are compared
        // too.
        for (const qint64 modelo : {100, 101, 110, 200, 300, 4500, 400, 999}) {
            // The reference applies the unnarrowed published filter to S.ID_SISTEMA, joined
            // through the model-system association.
            const QString referencia =
                QStringLiteral("SELECT DISTINCT S.ID_SISTEMA FROM ASSOCIACAO_MODELO_SISTEMA A, "
                               "SISTEMAS S WHERE S.ID_SISTEMA IN ") +
                FiltroPublicado(opcoes, QStringLiteral("S.ID_SISTEMA")) +
                QStringLiteral(" AND A.ID_MODELO = %1 AND S.ID_SISTEMA = A.ID_SISTEMA").arg(modelo);
            QStringList esperados = Coluna(*dm.Search(referencia), "ID_SISTEMA");
            QStringList listados = Coluna(*ListaTodosSistemas(dm, opcoes, modelo), "ID_SISTEMA");
            // Both lists are sorted because neither statement fixes an order. Duplicates are
            // dropped from the listing because the reference uses DISTINCT.
            esperados.sort();
            listados.sort();
            listados.removeDuplicates();
            EXPECT_EQ(listados, esperados) << "model " << modelo;
        }
    }
}

TEST_F(CatalogoSelecaoTest, SearchAcrossListsByModel) {
    // A lowercase two-word search matches one composed group and model name and returns its model
    // and make ids.
    const auto query = BuscaPorModelo(dm, Normal(), "palio 1.0");
    ASSERT_EQ(query->RecordCount(), 1);
    EXPECT_EQ(query->FieldByName("NOME_COMPOSTO").AsString(), "PALIO 1.0 FIRE");
    EXPECT_EQ(query->FieldByName("ID_MODELO").AsInteger(), 100);
    EXPECT_EQ(query->FieldByName("ID_MONTADORA").AsInteger(), 1);
    EXPECT_EQ(Coluna(*BuscaPorModelo(dm, Normal("icon_diesel"), "f"), "ID_MODELO"),
              QStringList{"200"});
    // A model that only test mode sees is not found in normal mode.
    EXPECT_TRUE(BuscaPorModelo(dm, Normal(), "1.6 16v")->IsEmpty()); // unpublished model
}

TEST_F(CatalogoSelecaoTest, SearchAcrossListsBySystemFollowsThePosition) {
    // Each position gives the list being shown plus the make, group and model already chosen, and
    // the results narrow to that position. The last chosen model has no matching system.
    const std::pair<TPosicaoBusca, QStringList> casos[] = {
        {{TListaBusca::Montadoras, "", "", ""}, {"100", "200"}},
        {{TListaBusca::Grupos, "FIAT", "", ""}, {"100"}},
        {{TListaBusca::Modelos, "FIAT", "PALIO", ""}, {"100"}},
        {{TListaBusca::Categorias, "FIAT", "UNO", "MILLE"}, {}},
    };
    for (const auto& [posicao, modelos] : casos) {
        const auto query = BuscaPorSistema(dm, Normal(), "abs", posicao);
        EXPECT_EQ(Coluna(*query, "ID_MODELO"), modelos) << static_cast<int>(posicao.Lista);
    }
    // The filter is on the system: a published system is found under every model that has it,
    // within the chosen vehicle class.
    EXPECT_EQ(Coluna(*BuscaPorSistema(dm, Normal("icon_diesel"), "abs", {}), "ID_MODELO"),
              QStringList{"200"});
    // Search words match anywhere in the composed text: make, group, model, category name and
    // system name joined by spaces. Because the system name repeats the category name, it appears
    // twice.
    const auto query = BuscaPorSistema(dm, Normal("icon_auto"), "fiat iaw", {});
    EXPECT_EQ(Coluna(*query, "NOME_COMPOSTO"),
              (QStringList{"FIAT PALIO 1.0 FIRE INJEÇÃO ELETRÔNICA INJEÇÃO ELETRÔNICA IAW 4AF",
                           "FIAT PALIO 1.6 16V INJEÇÃO ELETRÔNICA INJEÇÃO ELETRÔNICA IAW 4AF",
                           "FIAT UNO MILLE INJEÇÃO ELETRÔNICA INJEÇÃO ELETRÔNICA IAW 4AF"}));
}

// The composed rows are kept between searches: a catalogue change must still show at once.
TEST_F(CatalogoSelecaoTest, SearchBySystemSeesTheCatalogueAsItIsNow) {
    EXPECT_EQ(Coluna(*BuscaPorSistema(dm, Normal(), "bosch", {}), "ID_MODELO"),
              (QStringList{"100", "200"}));
    Executa("UPDATE SISTEMAS SET NOME_SISTEMA_PT = 'ABS TEVES' WHERE ID_SISTEMA = 1001");
    // After the rename, the old word must find nothing and the new word both models, so stale
    // composed rows must not be reused.
    EXPECT_TRUE(BuscaPorSistema(dm, Normal(), "bosch", {})->IsEmpty());
    EXPECT_EQ(Coluna(*BuscaPorSistema(dm, Normal(), "teves", {}), "ID_MODELO"),
              (QStringList{"100", "200"}));
}

} // namespace
