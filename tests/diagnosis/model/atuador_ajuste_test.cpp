/*
 * Tests the actuator and adjustment test model. A TClassAtuadorAjuste owns a parameter list
 * searched by id. TListaParametrosVG reports whether any item is selected and clears graph flags.
 * TListaAtuadoresAjustes owns the tests and checks its indexes.
 */
#include "diagnosis/model/atuador_ajuste.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

// Deduces the item type from what Items returns, so one helper serves both kinds of list; items
// are unselected by default and get format 0x12.
template <class Lista> auto* AdicionaParametro(Lista& lista, quint32 id, bool selecionado = false) {
    using Item = std::remove_pointer_t<decltype(lista.Items(0))>;
    auto param = std::make_unique<Item>();
    param->SetID(id);
    param->SetSelecionado(selecionado);
    param->SetFormato(0x12);
    return lista.Add(std::move(param));
}

TEST(AtuadorAjusteTest, NewTestHasNoIdentityAndNoParameters) {
    const TClassAtuadorAjuste teste;
    // A new test has id -1 and no parameters, and a search for any id yields nullptr.
    EXPECT_EQ(teste.ID(), -1);
    EXPECT_FALSE(teste.Iniciado());
    EXPECT_FALSE(teste.TemParam());
    EXPECT_EQ(teste.GetParamByID(0), nullptr);
}

TEST(AtuadorAjusteTest, FindsItsParametersById) {
    TClassAtuadorAjuste teste;
    TClassParametro* primeiro = AdicionaParametro(teste.ListaParam(), 10);
    AdicionaParametro(teste.ListaParam(), 11);
    // Id 10 is added twice, and the search returns the one added first.
    AdicionaParametro(teste.ListaParam(), 10);
    EXPECT_TRUE(teste.TemParam());
    EXPECT_EQ(teste.GetParamByID(10), primeiro);
    ASSERT_NE(teste.GetParamByID(11), nullptr);
    EXPECT_EQ(teste.GetParamByID(11)->ID(), 11u);
    EXPECT_EQ(teste.GetParamByID(12), nullptr);
}

TEST(ListaParametrosTest, SelectionAndGraphFlagsOverTheList) {
    TListaParametrosVG lista;
    EXPECT_FALSE(lista.TemParamSelecionado());
    AdicionaParametro(lista, 1);
    TClassParametroVG* segundo = AdicionaParametro(lista, 2);
    EXPECT_FALSE(lista.TemParamSelecionado());
    segundo->SetSelecionado(true);
    EXPECT_TRUE(lista.TemParamSelecionado());

    for (const auto& param : lista)
        param->SetGraficoSelecionado(true);
    EXPECT_TRUE(lista.Items(0)->GraficoSelecionado());
    // SetGraficoUnchecked clears the graph flag on every item of the list.
    lista.SetGraficoUnchecked();
    for (const auto& param : lista)
        EXPECT_FALSE(param->GraficoSelecionado()) << param->ID();
    EXPECT_EQ(lista.GetParamByID(2), segundo);
}

TEST(ListaAtuadoresAjustesTest, OwnsTestsAndTheirParameters) {
    TListaAtuadoresAjustes lista;
    auto teste = std::make_unique<TClassAtuadorAjuste>();
    teste->SetID(5);
    AdicionaParametro(teste->ListaParam(), 1);
    lista.Add(std::move(teste));
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.Items(0)->ID(), 5);
    EXPECT_TRUE(lista.Items(0)->TemParam());
    // Items checks its index and throws std::out_of_range past the end.
    EXPECT_THROW(lista.Items(1), std::out_of_range);
}

} // namespace
