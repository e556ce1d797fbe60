/*
 * Tests of the toolkit's message controller, which shows OK, confirmation, custom-button, status
 * and status-message dialogs over the fixture's host widget. Each test calls a Controller show
 * function, then finds the dialog's parts by object name on the form that FormMensagem,
 * FormStatus, FormMensagemStatus or FormMensagemInfo returns, and drives them with QTest mouse and
 * key events. Answers are recorded by the callbacks that Respostas hands out and compared with
 * ResultadoConfirmado, ResultadoCancelado or a button's tag. Settings from
 * ControllerConfiguraMensagens carry over to later show calls within a test, as the status-message
 * height check relies on.
 */
#include "toolkit_fixture.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/frm_mensagem_status.h"
#include "ui/toolkit/frm_status.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/retangulo.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>
#include <thread>

using namespace travenix;

namespace {

// Records the answers a dialog gives.
struct Respostas {
    // One entry per callback call, in order; Tags grows only through Person callbacks, so it can
    // be shorter than Resultados.
    QList<int> Resultados;
    QStringList Tags;

    // The callback captures this, so the Respostas must outlive any answer the dialog may still
    // give.
    TEventoResultado Resultado() {
        return [this](QObject*, int r) {
            Resultados.append(r);
        };
    }
    TEventoResultadoPerson Person() {
        return [this](QObject*, int r, const QString& tag) {
            Resultados.append(r);
            Tags.append(tag);
        };
    }
};

class ControllerMensagensTest : public teste::ToolkitTest {
protected:
    TfrmMensagem& Mensagem() { return FormMensagem(); }
    QLabel* Label(QWidget* form, const char* nome) { return Componente<QLabel>(form, nome); }
    TImagemIcone* Imagem(const char* nome) { return Componente<TImagemIcone>(&Mensagem(), nome); }
    TRetangulo* Retangulo(QWidget* form, const char* nome) {
        return Componente<TRetangulo>(form, nome);
    }
    QWidget* Parte(const char* nome) { return Componente<QWidget>(&Mensagem(), nome); }
};

// "Atencao" becomes the upper-case translated title and "Aguarde" gains its ellipsis; after OK the
// dialog hides and clears its text.
TEST_F(ControllerMensagensTest, OkMessageTranslatesCoversTheHostAndAnswersOne) {
    Respostas respostas;
    ControllerMensagemShow("Atencao", "Aguarde", respostas.Resultado());

    ASSERT_TRUE(ControllerMensagemVisivel());
    EXPECT_EQ(Mensagem().parentWidget(), hospede.get());
    EXPECT_EQ(Mensagem().geometry(), hospede->rect());
    EXPECT_EQ(Label(&Mensagem(), "lblTitulo")->text(), QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(Label(&Mensagem(), "lblMensagem")->text(), QStringLiteral("Aguarde..."));
    EXPECT_TRUE(Imagem("imgCancel")->isHidden());
    EXPECT_TRUE(Parte("layBtnPerson")->isHidden());
    EXPECT_TRUE(Imagem("imgOk")->isVisible());

    QTest::mouseClick(Imagem("imgOk"), Qt::LeftButton);
    EXPECT_EQ(respostas.Resultados, QList<int>{ResultadoConfirmado});
    EXPECT_FALSE(ControllerMensagemVisivel());
    EXPECT_TRUE(Mensagem().isHidden());
    EXPECT_TRUE(Label(&Mensagem(), "lblMensagem")->text().isEmpty());
}

// Each case opens a fresh confirmation, which shows Cancel to the left of OK; clicks and keys must
// give the same two answers.
TEST_F(ControllerMensagensTest, QuestionAnswersByButtonsAndKeys) {
    struct Caso {
        const char* Nome;
        std::function<void(TfrmMensagem&)> Acao;
        int Esperado;
    };
    const std::vector<Caso> casos = {
        {"Cancel", [&](TfrmMensagem&) { QTest::mouseClick(Imagem("imgCancel"), Qt::LeftButton); },
         ResultadoCancelado},
        {"Ok", [&](TfrmMensagem&) { QTest::mouseClick(Imagem("imgOk"), Qt::LeftButton); },
         ResultadoConfirmado},
        {"Enter", [](TfrmMensagem& f) { QTest::keyClick(&f, Qt::Key_Return); },
         ResultadoConfirmado},
        {"Escape", [](TfrmMensagem& f) { QTest::keyClick(&f, Qt::Key_Escape); },
         ResultadoCancelado},
    };
    for (const Caso& caso : casos) {
        Respostas respostas;
        ControllerConfirmacaoShow("Atencao", "Deseja continuar agora?", respostas.Resultado());
        EXPECT_FALSE(Imagem("imgCancel")->isHidden());
        EXPECT_LT(Imagem("imgCancel")->x(), Imagem("imgOk")->x());
        caso.Acao(Mensagem());
        EXPECT_EQ(respostas.Resultados, QList<int>{caso.Esperado}) << caso.Nome;
        EXPECT_FALSE(ControllerMensagemVisivel()) << caso.Nome;
    }
}

// On an OK-only message Escape gives no answer, while the keypad Enter confirms just as Return
// does.
TEST_F(ControllerMensagensTest, EscapeOnOkOnlyAndAStrayEnterReleaseDoNothing) {
    Respostas respostas;
    ControllerMensagemShow("Atencao", "Texto qualquer aqui", respostas.Resultado());
    QTest::keyClick(&Mensagem(), Qt::Key_Escape);
    // The release of an Enter pressed elsewhere (it opened this message) is no answer.
    QTest::keyRelease(&Mensagem(), Qt::Key_Return);
    EXPECT_TRUE(ControllerMensagemVisivel());
    EXPECT_TRUE(respostas.Resultados.isEmpty());
    QTest::keyClick(&Mensagem(), Qt::Key_Enter);
    EXPECT_EQ(respostas.Resultados, QList<int>{ResultadoConfirmado});
}

// The window must be active for the line edit to take focus; the test waits until it has it, then
// checks that the dialog takes focus and gives it back after the answer.
TEST_F(ControllerMensagensTest, TheDialogTakesTheKeyboardAndGivesItBack) {
    auto* campo = new QLineEdit(hospede.get());
    campo->show();
    QApplication::setActiveWindow(hospede.get());
    campo->setFocus();
    ASSERT_TRUE(teste::EsperaAte([&] { return campo->hasFocus(); }));

    Respostas respostas;
    ControllerConfirmacaoShow("Atencao", "Deseja continuar agora?", respostas.Resultado());
    EXPECT_EQ(QApplication::focusWidget(), &Mensagem());
    // Typed where the user types: at the focused widget.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(respostas.Resultados, QList<int>{ResultadoCancelado});
    EXPECT_TRUE(campo->hasFocus());
}

// The second show replaces the open confirmation: its extra text joins on a new line, Cancel
// disappears, Escape no longer answers, and only the second callback hears OK.
TEST_F(ControllerMensagensTest, ANewMessageReplacesTheOpenOneSilently) {
    Respostas primeira;
    Respostas segunda;
    ControllerConfirmacaoShow("Atencao", "Primeira pergunta feita", primeira.Resultado());
    ControllerMensagemShowExtra("Falha", "Segunda mensagem", "Aguarde", segunda.Resultado());
    EXPECT_EQ(Label(&Mensagem(), "lblMensagem")->text(),
              QStringLiteral("Segunda mensagem\nAguarde..."));
    EXPECT_TRUE(Imagem("imgCancel")->isHidden());
    QTest::keyClick(&Mensagem(), Qt::Key_Escape);
    QTest::mouseClick(Imagem("imgOk"), Qt::LeftButton);
    EXPECT_TRUE(primeira.Resultados.isEmpty());
    EXPECT_EQ(segunda.Resultados, QList<int>{ResultadoConfirmado});
}

// The arguments fill the translated pattern in order; a key with no translation is shown as given,
// and the confirmation variant keeps Cancel.
TEST_F(ControllerMensagensTest, FormattedVariantsFillTheTranslation) {
    ControllerMensagemShowFmt("Informacao", "ConferindoArquivos", {4, 7}, {});
    EXPECT_EQ(Label(&Mensagem(), "lblMensagem")->text(),
              QStringLiteral("Conferindo arquivos 4 de 7"));
    ControllerConfirmacaoShowFmt("Informacao", "VerificandoArquivo", {}, {});
    EXPECT_EQ(Label(&Mensagem(), "lblMensagem")->text(), QStringLiteral("VerificandoArquivo"));
    EXPECT_FALSE(Imagem("imgCancel")->isHidden());
}

// Worked numbers on a 1000x800 host: fixo = 24+44+20+10+48+6 = 152; 61 characters take three
// 24-pixel lines, so 72+152 = 224 at scale 1. Empty text gives 152, and scale 1.5 gives
// qRound(224*1.5) = 336. The margin is qRound(100*1.5) = 150, leaving a width of 1000-300 = 700.
// The y position at scale 1 is (800-224)/2 = 288.
TEST_F(ControllerMensagensTest, PanelHeightFollowsTheTextLengthAndTheScale) {
    const QString sessentaEUm =
        QStringLiteral("Texto com brancos e exatamente sessenta e um caracteres aqui.");
    // The expected heights depend on this exact length.
    ASSERT_EQ(sessentaEUm.size(), 61);
    struct Caso {
        float Escala;
        QString Texto;
        int Altura;
    };
    const int fixo = 24 + 44 + 20 + 10 + 48 + 6;
    for (const Caso& caso : {Caso{1.0f, sessentaEUm, 3 * 24 + fixo}, Caso{1.0f, QString(), fixo},
                             Caso{1.5f, sessentaEUm, qRound((3 * 24 + fixo) * 1.5)}}) {
        ControllerConfiguraMensagens(0xFF006DB3, 0xFF039BE5, caso.Escala, 100);
        ControllerMensagemShow("Atencao", caso.Texto);
        TRetangulo* painel = Retangulo(&Mensagem(), "retCentro");
        EXPECT_EQ(painel->height(), caso.Altura) << caso.Escala;
        EXPECT_EQ(painel->x(), qRound(100 * caso.Escala));
        EXPECT_EQ(painel->width(), 1000 - 2 * qRound(100 * caso.Escala));
        EXPECT_EQ(painel->y(), (800 - caso.Altura) / 2);
        EXPECT_EQ(Retangulo(&Mensagem(), "retTitulo")->height(), qRound(44 * caso.Escala));
    }
    // The status message uses the scale 1.5 left by the last case: (72+24+44+30)*1.5 = 255.
    ControllerMensagemStatusShow(sessentaEUm);
    EXPECT_EQ(Retangulo(&FormMensagemStatus(), "retCentro")->height(),
              qRound((3 * 24 + 24 + 44 + 30) * 1.5));
}

// On a 360-wide host a 100 margin leaves 160, yet the panel keeps at least 280 and the label stays
// as tall as its wrapped text needs.
TEST_F(ControllerMensagensTest, ATextLongerThanTheRuleGrowsThePanelInsteadOfBeingCut) {
    hospede->resize(360, 640);
    ControllerConfiguraMensagens(0xFF006DB3, 0xFF039BE5, 1.0f, 100);
    const QString longo = QString("palavra ").repeated(40);
    ControllerMensagemShow("Atencao", longo);
    QLabel* texto = Label(&Mensagem(), "lblMensagem");
    EXPECT_GE(Retangulo(&Mensagem(), "retCentro")->width(), 280);
    EXPECT_GE(texto->height(), texto->heightForWidth(texto->width()));
}

// One custom button hides the second, leaves its tag empty and centres a 140-wide box; two buttons
// make it 2*140+20 = 300. Return answers nothing here, and each click reports result 1 with its
// button's tag.
TEST_F(ControllerMensagensTest, CustomButtonsCentreAndPassTheTag) {
    Respostas respostas;
    ControllerMensagemBotoesShow("Atencao", "Escolha uma opção", "Sim", "", "T1", "T2",
                                 respostas.Person());
    TRetangulo* botao1 = Retangulo(&Mensagem(), "retBtn01");
    TRetangulo* botao2 = Retangulo(&Mensagem(), "retBtn02");
    QWidget* central = Parte("layCentral");
    EXPECT_TRUE(Parte("layBtn")->isHidden());
    EXPECT_TRUE(botao2->isHidden());
    EXPECT_TRUE(botao2->TagString().isEmpty());
    EXPECT_EQ(central->width(), 140);
    EXPECT_EQ(central->x(), (Retangulo(&Mensagem(), "retCentro")->width() - 140) / 2);
    EXPECT_EQ(Label(&Mensagem(), "lblBtn01")->text(), QStringLiteral("Sim"));
    // Keys answer the OK/Cancel row only.
    QTest::keyClick(&Mensagem(), Qt::Key_Return);
    EXPECT_TRUE(ControllerMensagemVisivel());
    QTest::mouseClick(botao1, Qt::LeftButton);
    EXPECT_EQ(respostas.Tags, QStringList{"T1"});

    ControllerMensagemBotoesShow("Atencao", "Escolha uma opção", "Sim", "Não", "T1", "T2",
                                 respostas.Person());
    EXPECT_FALSE(botao2->isHidden());
    EXPECT_EQ(central->width(), 2 * 140 + 20);
    EXPECT_EQ(Label(&Mensagem(), "lblBtn02")->text(), QStringLiteral("Não"));
    QTest::mouseClick(botao2, Qt::LeftButton);
    EXPECT_EQ(respostas.Tags, (QStringList{"T1", "T2"}));
    EXPECT_EQ(respostas.Resultados, (QList<int>{1, 1}));
    EXPECT_FALSE(ControllerMensagemVisivel());
}

TEST_F(ControllerMensagensTest, StatusBoxIsPaintedBeforeTheCallerGoesOn) {
    // The status form and its strip must exist before the filter is installed, or the first paints
    // would go uncounted.
    FormStatus(); // made beforehand so the paint counter can watch it
    TRetangulo* faixa = Retangulo(&FormStatus(), "rdrPopupStatus");
    struct ContaPinturas : QObject {
        int Pinturas = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            Pinturas += e->type() == QEvent::Paint;
            return false;
        }
    } contador;
    faixa->installEventFilter(&contador);

    // Paints counted as soon as the call returns show that the strip is drawn before the caller
    // goes on.
    ControllerStatusShow("Aguarde");
    EXPECT_GT(contador.Pinturas, 0);
    EXPECT_TRUE(FormStatus().Visivel());
    EXPECT_EQ(Label(&FormStatus(), "lblStatus")->text(), QStringLiteral("Aguarde..."));
    EXPECT_EQ(faixa->height(), 62);

    ControllerStatusShowFmt("ConferindoArquivos", {1, 2});
    EXPECT_EQ(Label(&FormStatus(), "lblStatus")->text(),
              QStringLiteral("Conferindo arquivos 1 de 2"));
    ControllerStatusHide();
    EXPECT_FALSE(FormStatus().Visivel());
    faixa->removeEventFilter(&contador);
}

// Each show hides the other dialog kinds. ControllerHideMensagemStatus also closes the status box
// but leaves a plain message open; only ControllerHideMensagens closes that.
TEST_F(ControllerMensagensTest, EachShowClosesTheOtherDialogs) {
    ControllerStatusShow("Aguarde");
    ControllerMensagemShow("Atencao", "Aguarde");
    EXPECT_FALSE(FormStatus().Visivel());
    ControllerMensagemStatusShow("Aguarde");
    EXPECT_FALSE(ControllerMensagemVisivel());
    EXPECT_TRUE(FormMensagemStatus().MsgVisible());
    EXPECT_EQ(Label(&FormMensagemStatus(), "lblTitulo")->text(), QStringLiteral("INFORMAÇÃO"));
    EXPECT_EQ(Label(&FormMensagemStatus(), "lblMensagem")->text(), QStringLiteral("Aguarde..."));
    ControllerStatusShow("Aguarde");
    EXPECT_FALSE(FormMensagemStatus().MsgVisible());
    ControllerHideMensagemStatus();
    EXPECT_FALSE(FormStatus().Visivel());

    ControllerMensagemShow("Atencao", "Aguarde");
    ControllerHideMensagemStatus();
    EXPECT_TRUE(ControllerMensagemVisivel());
    ControllerHideMensagens();
    EXPECT_FALSE(ControllerMensagemVisivel());
}

TEST_F(ControllerMensagensTest, ClicksOnTheBackdropDoNotReachTheScreenBelow) {
    auto* botao = new QPushButton("atras", hospede.get());
    botao->setGeometry(0, 0, 200, 100);
    botao->show();
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });
    ControllerMensagemShow("Atencao", "Aguarde");
    QWidget* fundo = Componente<QWidget>(&Mensagem(), "retFundo");
    // The click lands on the backdrop at (50,50), inside the button's 200x100 area below.
    QTest::mouseClick(fundo, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(cliques, 0);
    EXPECT_TRUE(ControllerMensagemVisivel());
}

