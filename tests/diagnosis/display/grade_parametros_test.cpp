/*
 * Tests TGradeParametros, which pages a session's selected parameters into a grid sized from the
 * given area. It chooses between the plain list and the graph list, fits a number of tiles on a
 * page, wraps Next and Prior in both directions, marks only the shown page's parameters visible,
 * and caps graph choices at four. The fixture builds a TClassDiagTarvik over a temporary folder
 * and fills both lists with helpers; Visiveis reads back the visible ids across both lists.
 */
#include "diagnosis/display/grade_parametros.h"
#include "diagnosis/display/parametros_teste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::AddParametro;
using teste::AddParametroVG;

// The grid only reads the session's lists: a controller without a device is enough.
class GradeParametros : public ::testing::Test {
protected:
    // n parameters of the plain list, ids 1..n, numeric unless listed in `textos`.
    void AddSVG(int n, std::initializer_list<quint32> textos = {}) {
        // Ids start at 1 so tests can name them directly; parameters listed as text get a
        // different format byte from the numeric ones.
        for (quint32 id = 1; id <= static_cast<quint32>(n); ++id) {
            const bool texto = std::find(textos.begin(), textos.end(), id) != textos.end();
            AddParametro(Diag.ParametrosSVG(), id, QStringLiteral("P%1").arg(id),
                         texto ? 0x6F : 0x12);
        }
    }
    void AddCVG(int n) {
        // Graph-list ids start at 101 so they never collide with the plain list; each one has
        // limits 0..10.
        for (quint32 id = 101; id < 101 + static_cast<quint32>(n); ++id)
            AddParametroVG(Diag.ParametrosCVG(), id, QStringLiteral("G%1").arg(id), 0x12, 0, 10);
    }
    // Both ends are included: Ids(1, 3) is {1, 2, 3}.
    static TArrayInteiro Ids(int de, int ate) {
        TArrayInteiro ids;
        for (int id = de; id <= ate; ++id)
            ids.append(id);
        return ids;
    }
    TArrayInteiro Visiveis() {
        TArrayInteiro ids;
        for (const auto& p : Diag.ParametrosSVG())
            if (p->Visible())
                ids.append(static_cast<int>(p->ID()));
        for (const auto& p : Diag.ParametrosCVG())
            if (p->Visible())
                ids.append(static_cast<int>(p->ID()));
        return ids;
    }

    QTemporaryDir Pasta;
    // The temporary folder lives as long as the fixture, and the session gets its path with a
    // trailing slash.
    TClassDiagTarvik Diag{Pasta.path() + u'/'};
};

TEST_F(GradeParametros, ShowsTheGraphListWhenSomeOfItIsSelected) {
    AddSVG(3);
    AddCVG(2);
    // At 700 x 500 with factor 1, the graph list is shown because part of it is selected; tiles
    // with limits allow 3 rows and plain tiles allow 4.
    TGradeParametros grade(Diag, 700, 500, 1);
    EXPECT_TRUE(grade.VisualGraph());
    EXPECT_EQ(grade.Layout().QtdLinhas, 3);
    EXPECT_EQ(grade.IDsPagina(), (TArrayInteiro{101, 102}));
    ASSERT_EQ(grade.Pagina().size(), 2u);
    EXPECT_EQ(grade.Pagina()[0].ParamVG, Diag.ParametrosCVG().Items(0));

    grade.SetVisualGraph(false);
    EXPECT_EQ(grade.Layout().QtdLinhas, 4);
    EXPECT_EQ(grade.TabCount(), 1);
    EXPECT_EQ(grade.IDsPagina(), Ids(1, 3));
    EXPECT_EQ(grade.Pagina()[0].ParamVG, nullptr);
    // Switching to the plain list leaves the graph list's items invisible, since visibility
    // follows the page on display.
    EXPECT_EQ(Visiveis(), Ids(1, 3)) << "only the page shown is decoded";
}

TEST_F(GradeParametros, PagesSkipUnselectedAndWrapBothWays) {
    AddSVG(14);
    Diag.ParametrosSVG().Items(4)->SetSelecionado(false); // 13 selected
    // 4 columns, 3 rows of plain tiles.
    TGradeParametros grade(Diag, 700, 400, 1);
    ASSERT_EQ(grade.Layout().QtdParamPorTab, 12);
    EXPECT_EQ(grade.QtdParamSelecionado(), 13);
    EXPECT_EQ(grade.TabCount(), 2);
    // Item 5 is unselected, so the first 12-tile page holds ids 1..4 and 6..13, and the second
    // page holds 14 alone.
    TArrayInteiro primeira = Ids(1, 4) + Ids(6, 13);
    EXPECT_EQ(grade.IDsPagina(), primeira);

    grade.Next();
    EXPECT_EQ(grade.TabIndex(), 1);
    EXPECT_EQ(grade.IDsPagina(), (TArrayInteiro{14}));
    EXPECT_EQ(Visiveis(), (TArrayInteiro{14}));
    // Next from the last page wraps to the first, and Prior from the first wraps to the last.
    grade.Next();
    EXPECT_EQ(grade.TabIndex(), 0);
    EXPECT_EQ(grade.IDsPagina(), primeira);
    grade.Prior();
    EXPECT_EQ(grade.TabIndex(), 1);
    EXPECT_EQ(grade.IDsPagina(), (TArrayInteiro{14}));
}

