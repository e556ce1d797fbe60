/*
 * Exercises the toolkit's layout aids: the GridLay helpers that hide and show columns of a
 * TGridLayout, the left-to-right cell flow of TGridLayout itself, the float-button overlay, and
 * ExecutaNaThreadPrincipal. GridLayTest builds a 600x60 grid holding three named buttons. Hiding a
 * column takes its button out of the grid entirely, leaving its parent null, yet the column count
 * still includes it, and the width is shared again among the buttons left. The float-button test
 * shows a frame over the host, follows host resizes and reports clicks. The thread test runs code
 * at once on the UI thread but only queues it when the call comes from another thread.
 */
#include "common/falha.h"
#include "toolkit_fixture.h"
#include "ui/toolkit/frame_float_button.h"
#include "ui/toolkit/grid_lay.h"
#include "ui/toolkit/grid_layout.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/thread_principal.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <thread>

using namespace travenix;

namespace {

class GridLayTest : public teste::ToolkitTest {
protected:
    // The grid is 600 wide with a fixed item height of 60, so the item width becomes 600 divided
    // by the number of buttons it holds.
    void SetUp() override {
        ToolkitTest::SetUp();
        grid = new TGridLayout("gridBotoes", hospede.get());
        grid->setGeometry(0, 0, 600, 60);
        grid->SetItemHeight(60);
        for (const char* nome : {"btn0", "btn1", "btn2"}) {
            auto* botao = new QPushButton(nome, grid);
            // The object names match the captions so that Ordem can report the columns by name.
            botao->setObjectName(nome);
            botoes.append(botao);
        }
        grid->show();
    }

    // Lists the object names in the order Filhos() returns them; a hidden column is no longer a
    // child, so it drops out of this list.
    QStringList Ordem() const {
        QStringList nomes;
        for (QWidget* filho : grid->Filhos())
            nomes.append(filho->objectName());
        return nomes;
    }

