// The parameters tab's logic on small parameter lists: the lines of each list, where the lists
// go, ticking one line or a whole list, and the start of continuous reading.
#include "params/disposicao_listas.h"
#include "params/logica_param_lista.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

using L = TListaParam;
using M = TMarcaLinha;

// The frame as text: its lines and marks by list, the switches, the dialogs.
class TVistaParamListaGravada : public TVistaParamLista {
public:
    // Filling a list also clears that list's marks, so after IniciaTela the Marcas map holds only
    // marks set since the list was last filled. The mark assertions below rely on this reset.
    void PreencheLista(TListaParam lista, const QList<TLinhaParametro>& linhas) override {
        Linhas[lista] = linhas;
        Marcas[lista].clear();
    }
    void Disposicao(const TDisposicaoListas& disposicao) override { Dispostas = disposicao; }
    // Marks are keyed by list and then by parameter id. A later mark on the same id overwrites the
    // earlier one, so the map always holds each line's latest state.
    void MarcaLinha(TListaParam lista, quint32 id, TMarcaLinha marca) override {
        Marcas[lista][id] = marca;
    }
    void SwitchTodos(TListaParam lista, bool ligado) override { Switches[lista] = ligado; }
    // Each dialog is kept as one "title key" string, such as "Atencao NenhumParamSelecionado". The
    // tests compare dialogs as text and count them by the list's size.
    void Mensagem(const QString& titulo, const QString& chave) override {
        Dialogos.append(titulo + u' ' + chave);
    }

    // QMap's operator[] inserts an empty value for a missing key. Reading Linhas or Marcas for a
    // list that was never filled therefore gives an empty container rather than failing.
    QMap<TListaParam, QList<TLinhaParametro>> Linhas;
    QMap<TListaParam, QMap<quint32, TMarcaLinha>> Marcas;
    QMap<TListaParam, bool> Switches;
    TDisposicaoListas Dispostas;
    QStringList Dialogos;
};

// Builds one parameter with the given id, title, unit and availability, then moves ownership into
// the list. The index passed to AddUnidade is 0 for an empty unit and 1 otherwise.
template <class TParametro, class TLista>
void Adiciona(TLista& lista, quint32 id, const QString& titulo, const QString& unidade = {},
              bool disponivel = true) {
    auto parametro = std::make_unique<TParametro>();
    parametro->SetID(id);
    parametro->SetTitulo(titulo);
    parametro->AddUnidade(unidade.isEmpty() ? 0 : 1, unidade);
    parametro->SetDisponivel(disponivel);
    lista.Add(std::move(parametro));
}

class LogicaParamListaTest : public ::testing::Test {
protected:
    // Graph parameters 10 (offered), 11 (not offered), 12; plain 20 (no unit), 21, 22 (not
    // offered).
    void SetUp() override {
        Adiciona<TClassParametroVG>(CVG, 10, QStringLiteral("tensão da bateria"),
                                    QStringLiteral("V"));
        Adiciona<TClassParametroVG>(CVG, 11, QStringLiteral("sonda lambda"), QStringLiteral("mV"),
                                    false);
        Adiciona<TClassParametroVG>(CVG, 12, QStringLiteral("temperatura do motor"),
                                    QStringLiteral("°C"));
        Adiciona<TClassParametro>(SVG, 20, QStringLiteral("estado do motor"));
        Adiciona<TClassParametro>(SVG, 21, QStringLiteral("rotação"), QStringLiteral("RPM"));
        Adiciona<TClassParametro>(SVG, 22, QStringLiteral("avanço"), QStringLiteral("°"), false);
        // Each continuous-reading request from the logic only increments Pedidos, so tests count
        // requests without any device.
        Logica.SetEvent_IniciaContinuo([this] { ++Pedidos; });
    }
    // Collects the ticked ids from the graph list first and then the plain list, each in list
    // order. That is why the expected result is {12, 21} even when 21 was clicked first.
    QList<quint32> Selecionados() const {
        QList<quint32> ids;
        for (const auto& p : CVG)
            if (p->Selecionado())
                ids << p->ID();
        for (const auto& p : SVG)
            if (p->Selecionado())
                ids << p->ID();
        return ids;
    }

    TListaParametrosVG CVG;
    TListaParametros SVG;
    TVistaParamListaGravada Vista;
    // Declared after both lists and the view, so those members are already constructed when Logica
    // is built from them. Members are initialised in declaration order.
    TLogicaParamLista Logica{CVG, SVG, Vista};
    int Pedidos = 0;
};

// Parameters 11 and 22 are not offered, so they are missing from the lines. A unit is appended in
// parentheses; parameter 20 has none, so its title stands alone.
TEST_F(LogicaParamListaTest, ListsTheOfferedParametersInOrderWithTheirUnits) {
    EXPECT_FALSE(Logica.ListaIniciada());
    Logica.IniciaTela();
    const QList<TLinhaParametro> cvg = {{10, QStringLiteral("tensão da bateria (V)")},
                                        {12, QStringLiteral("temperatura do motor (°C)")}};
    const QList<TLinhaParametro> svg = {{20, QStringLiteral("estado do motor")},
                                        {21, QStringLiteral("rotação (RPM)")}};
    EXPECT_EQ(Vista.Linhas[L::lpCVG], cvg);
    EXPECT_EQ(Vista.Linhas[L::lpSVG], svg);
    EXPECT_EQ(Vista.Dispostas, DisposicaoListas(true, true));
    EXPECT_EQ(Vista.Switches[L::lpCVG], false);
    EXPECT_EQ(Vista.Switches[L::lpSVG], false);
    EXPECT_TRUE(Logica.ListaIniciada());
}

