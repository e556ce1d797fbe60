/*
 * Checks the parameter grid against a diagnosis kept in a temporary folder. Each test fills the
 * diagnosis's lists through the shared helpers, then builds the grid at a given size, shows it and
 * reads back the tiles' labels, sizes, colours and pages. Paging, graph choice and switching
 * between the two lists are driven through the grid's own calls or real mouse clicks.
 */
#include "diagnosis/display/parametros_teste.h"
#include "ui/params/barra_progresso.h"
#include "ui/params/grid_parametros.h"
#include "ui/params/obj_parametro_cvg.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::AddParametro;
using teste::AddParametroVG;
using teste::ValorNumero;
using teste::ValorTexto;

// Compares against the colour's #AARRGGBB name, so it only matches a style sheet that writes the
// colour in that form.
bool TemCor(const QWidget* w, std::uint32_t cor) {
    return w->styleSheet().contains(QColor::fromRgba(cor).name(QColor::HexArgb));
}

class GridParametros : public ::testing::Test {
protected:
    // Showing the grid and running pending events lets it lay out and build its tiles before a
    // test reads them.
    std::unique_ptr<TClassGridParametros> Cria(float largura, float altura) {
        auto grid = std::make_unique<TClassGridParametros>(nullptr, Diag, largura, altura);
        grid->resize(static_cast<int>(largura), static_cast<int>(altura));
        grid->show();
        QApplication::processEvents();
        return grid;
    }
    // Tiles are looked up by their label's object name; a missing child would give a null pointer
    // here.
    static QString Texto(const TClassObjParametroBase* obj, const char* nome) {
        return obj->findChild<QLabel*>(QString::fromLatin1(nome))->text();
    }

    // The C locale keeps number formatting fixed, so the expected texts hold on any machine.
    TLocaleFixo Local{QLocale::c()};
    QTemporaryDir Pasta;
    // Declared after Pasta because members start in declaration order and Diag takes the folder's
    // path.
    TClassDiagTarvik Diag{Pasta.path() + u'/'};
};

TEST_F(GridParametros, TilesShowTitleUnitAndValueOfEachFormat) {
    TListaParametros& l = Diag.ParametrosSVG();
    TClassParametro* rpm = AddParametro(l, 1, QStringLiteral("Rotação"), 0x82);
    rpm->AddUnidade(1, QStringLiteral("rpm"));
    ValorNumero(*rpm, 850);
    ValorNumero(*rpm, 790);
    TClassParametro* vin = AddParametro(l, 2, QStringLiteral("Chassi"), 0x6F);
    ValorTexto(*vin, "9BWZZZ377VT004251");
    TClassParametro* tempo = AddParametro(l, 3, QStringLiteral("Tempo ligado"), 0x91);
    ValorNumero(*tempo, 3725);
    AddParametro(l, 4, QStringLiteral("Sem valor"), 0x12);
    // Added with false, so the grid leaves it out: five parameters but four tiles.
    AddParametro(l, 5, QStringLiteral("Fora da lista"), 0x12, false);

    auto grid = Cria(700, 500);
    const auto& objs = grid->ListaObjParam();
    ASSERT_EQ(objs.size(), 4u);
    EXPECT_EQ(grid->IDsPagina(), (TArrayInteiro{1, 2, 3, 4}));
    EXPECT_EQ(Texto(objs[0], "lblTitulo"), QStringLiteral("Rotação (rpm)"));
    // The last reading, 790, is shown; the extremes come from both readings, 790 and 850.
    EXPECT_EQ(Texto(objs[0], "lblValor"), QStringLiteral("790"));
    EXPECT_EQ(Texto(objs[0], "lblValoresLidosMin"), QStringLiteral("Mín: 790"));
    EXPECT_EQ(Texto(objs[0], "lblValoresLidosMax"), QStringLiteral("Máx: 850"));
    EXPECT_TRUE(objs[0]->ValoresLidosVisiveis());
    EXPECT_EQ(Texto(objs[1], "lblTitulo"), QStringLiteral("Chassi"));
    EXPECT_EQ(Texto(objs[1], "lblValor"), QStringLiteral("9BWZZZ377VT004251"));
    EXPECT_FALSE(objs[1]->ValoresLidosVisiveis());
    // Format 0x91 shows 3725 seconds as hours, minutes and seconds: 3600 + 2·60 + 5 gives 1:02:05.
    EXPECT_EQ(Texto(objs[2], "lblValor"), QStringLiteral("1:02:05"));
    // Nothing received yet: an empty value, no extremes.
    EXPECT_EQ(Texto(objs[3], "lblValor"), QString());
    EXPECT_FALSE(objs[3]->ValoresLidosVisiveis());
    // 700 by 500 gives tiles a quarter of each side: 175 by 125.
    EXPECT_EQ(objs[0]->width(), 175);
    EXPECT_EQ(objs[0]->height(), 125);
}

