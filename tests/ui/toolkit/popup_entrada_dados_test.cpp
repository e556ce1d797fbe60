/*
 * Drives the shared data-entry popup through its public entry points: InputPlaca, InputAno,
 * InputCPF_CNPJ, InputEmail and InputDados. One popup, reached through PopupEntradaDados(), is
 * parented to the screen widget it was given. Its central panel slides in from above, and the edit
 * is set up for the requested kind. On OK the value is validated and passed to a
 * TEventoResultadoValor callback with result 1, while Cancel and Escape pass 2 with an empty
 * value. A rejected value shows a warning through FormMensagemInfo and leaves the popup open. The
 * fixture adds a full-size screen widget, and the helpers reach the popup's parts by object name.
 */
#include "toolkit_fixture.h"
#include "ui/toolkit/edit_entrada.h"
#include "ui/toolkit/frame_entrada_dados.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/popup_entrada_dados.h"

#include <QDate>
#include <QLabel>
#include <QTest>
#include <thread>

using namespace travenix;

namespace {

// Records every (result, value) pair in the order received; the lambda captures this, so the
// Valores must outlive the popup's use of the callback.
struct Valores {
    QList<std::pair<int, QString>> Recebidos;
    TEventoResultadoValor Evento() {
        return [this](QObject*, int r, const QString& v) {
            Recebidos.append({r, v});
        };
    }
};

class PopupEntradaDadosTest : public teste::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        tela = new QWidget(hospede.get());
        tela->setObjectName("layScale");
        tela->setGeometry(hospede->rect());
        tela->show();
    }

    // Dereferences without a check, so the tests assert the popup exists first wherever that is in
    // doubt.
    TClassPopupEntradaDados& Popup() { return *PopupEntradaDados(); }
    TframeEntradaDados& Frame() { return *Popup().Frame(); }
    TEditEntrada& Edit() { return *Frame().Edit(); }
    QString Titulo() { return Componente<QLabel>(&Frame(), "lblTitulo")->text(); }
    QString Prompt() { return Componente<QLabel>(&Frame(), "lblMensagem")->text(); }
    void ClicaOk() {
        QTest::mouseClick(Componente<TImagemIcone>(&Frame(), "imgOk"), Qt::LeftButton);
    }
    void ClicaCancel() {
        QTest::mouseClick(Componente<TImagemIcone>(&Frame(), "imgCancel"), Qt::LeftButton);
    }
    QWidget* Painel() { return Popup().Janela().RetCentro(); }
    // True only once the popup is visible and its slide animation has stopped, so the panel's
    // final position can be read.
    bool Aberto() {
        return Popup().Visible() &&
               Popup().Janela().Animacao()->state() == QAbstractAnimation::Stopped;
    }
    // Gives an empty string when no warning is shown, so a missing warning never matches an
    // expected message.
    QString Aviso() {
        TfrmMensagem& info = FormMensagemInfo();
        return info.Visivel() ? info.findChild<QLabel*>("lblMensagem")->text() : QString();
    }

    QWidget* tela = nullptr;
    Valores valores;
};

TEST_F(PopupEntradaDadosTest, PlateSlidesInAndPassesTheNormalisedPlate) {
    InputPlaca(tela, "Placa do veículo", "Digite a placa", 20, 0xFF006DB3, 0xFF039BE5,
               valores.Evento());
    ASSERT_NE(PopupEntradaDados(), nullptr);
    EXPECT_EQ(Popup().Parent(), tela);
    // The title is shown in upper case.
    EXPECT_EQ(Titulo(), QStringLiteral("PLACA DO VEÍCULO"));
    EXPECT_EQ(Prompt(), QStringLiteral("Digite a placa"));
    EXPECT_EQ(Frame().Tipo(), TTipoInfo::Placa);
    // Eight characters is enough for the hyphenated form "ABC-1234".
    EXPECT_EQ(Edit().maxLength(), 8);
    EXPECT_FALSE(Popup().Fechado());

    // Starts just above the area and ends centred.
    EXPECT_LT(Painel()->y(), 0);
    ASSERT_TRUE(teste::EsperaAte([&] { return Aberto(); }));
    // Worked values: host height 800 and panel height 200 give 400 - 100 = 300, i.e. centred.
    EXPECT_EQ(Painel()->y(), qRound(800 / 2.0) - qRound(Painel()->height() / 2.0));
    EXPECT_EQ(Painel()->height(), 200);
    // The margin of 20 at scale 1.0 becomes the panel's left offset.
    EXPECT_EQ(Painel()->x(), 20);

    QTest::keyClicks(&Edit(), "abc1234");
    // The plate edit turns typed letters into upper case.
    EXPECT_EQ(Edit().text(), QStringLiteral("ABC1234"));
    ClicaOk();
    // The callback gets 1 for OK and the plate with a hyphen added after the letters.
    EXPECT_EQ(valores.Recebidos, (QList<std::pair<int, QString>>{{1, "ABC-1234"}}));
    EXPECT_TRUE(Popup().Fechado());
    ASSERT_TRUE(teste::EsperaAte([&] { return !Popup().Visible(); }));
}