// The host's sheet asks for 40-pixel red text, yet at scale 1.5 the dialog fonts are 24 and 27
// pixels and the button row is not painted pure red.
TEST_F(ControllerMensagensTest, TheHostsStyleSheetDoesNotReshapeTheDialogs) {
    hospede->setStyleSheet("* { font-size: 40px; background: red; }");
    ControllerConfiguraMensagens(0xFF006DB3, 0xFF039BE5, 1.5f, 20);
    ControllerMensagemShow("Atencao", "Aguarde");
    EXPECT_EQ(Label(&Mensagem(), "lblMensagem")->font().pixelSize(), 24);
    EXPECT_EQ(Label(&Mensagem(), "lblTitulo")->font().pixelSize(), 27);
    const QImage imagem = hospede->grab().toImage();
    const QPoint linhaBotoes = Parte("layBtn")->mapTo(hospede.get(), QPoint(5, 5));
    EXPECT_NE(imagem.pixelColor(linhaBotoes).red(), 255);
}

// With no host the dialog becomes a top-level window. Once a host is set, the dialog is parented
// to it and keeps its size through resizes. After that host is destroyed, showing still works.
TEST_F(ControllerMensagensTest, WorksWithoutAHostAndAfterTheHostIsGone) {
    hospede.reset();
    Respostas respostas;
    ControllerMensagemShow("Atencao", "Aguarde", respostas.Resultado());
    ASSERT_TRUE(ControllerMensagemVisivel());
    EXPECT_TRUE(Mensagem().isWindow());
    QTest::mouseClick(Imagem("imgOk"), Qt::LeftButton);
    EXPECT_EQ(respostas.Resultados, QList<int>{ResultadoConfirmado});

    auto novo = std::make_unique<QWidget>();
    novo->resize(500, 400);
    novo->show();
    DefineHospedeOverlays(novo.get());
    ControllerMensagemShow("Atencao", "Aguarde");
    EXPECT_EQ(Mensagem().parentWidget(), novo.get());
    EXPECT_EQ(Mensagem().geometry(), novo->rect());
    novo->resize(600, 450);
    EXPECT_EQ(Mensagem().geometry(), novo->rect());
    novo.reset();
    ControllerMensagemShow("Atencao", "Aguarde");
    EXPECT_TRUE(ControllerMensagemVisivel());
}