TEST_F(LogicaParamListaTest, AFreshListStartsWithNothingChosen) {
    // Items(1) of the plain list is parameter 21. Its tick set here must be cleared by IniciaTela.
    SVG.Items(1)->SetSelecionado(true);
    Logica.IniciaTela();
    EXPECT_TRUE(Selecionados().isEmpty());
}

// A list with lines takes {true, 0, 0.5}. The plain list moves to {true, 0.5, 0.5} only when the
// graph list is also shown; a list without lines gets a default TPosicaoLista.
TEST(DisposicaoListasTest, ListsShowOnlyWithLinesTheGraphListOnTheLeftHalf) {
    struct Caso {
        bool TemCVG, TemSVG;
        TPosicaoLista CVG, SVG;
    };
    const TPosicaoLista oculta;
    const TPosicaoLista esquerda{true, 0, 0.5};
    const TPosicaoLista direita{true, 0.5, 0.5};
    const Caso casos[] = {{true, true, esquerda, direita},
                          {true, false, esquerda, oculta},
                          {false, true, oculta, esquerda},
                          {false, false, oculta, oculta}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.TemCVG << c.TemSVG);
        const TDisposicaoListas d = DisposicaoListas(c.TemCVG, c.TemSVG);
        EXPECT_EQ(d.CVG, c.CVG);
        EXPECT_EQ(d.SVG, c.SVG);
    }
}

TEST_F(LogicaParamListaTest, OnlyTheListsWithLinesAreLaidOut) {
    // With every plain parameter unavailable, that list gets no lines. The layout then matches
    // DisposicaoListas(true, false).
    for (const auto& p : SVG)
        p->SetDisponivel(false);
    Logica.IniciaTela();
    EXPECT_TRUE(Vista.Linhas[L::lpSVG].isEmpty());
    EXPECT_EQ(Vista.Dispostas, DisposicaoListas(true, false));
}

TEST_F(LogicaParamListaTest, AClickTogglesTheLineAndTheParameterFollows) {
    Logica.IniciaTela();
    Logica.ClicaLinha(L::lpSVG, 21);
    EXPECT_EQ(Vista.Marcas[L::lpSVG].value(21), M::mlMarcada);
    EXPECT_EQ(Selecionados(), QList<quint32>{21});
    Logica.ClicaLinha(L::lpCVG, 12);
    EXPECT_EQ(Selecionados(), (QList<quint32>{12, 21}));

    Logica.ClicaLinha(L::lpSVG, 21);
    EXPECT_EQ(Vista.Marcas[L::lpSVG].value(21), M::mlDesmarcada);
    EXPECT_EQ(Selecionados(), QList<quint32>{12});
    // A parameter is ticked on its own list only: 12 is not a plain parameter.
    Logica.ClicaLinha(L::lpSVG, 12);
    EXPECT_EQ(Selecionados(), QList<quint32>{12});
    EXPECT_FALSE(Vista.Marcas[L::lpSVG].contains(12));
}

TEST_F(LogicaParamListaTest, TodosTicksAndUnticksEveryLineOfItsListOnly) {
    Logica.IniciaTela();
    Logica.ClicaLinha(L::lpSVG, 20);
    Logica.Todos(L::lpCVG, true);
    EXPECT_EQ(Selecionados(), (QList<quint32>{10, 12, 20}))
        << "the parameter the vehicle does not offer stays out";
    EXPECT_EQ(Vista.Marcas[L::lpCVG],
              (QMap<quint32, TMarcaLinha>{{10, M::mlMarcadaTodos}, {12, M::mlMarcadaTodos}}));
    EXPECT_EQ(Vista.Marcas[L::lpSVG].value(20), M::mlMarcada);

    Logica.ClicaLinha(L::lpCVG, 10);
    EXPECT_EQ(Vista.Marcas[L::lpCVG].value(10), M::mlDesmarcada);
    Logica.Todos(L::lpCVG, false);
    EXPECT_EQ(Selecionados(), QList<quint32>{20});
    EXPECT_EQ(Vista.Marcas[L::lpCVG],
              (QMap<quint32, TMarcaLinha>{{10, M::mlDesmarcada}, {12, M::mlDesmarcada}}));

    Logica.Todos(L::lpSVG, true);
    EXPECT_EQ(Selecionados(), (QList<quint32>{20, 21}));
}

TEST_F(LogicaParamListaTest, StartingWithNothingTickedWarnsAndAsksNothing) {
    Logica.IniciaTela();
    // Nothing is ticked, so IniciaContinuo shows one dialog and never raises the start event.
    Logica.IniciaContinuo();
    EXPECT_EQ(Vista.Dialogos, QStringList{QStringLiteral("Atencao NenhumParamSelecionado")});
    EXPECT_EQ(Pedidos, 0);

    // Ticked and unticked again is nothing ticked.
    Logica.Todos(L::lpSVG, true);
    Logica.Todos(L::lpSVG, false);
    Logica.IniciaContinuo();
    EXPECT_EQ(Vista.Dialogos.size(), 2);
    EXPECT_EQ(Pedidos, 0);
}

TEST_F(LogicaParamListaTest, StartingWithALineTickedAsksForContinuousReading) {
    Logica.IniciaTela();
    // Each round ticks one line of one list, starts, then unticks it. The next round therefore has
    // only its own list ticked, giving exactly two requests and no dialog.
    for (const L lista : {L::lpCVG, L::lpSVG}) {
        Logica.ClicaLinha(lista, lista == L::lpCVG ? 12 : 21);
        Logica.IniciaContinuo();
        Logica.ClicaLinha(lista, lista == L::lpCVG ? 12 : 21);
    }
    EXPECT_EQ(Pedidos, 2);
    EXPECT_TRUE(Vista.Dialogos.isEmpty());
}

} // namespace