TEST_F(PopupEntradaDadosTest, RejectedValuesKeepThePopupOpenAndSayWhy) {
    // The year bound follows the current date, so next year must be rejected.
    const int proximoAno = QDate::currentDate().year() + 1;
    struct Caso {
        std::function<void()> Abre;
        QString Texto;
        QString Mensagem;
    };
    // The margin is the same in every case because only the first popup made uses it.
    const auto m = 20.0;
    const std::vector<Caso> casos = {
        {[&] { InputPlaca(tela, "p", "p", m, 0, 0, valores.Evento()); }, "AB12345",
         "Placa inválida. Verifique!"},
        {[&] { InputAno(tela, "a", "a", m, 0, 0, valores.Evento()); }, "1989", "Ano inválido."},
        {[&] { InputAno(tela, "a", "a", m, 0, 0, valores.Evento()); }, QString::number(proximoAno),
         "Ano inválido."},
        {[&] { InputCPF_CNPJ(tela, "c", "c", m, 0, 0, valores.Evento()); }, "11111111111",
         "Número do CPF inválido."},
        {[&] { InputCPF_CNPJ(tela, "c", "c", m, 0, 0, valores.Evento()); }, "11222333000182",
         "Número do CNPJ inválido."},
        {[&] { InputDados(tela, "h", "h", 1, 4, m, 0, 0, valores.Evento()); }, "1G",
         "Valor inválido."},
    };
    for (const Caso& caso : casos) {
        caso.Abre();
        Edit().setText(caso.Texto); // as pasted: no typing filter
        ClicaOk();
        EXPECT_EQ(Aviso(), caso.Mensagem) << caso.Texto;
        EXPECT_FALSE(Popup().Fechado()) << caso.Texto;
        EXPECT_TRUE(valores.Recebidos.isEmpty()) << caso.Texto;
        // The warning is closed before the next case, so Aviso reads only that case's message.
        QTest::mouseClick(FormMensagemInfo().findChild<TImagemIcone*>("imgOk"), Qt::LeftButton);
    }
}

TEST_F(PopupEntradaDadosTest, KindsSetUpTheEditAndAcceptedValuesArePassedOn) {
    struct Caso {
        std::function<void()> Abre;
        TTipoInfo Tipo;
        int Tamanho;
        Qt::InputMethodHints Teclado;
        TEditEntrada::Caixa Caixa;
        QString Texto;
        QString Valor;
    };
    const auto m = 20.0;
    const std::vector<Caso> casos = {
        {[&] { InputCPF_CNPJ(tela, "c", "c", m, 0, 0, valores.Evento()); }, TTipoInfo::CPF_CNPJ, 14,
         Qt::ImhDigitsOnly, TEditEntrada::Caixa::Normal, "123456789012", "123456789012"},
        {[&] { InputAno(tela, "a", "a", m, 0, 0, valores.Evento()); }, TTipoInfo::Ano, 4,
         Qt::ImhDigitsOnly, TEditEntrada::Caixa::Normal, "2010", "2010"},
        {[&] { InputEmail(tela, "e", "e", m, 0, 0, valores.Evento()); }, TTipoInfo::Email, 150,
         Qt::ImhEmailCharactersOnly, TEditEntrada::Caixa::Minuscula, "Oficina@Exemplo.com",
         "oficina@exemplo.com"},
        {[&] { InputDados(tela, "t", "t", 2, 6, m, 0, 0, valores.Evento()); }, TTipoInfo::Texto, 6,
         Qt::ImhNone, TEditEntrada::Caixa::Maiuscula, "ab12", "AB12"},
        {[&] { InputDados(tela, "h", "h", 1, 3, m, 0, 0, valores.Evento()); }, TTipoInfo::Hexa, 3,
         Qt::ImhNone, TEditEntrada::Caixa::Maiuscula, "0af", "0AF"},
        // Any other Tipo keeps the last kind and length.
        {[&] { InputDados(tela, "x", "x", 9, 50, m, 0, 0, valores.Evento()); }, TTipoInfo::Hexa, 3,
         Qt::ImhNone, TEditEntrada::Caixa::Maiuscula, "1b", "1B"},
    };
    for (const Caso& caso : casos) {
        // Cleared per case, so only this case's OK is compared.
        valores.Recebidos.clear();
        caso.Abre();
        // Each request clears the edit, even though the popup object is reused.
        EXPECT_TRUE(Edit().text().isEmpty());
        EXPECT_EQ(Frame().Tipo(), caso.Tipo);
        EXPECT_EQ(Edit().maxLength(), caso.Tamanho);
        EXPECT_EQ(Edit().inputMethodHints(), caso.Teclado);
        EXPECT_EQ(Edit().CaixaAtual(), caso.Caixa);
        QTest::keyClicks(&Edit(), caso.Texto);
        ClicaOk();
        EXPECT_EQ(valores.Recebidos, (QList<std::pair<int, QString>>{{1, caso.Valor}}))
            << caso.Texto;
    }
}