// Only the debug flag and log folder are changed, and both are restored from the saved copy. The
// throwing callback still lets the dialog close and leaves one *_TfrmMensagemErro.dbg file holding
// the exception text.
TEST_F(ControllerMensagensTest, AThrowingCallbackIsTracedAndTheDialogStillCloses) {
    QTemporaryDir logs;
    TContextoPrograma& ctx = Contexto();
    const TContextoPrograma antes = ctx;
    ctx.DebugAtivo = true;
    ctx.PastaLogs = logs.path() + "/";
    ControllerMensagemShow("Atencao", "Aguarde",
                           [](QObject*, int) { throw std::runtime_error("falhou no retorno"); });
    QTest::mouseClick(Imagem("imgOk"), Qt::LeftButton);
    EXPECT_FALSE(ControllerMensagemVisivel());
    const QStringList arquivos = teste::ArquivosDe(logs.path(), "*_TfrmMensagemErro.dbg");
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(
        teste::LeArquivo(logs.path() + "/" + arquivos.first()).contains("falhou no retorno"));
    ctx.DebugAtivo = antes.DebugAtivo;
    ctx.PastaLogs = antes.PastaLogs;
}

TEST_F(ControllerMensagensTest, PlainNoticeStacksOnTopAndIsHandedToTheUiThread) {
    Respostas respostas;
    ControllerConfirmacaoShow("Atencao", "Pergunta aberta agora", respostas.Resultado());
    // The notice is sent from another thread, and the thread is joined before any check.
    std::thread([] { FMXMessageInfoMainThread(QStringLiteral("Aviso")); }).join();
    // Queued: nothing shown until the UI thread runs its events.
    EXPECT_TRUE(FormMensagemInfo().isHidden());
    ASSERT_TRUE(teste::EsperaAte([] { return FormMensagemInfo().Visivel(); }));
    EXPECT_EQ(Label(&FormMensagemInfo(), "lblMensagem")->text(), QStringLiteral("Aviso"));
    EXPECT_TRUE(ControllerMensagemVisivel());
    // Being a later child of the host puts the notice above the open confirmation; its OK leaves
    // the confirmation unanswered.
    EXPECT_GT(hospede->children().indexOf(&FormMensagemInfo()),
              hospede->children().indexOf(&Mensagem()));
    QTest::mouseClick(FormMensagemInfo().findChild<TImagemIcone*>("imgOk"), Qt::LeftButton);
    EXPECT_FALSE(FormMensagemInfo().Visivel());
    EXPECT_TRUE(respostas.Resultados.isEmpty());
}

} // namespace