TEST_F(GridParametros, OnlyMovedValuesTouchTheirLabels) {
    TClassParametro* p = AddParametro(Diag.ParametrosSVG(), 1, QStringLiteral("RPM"), 0x82);
    ValorNumero(*p, 800);
    auto grid = Cria(700, 500);
    QLabel* valor = grid->ListaObjParam()[0]->LblValor();
    ASSERT_EQ(valor->text(), QStringLiteral("800"));

    // A mark on the label survives a refresh with the same raw value...
    valor->setText(QStringLiteral("marca"));
    ValorNumero(*p, 800);
    // Same raw value as before, so the grid leaves the hand-set text in place.
    grid->AtualizaValores();
    EXPECT_EQ(valor->text(), QStringLiteral("marca"));
    // ...and not one with a new value.
    ValorNumero(*p, 820);
    grid->AtualizaValores();
    EXPECT_EQ(valor->text(), QStringLiteral("820"));
}

TEST_F(GridParametros, ALongValueShrinksToFitItsBox) {
    TClassParametro* bits = AddParametro(Diag.ParametrosSVG(), 1, QStringLiteral("Bits"), 0x93);
    bits->SetValue(QStringLiteral("80 00 00 01"));
    TClassParametro* curto = AddParametro(Diag.ParametrosSVG(), 2, QStringLiteral("RPM"), 0x82);
    ValorNumero(*curto, 800);
    auto grid = Cria(700, 500);
    QLabel* longo = grid->ListaObjParam()[0]->LblValor();
    // The 0x93 value is rendered as a 36-character text, far wider than the tile at the default
    // size.
    ASSERT_EQ(longo->text().size(), 36);
    EXPECT_LT(longo->font().pixelSize(), 24);
    EXPECT_LE(QFontMetrics(longo->font()).horizontalAdvance(longo->text()), longo->width());
    // A short value keeps the full 24-pixel font; only the long one shrinks.
    EXPECT_EQ(grid->ListaObjParam()[1]->LblValor()->font().pixelSize(), 24);
}

// Lower and upper limit, the value read, the expected bar percentage and whether the alarm colour
// is expected.
struct CasoLimite {
    double Lo, Hi;
    float Valor;
    int Percentual;
    bool Alarme;
};

class GridLimites : public GridParametros, public ::testing::WithParamInterface<CasoLimite> {};

TEST_P(GridLimites, BarAndColoursFollowTheValue) {
    const CasoLimite& c = GetParam();
    TClassParametroVG* p =
        AddParametroVG(Diag.ParametrosCVG(), 7, QStringLiteral("Temp"), 0x11, c.Lo, c.Hi);
    ValorNumero(*p, c.Valor);
    auto grid = Cria(700, 500);
    ASSERT_EQ(grid->ListaObjParam().size(), 1u);
    auto* obj = static_cast<TClassObjParametroCVG*>(grid->ListaObjParam()[0]);
    EXPECT_EQ(obj->LblLimMin()->text(), p->LimInfFormatado());
    EXPECT_EQ(obj->LblLimMax()->text(), p->LimSupFormatado());
    TBarraProgresso* barra = obj->Barra();
    EXPECT_EQ(barra->Percentual(), c.Percentual);
    // The filled part is the bar's width times the percentage, with integer division.
    EXPECT_EQ(barra->Valor()->width(), barra->width() * c.Percentual / 100);
    const std::uint32_t corValor = c.Alarme ? Tema::CorAlarme : Tema::CorTextoEscuro;
    const std::uint32_t corBarra = c.Alarme ? Tema::CorAlarme : Tema::CorBarraParametro;
    EXPECT_TRUE(TemCor(obj->LblValor(), corValor));
    EXPECT_EQ(barra->Valor()->Cor1(), QColor::fromRgba(corBarra));
}

// At the lower limit 0%, halfway 50%, above the upper limit held at 100% with alarm, below the
// lower limit 0% with alarm, and equal limits 0% without alarm.
INSTANTIATE_TEST_SUITE_P(Valores, GridLimites,
                         ::testing::Values(CasoLimite{10, 20, 10, 0, false},
                                           CasoLimite{10, 20, 15, 50, false},
                                           CasoLimite{10, 20, 20.5f, 100, true},
                                           CasoLimite{10, 20, 2, 0, true},
                                           CasoLimite{5, 5, 5, 0, false}));