    TGridLayout* grid = nullptr;
    QList<QPushButton*> botoes;
};

TEST_F(GridLayTest, HidingAndShowingColumnsKeepsTheirPlacesAndSharesTheWidth) {
    EXPECT_EQ(GridLayQtdColunas(grid), 3);
    EXPECT_EQ(GridLayColuna(grid, 1), botoes[1]);

    GridLayMostraColuna(grid, 1, false);
    EXPECT_EQ(Ordem(), (QStringList{"btn0", "btn2"}));
    EXPECT_EQ(botoes[1]->parent(), nullptr);
    // With two buttons left, 600 / 2 = 300, so btn2 moves into the second slot at x = 300.
    EXPECT_EQ(grid->ItemWidth(), 300);
    EXPECT_EQ(botoes[2]->geometry(), QRect(300, 0, 300, 60));
    // The captured columns still count.
    EXPECT_EQ(GridLayQtdColunas(grid), 3);

    GridLayMostraColuna(grid, 1, true);
    EXPECT_EQ(Ordem(), (QStringList{"btn0", "btn1", "btn2"}));
    // With three buttons again, 600 / 3 = 200, and btn1 returns to its own slot at x = 200 rather
    // than going to the end.
    EXPECT_EQ(grid->ItemWidth(), 200);
    EXPECT_EQ(botoes[1]->geometry(), QRect(200, 0, 200, 60));
    EXPECT_TRUE(botoes[1]->isVisible());
}

TEST_F(GridLayTest, AllColumnsGoOneByOneAndComeBackInOrder) {
    GridLayMostraColunas(grid, false);
    EXPECT_TRUE(grid->Filhos().isEmpty());
    EXPECT_EQ(grid->ItemWidth(), 600); // the last one alone, unchanged once none is left
    GridLayMostraColunas(grid, true);
    EXPECT_EQ(Ordem(), (QStringList{"btn0", "btn1", "btn2"}));
    EXPECT_EQ(grid->ItemWidth(), 200);
}

TEST_F(GridLayTest, ColumnAccessFailures) {
    TGridLayout vazio("vazio");
    try {
        GridLayColuna(&vazio, 0);
        FAIL();
    } catch (const Falha& falha) {
        EXPECT_EQ(falha.Texto(),
                  QStringLiteral("Adicione um controle antes de tentar acessar uma coluna!"));
    }
    // 3 is one past the three columns and -1 is below zero; both are rejected with the same text.
    for (int indice : {3, -1}) {
        try {
            GridLayMostraColuna(grid, indice, true);
            FAIL() << indice;
        } catch (const Falha& falha) {
            EXPECT_EQ(falha.Texto(), QStringLiteral("Coluna não existente!"));
        }
    }
}

TEST_F(GridLayTest, AGoneGridTakesItsHiddenColumnsAndRecordAlong) {
    GridLayMostraColuna(grid, 2, false);
    // A QPointer turns null when its object is deleted, so it shows the parentless hidden button
    // still went with the grid.
    QPointer<QPushButton> escondido = botoes[2];
    delete grid;
    EXPECT_TRUE(escondido.isNull());
    // A new grid (maybe at the same address) starts with its own columns.
    grid = new TGridLayout("outra", hospede.get());
    new QPushButton("a", grid);
    EXPECT_EQ(GridLayQtdColunas(grid), 1);
}

// Cells of 100x50 in a grid 250 wide: two fit on a row (200 <= 250), so the third wraps to y = 50.
TEST(GridLayout, CellsFlowLeftToRightThenDown) {
    TGridLayout grid("grid");
    grid.resize(250, 200);
    grid.SetItemWidth(100);
    grid.SetItemHeight(50);
    QList<QWidget*> filhos;
    for (int i = 0; i < 3; ++i)
        filhos.append(new QWidget(&grid));
    grid.Organiza();
    EXPECT_EQ(filhos[0]->geometry(), QRect(0, 0, 100, 50));
    EXPECT_EQ(filhos[1]->geometry(), QRect(100, 0, 100, 50));
    EXPECT_EQ(filhos[2]->geometry(), QRect(0, 50, 100, 50));
    // Hidden children are skipped by Organiza, so filhos[2] moves up into the free slot at x =
    // 100.
    filhos[1]->hide();
    grid.Organiza();
    EXPECT_EQ(filhos[2]->geometry(), QRect(100, 0, 100, 50));
}

class FloatButtonTest : public teste::ToolkitTest {};

TEST_F(FloatButtonTest, CoversTheLayoutWithTheButtonBottomRightAndReportsClicks) {
    Contexto().FatorEscala = 1.2f;
    int cliques = 0;
    QObject* remetente = hospede.get();
    // Showing a second frame replaces the first; the first is deleted later, which is why the test
    // waits for its QPointer to turn null.
    QPointer<TframeFloatButton> primeiro = MostraFrameFloatButton(hospede.get(), {});
    TframeFloatButton* frame = MostraFrameFloatButton(hospede.get(), [&](QObject* sender) {
        ++cliques;
        remetente = sender;
    });
    ASSERT_TRUE(teste::EsperaAte([&] { return primeiro.isNull(); }));
    EXPECT_EQ(frame->geometry(), hospede->rect());
    TRetangulo* botao = frame->CircNext();
    EXPECT_EQ(botao->Cor1(), QColor::fromRgba(0xFF63CCFF));
    // At FatorEscala 1.2 the button is 72 square and sits 36 from the right and bottom edges: 1000
    // - 36 - 72 = 892 and 800 - 36 - 72 = 692.
    EXPECT_EQ(botao->geometry(), QRect(1000 - 36 - 72, 800 - 36 - 72, 72, 72));
    // The button follows the new host size with no explicit relayout: 900 - 108 = 792 and 700 -
    // 108 = 592.
    hospede->resize(900, 700);
    EXPECT_EQ(botao->geometry(), QRect(900 - 36 - 72, 700 - 36 - 72, 72, 72));

    QTest::mouseClick(frame->ImgNext(), Qt::LeftButton);
    EXPECT_EQ(cliques, 1);
    // The callback gets nullptr as its sender, not the frame or the image.
    EXPECT_EQ(remetente, nullptr);

    QPointer<TframeFloatButton> vivo = frame;
    // The frame is detached at once (its parent becomes null), but it is deleted only once events
    // are processed.
    LiberaFrameFloatButton();
    EXPECT_EQ(frame->parent(), nullptr);
    ASSERT_TRUE(teste::EsperaAte([&] { return vivo.isNull(); }));
}

TEST(ThreadPrincipal, RunsAtOnceOnTheUiThreadAndQueuedFromOthers) {
    QThread* principal = QThread::currentThread();
    QThread* onde = nullptr;
    ExecutaNaThreadPrincipal([&] { onde = QThread::currentThread(); });
    EXPECT_EQ(onde, principal);

    onde = nullptr;
    bool voltou = false;
    // From a std::thread the call only queues the work, so after join the flag is set while onde
    // is still null.
    std::thread([&] {
        ExecutaNaThreadPrincipal([&] { onde = QThread::currentThread(); });
        voltou = true;
    }).join();
    EXPECT_TRUE(voltou);
    EXPECT_EQ(onde, nullptr);
    // The queued lambda runs only when the UI thread's event loop turns, which EsperaAte allows.
    ASSERT_TRUE(teste::EsperaAte([&] { return onde != nullptr; }));
    EXPECT_EQ(onde, principal);
}

} // namespace