TEST_F(PopupEntradaDadosTest, TypingDropsALastCharacterTheKindDoesNotAllow) {
    // The kind is chosen by number here, and 1 sets up hexadecimal input: "1g2" keeps only "12".
    InputDados(tela, "h", "h", 1, 8, 20, 0, 0, valores.Evento());
    QTest::keyClicks(&Edit(), "1g2");
    EXPECT_EQ(Edit().text(), QStringLiteral("12"));
    // Kind 2 drops '-' and ' ' and upper-cases the letters, giving "ABC".
    InputDados(tela, "t", "t", 2, 8, 20, 0, 0, valores.Evento());
    QTest::keyClicks(&Edit(), "a-b c");
    EXPECT_EQ(Edit().text(), QStringLiteral("ABC"));
    InputEmail(tela, "e", "e", 20, 0, 0, valores.Evento());
    // Email input keeps '-', '@' and lower case.
    QTest::keyClicks(&Edit(), "a-b@c");
    EXPECT_EQ(Edit().text(), QStringLiteral("a-b@c"));
}

TEST_F(PopupEntradaDadosTest, CancelEnterAndEscape) {
    InputAno(tela, "a", "a", 20, 0, 0, valores.Evento());
    QTest::keyClicks(&Edit(), "2001");
    ClicaCancel();
    InputAno(tela, "a", "a", 20, 0, 0, valores.Evento());
    QTest::keyClicks(&Edit(), "2002");
    QTest::keyClick(&Edit(), Qt::Key_Return);
    InputAno(tela, "a", "a", 20, 0, 0, valores.Evento());
    QTest::keyClicks(&Edit(), "2003");
    QTest::keyClick(&Edit(), Qt::Key_Escape);
    // Cancel and Escape each give 2 with an empty value, and Return acts as OK, in the order the
    // dialogs were closed.
    EXPECT_EQ(valores.Recebidos, (QList<std::pair<int, QString>>{{2, ""}, {1, "2002"}, {2, ""}}));
}

TEST_F(PopupEntradaDadosTest, ReopeningWhileOpenRestartsAndOnlyTheNewCallbackAnswers) {
    Valores primeiro;
    InputAno(tela, "a", "a", 20, 0, 0, primeiro.Evento());
    ASSERT_TRUE(teste::EsperaAte([&] { return Aberto(); }));
    // A new request on an open popup replaces the callback and restarts the slide from above (y <
    // 0).
    InputEmail(tela, "e", "e", 20, 0, 0, valores.Evento());
    EXPECT_LT(Painel()->y(), 0);
    ASSERT_TRUE(teste::EsperaAte([&] { return Aberto(); }));
    QTest::keyClicks(&Edit(), "x@y");
    ClicaOk();
    EXPECT_TRUE(primeiro.Recebidos.isEmpty());
    EXPECT_EQ(valores.Recebidos, (QList<std::pair<int, QString>>{{1, "x@y"}}));
}