TEST_F(GridParametros, ClickChoosesForTheGraphAndPagingRebuildsTiles) {
    // Parameter 2 gets the text format 0x6F; the others are numeric.
    for (quint32 id = 1; id <= 13; ++id)
        AddParametro(Diag.ParametrosSVG(), id, QStringLiteral("P%1").arg(id),
                     id == 2 ? 0x6F : 0x12);
    QStringList mensagens;
    auto grid = Cria(700, 400);
    grid->SetEventShowMessage([&](const QString& chave) { mensagens << chave; });
    // At 700 by 400 the thirteen tiles need two pages.
    ASSERT_EQ(grid->TabCount(), 2);
    auto fundo = [&](int i) {
        return grid->ListaObjParam()[static_cast<std::size_t>(i)]->findChild<TRetangulo*>(
            QStringLiteral("retFundo"));
    };

    QTest::mouseClick(fundo(0), Qt::LeftButton);
    EXPECT_TRUE(Diag.ParametrosSVG().Items(0)->GraficoSelecionado());
    EXPECT_EQ(fundo(0)->Cor1(), QColor::fromRgba(Tema::CorParametroGrafico));
    QTest::mouseClick(fundo(1), Qt::LeftButton);
    // A text parameter cannot be chosen for the graph: the grid reports the message key and keeps
    // the tile's normal colour.
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("SelecioneSomenteNumericos")});
    EXPECT_EQ(fundo(1)->Cor1(), QColor::fromRgba(Tema::CorFundoParametro));

    // Going back from the first page lands on the last, which holds only parameter 13.
    grid->Prior();
    EXPECT_EQ(grid->TabIndex(), 1);
    EXPECT_EQ(grid->IDsPagina(), (TArrayInteiro{13}));
    ASSERT_EQ(grid->ListaObjParam().size(), 1u);
    EXPECT_EQ(grid->ListaObjParam()[0]->ParamID(), 13u);
    grid->Next();
    // Tiles are rebuilt on each page change, so the colour must come from the parameter's stored
    // choice.
    EXPECT_EQ(fundo(0)->Cor1(), QColor::fromRgba(Tema::CorParametroGrafico))
        << "a rebuilt tile shows the choice";
    // Clearing resets both the parameter's flag and the colour of the tile shown.
    grid->LimpaSelecaoGrafico();
    EXPECT_FALSE(Diag.ParametrosSVG().Items(0)->GraficoSelecionado());
    EXPECT_EQ(fundo(0)->Cor1(), QColor::fromRgba(Tema::CorFundoParametro));
}

TEST_F(GridParametros, SwitchingListsChangesTileKindAndRows) {
    AddParametro(Diag.ParametrosSVG(), 1, QStringLiteral("RPM"), 0x82);
    AddParametroVG(Diag.ParametrosCVG(), 2, QStringLiteral("Temp"), 0x12, 0, 100);
    auto grid = Cria(700, 500);
    // A fresh grid starts on the list with limits, showing its taller 166-pixel tiles.
    EXPECT_TRUE(grid->VisualGraph());
    ASSERT_EQ(grid->ListaObjParam().size(), 1u);
    EXPECT_NE(qobject_cast<TClassObjParametroCVG*>(grid->ListaObjParam()[0]), nullptr);
    EXPECT_EQ(grid->ListaObjParam()[0]->height(), 166);
    // Turning the visual mode off rebuilds the page from the list without limits, with 125-pixel
    // tiles.
    grid->SetVisualGraph(false);
    ASSERT_EQ(grid->ListaObjParam().size(), 1u);
    EXPECT_EQ(qobject_cast<TClassObjParametroCVG*>(grid->ListaObjParam()[0]), nullptr);
    EXPECT_EQ(grid->ListaObjParam()[0]->height(), 125);
}

TEST_F(GridParametros, AreaSmallerThanATileStillShowsOne) {
    AddParametroVG(Diag.ParametrosCVG(), 1, QStringLiteral("Temp"), 0x12, 0, 100);
    auto grid = Cria(90, 60);
    ASSERT_EQ(grid->ListaObjParam().size(), 1u);
    // The single tile takes the whole 90 by 60 area rather than its usual size.
    EXPECT_EQ(grid->ListaObjParam()[0]->size(), QSize(90, 60));
    // Refreshing a tile that has no value yet must still run.
    grid->AtualizaValores();
}

} // namespace
} // namespace travenix