TEST_F(GradeParametros, NothingSelectedGivesNoPagesAndPagingIsHarmless) {
    AddSVG(2);
    for (const auto& p : Diag.ParametrosSVG())
        p->SetSelecionado(false);
    TGradeParametros grade(Diag, 700, 500, 1);
    // With nothing selected there are zero pages, and paging leaves the index at 0 with an empty
    // page.
    EXPECT_EQ(grade.TabCount(), 0);
    grade.Next();
    grade.Prior();
    EXPECT_EQ(grade.TabIndex(), 0);
    EXPECT_TRUE(grade.Pagina().empty());
}

TEST_F(GradeParametros, AreaTooSmallShowsOneTileAPage) {
    AddSVG(3);
    // 50 x 40 is below the minimum tile, so the layout falls back to one tile per page: three
    // parameters give three pages.
    TGradeParametros grade(Diag, 50, 40, 1);
    EXPECT_EQ(grade.TabCount(), 3);
    grade.Next();
    EXPECT_EQ(grade.IDsPagina(), (TArrayInteiro{2}));
}

TEST_F(GradeParametros, AtMostFourNumericParametersAcrossBothListsForTheGraph) {
    // Parameter 4 is text, and the two graph-list parameters already count toward the limit of
    // four.
    AddSVG(4, {4});
    AddCVG(2);
    Diag.ParametrosCVG().Items(0)->SetGraficoSelecionado(true);
    Diag.ParametrosCVG().Items(1)->SetGraficoSelecionado(true);
    TGradeParametros grade(Diag, 700, 500, 1);
    grade.SetVisualGraph(false);
    QStringList mensagens;
    int excessos = 0;
    grade.SetEventShowMessage([&](const QString& chave) { mensagens << chave; });
    grade.SetEventExcessoParam([&] { ++excessos; });
    TListaParametros& l = Diag.ParametrosSVG();

    // A text parameter cannot be graphed, so the message key is raised and its flag stays off.
    grade.AlternaGrafico(*l.Items(3));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("SelecioneSomenteNumericos")});
    EXPECT_FALSE(l.Items(3)->GraficoSelecionado());

    grade.AlternaGrafico(*l.Items(0));
    grade.AlternaGrafico(*l.Items(1));
    EXPECT_EQ(Diag.GetQtdParamGrafSelecionados(), 4);
    EXPECT_EQ(excessos, 0);
    // A fifth choice fires the excess event once and is refused.
    grade.AlternaGrafico(*l.Items(2));
    EXPECT_EQ(excessos, 1);
    EXPECT_FALSE(l.Items(2)->GraficoSelecionado());

    // Unchoosing makes room again.
    grade.AlternaGrafico(*l.Items(0));
    EXPECT_FALSE(l.Items(0)->GraficoSelecionado());
    // With three chosen after the removal, the parameter refused before now fits without another
    // excess event.
    grade.AlternaGrafico(*l.Items(2));
    EXPECT_TRUE(l.Items(2)->GraficoSelecionado());
    EXPECT_EQ(excessos, 1);
}

TEST_F(GradeParametros, ClearingTheGraphChoiceTouchesThePageOnly) {
    AddSVG(2);
    AddCVG(1);
    for (const auto& p : Diag.ParametrosSVG())
        p->SetGraficoSelecionado(true);
    Diag.ParametrosCVG().Items(0)->SetGraficoSelecionado(true);
    TGradeParametros grade(Diag, 700, 500, 1);
    grade.SetVisualGraph(false);
    // Only the plain list is on the page, so both of its graph flags are cleared while the
    // graph-list item keeps its flag, leaving one chosen.
    grade.LimpaSelecaoGrafico();
    EXPECT_EQ(Diag.GetQtdParamGrafSelecionados(), 1);
    EXPECT_TRUE(Diag.ParametrosCVG().Items(0)->GraficoSelecionado());
}

} // namespace
} // namespace travenix