TEST_F(PopupEntradaDadosTest, DetachKeepsFreeDropsAndAClosedScreenTakesItAlong) {
    // The callback detaches the popup, which keeps the same object but leaves it parentless and
    // hidden.
    InputAno(tela, "a", "a", 20, 0, 0,
             [&](QObject*, int, const QString&) { DesanexaPopupEntradaDados(); });
    TClassPopupEntradaDados* antes = PopupEntradaDados();
    QTest::keyClicks(&Edit(), "2000");
    ClicaOk();
    EXPECT_EQ(PopupEntradaDados(), antes);
    EXPECT_EQ(Popup().Parent(), nullptr);
    EXPECT_FALSE(Popup().Visible());

    // Freed from its own callback: the next request makes a new one.
    InputAno(tela, "a", "a", 20, 0, 0,
             [&](QObject*, int, const QString&) { LiberaPopupEntradaDados(); });
    // Cancel runs the callback, which frees the popup, so the accessor returns null afterwards.
    ClicaCancel();
    EXPECT_EQ(PopupEntradaDados(), nullptr);

    InputPlaca(tela, "p", "p", 20, 0, 0, valores.Evento());
    // Deleting the screen takes the popup along, so the next request builds a new one on the new
    // screen with the new margin of 40.
    delete tela;
    tela = new QWidget(hospede.get());
    tela->resize(400, 600);
    tela->show();
    InputPlaca(tela, "p", "p", 40, 0, 0, valores.Evento());
    ASSERT_NE(PopupEntradaDados(), nullptr);
    EXPECT_EQ(Popup().Parent(), tela);
    EXPECT_EQ(Painel()->x(), 40);
}

TEST_F(PopupEntradaDadosTest, ColoursAndMarginCountOnlyWhenThePopupIsMade) {
    InputPlaca(tela, "p", "p", 30, 0xFF112233, 0xFF445566, valores.Evento());
    auto* titulo = Componente<TRetangulo>(&Frame(), "retTitulo");
    EXPECT_EQ(titulo->Cor1(), QColor::fromRgba(0xFF112233));
    // A second request on the existing popup ignores its colours and margin.
    InputPlaca(tela, "p", "p", 50, 0xFF000000, 0xFF000000, valores.Evento());
    EXPECT_EQ(titulo->Cor1(), QColor::fromRgba(0xFF112233));
    EXPECT_EQ(Painel()->x(), 30);
    // Only ConfiguraPopupEntradaDados changes an existing popup's colours and margin.
    ConfiguraPopupEntradaDados(0xFFABCDEF, 0xFF000000, 60);
    EXPECT_EQ(titulo->Cor1(), QColor::fromRgba(0xFFABCDEF));
    EXPECT_EQ(Painel()->x(), 60);
}

TEST_F(PopupEntradaDadosTest, ScaledSizesAndALongPromptGrowThePanel) {
    Contexto().FatorEscala = 1.4f;
    InputEmail(tela, "Email", "Digite o e-mail para onde enviar o relatório:", 20, 0, 0,
               valores.Evento());
    // The scale multiplies the margin (20 * 1.4 = 28) and the base panel height (200 * 1.4 = 280).
    EXPECT_EQ(Painel()->x(), 28);
    EXPECT_GE(Painel()->height(), 280);
    auto* prompt = Componente<QLabel>(&Frame(), "lblMensagem");
    // The prompt label is at least as tall as its wrapped text needs.
    EXPECT_GE(prompt->height(), prompt->heightForWidth(prompt->width()));

    hospede->resize(360, 640);
    tela->resize(360, 640);
    Contexto().FatorEscala = 1.0f;
    // A prompt of 240 characters on a 360-wide screen wraps onto more lines and pushes the panel
    // above its base height of 200.
    InputEmail(tela, "Email", QString("muito longo ").repeated(20), 20, 0, 0, valores.Evento());
    EXPECT_GT(Painel()->height(), 200);
    EXPECT_GE(prompt->height(), prompt->heightForWidth(prompt->width()));
}

TEST_F(PopupEntradaDadosTest, CalledFromAnotherThreadItIsQueuedToTheUiThread) {
    // Called off the UI thread, the request is queued, so no popup exists until the event loop
    // runs.
    std::thread([&] { InputAno(tela, "a", "a", 20, 0, 0, valores.Evento()); }).join();
    EXPECT_EQ(PopupEntradaDados(), nullptr);
    ASSERT_TRUE(teste::EsperaAte([] { return PopupEntradaDados() != nullptr; }));
    EXPECT_EQ(Frame().Tipo(), TTipoInfo::Ano);
    EXPECT_EQ(Popup().Parent(), tela);
}

} // namespace
