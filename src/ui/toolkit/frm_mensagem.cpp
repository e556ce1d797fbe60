/*
 * Implements the non-blocking message dialog on top of the titled panel. The footer is either the
 * OK/Cancel image row or a centred pair of caption buttons, and each show call first closes any
 * visible dialog silently. Clicks and Enter/Escape end in Responde or RespondePerson, which close
 * the dialog before calling the stored callback, so the callback may open a new dialog. Each key
 * release is matched against a press this dialog saw.
 */
#include "ui/toolkit/frm_mensagem.h"

#include "trace/execucao_protegida.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/label_texto.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/texto_mensagem.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

namespace travenix {

namespace {

constexpr double TamanhoImagem = 48;
constexpr double MargemDireitaImagem = 15;
constexpr double LarguraBotao = 140;
constexpr double EspacoBotoes = 20;
constexpr double FolgaLegenda = 12;
constexpr double FonteBotao = 16;

QWidget* CriaLayout(const QString& nome, QWidget* parent) {
    auto* layout = new QWidget(parent);
    layout->setObjectName(nome);
    return layout;
}

// Return, keypad Enter and Escape; every other key goes on to the base class.
bool EhTeclaDeResposta(int tecla) {
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape;
}

} // namespace

TfrmMensagem::TfrmMensagem()
    : TFormPainelTitulado(QStringLiteral("frmMensagem")),
      layBtn(CriaLayout(QStringLiteral("layBtn"), retCentro)),
      imgCancel(
          new TImagemIcone(QStringLiteral("imgCancel"), TImagemIcone::Desenho::Cancel, layBtn)),
      imgOk(new TImagemIcone(QStringLiteral("imgOk"), TImagemIcone::Desenho::Ok, layBtn)),
      layBtnPerson(CriaLayout(QStringLiteral("layBtnPerson"), retCentro)),
      layCentral(CriaLayout(QStringLiteral("layCentral"), layBtnPerson)),
      retBtn01(new TRetangulo(QStringLiteral("retBtn01"), layCentral)),
      retBtn02(new TRetangulo(QStringLiteral("retBtn02"), layCentral)),
      lblBtn01(CriaLabelTexto(QStringLiteral("lblBtn01"), retBtn01, Qt::AlignCenter, false)),
      lblBtn02(CriaLabelTexto(QStringLiteral("lblBtn02"), retBtn02, Qt::AlignCenter, false)) {
    lblMensagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(imgOk, &TImagemIcone::Clicado, this, [this] { Responde(ResultadoConfirmado); });
    connect(imgCancel, &TImagemIcone::Clicado, this, [this] { Responde(ResultadoCancelado); });
    connect(retBtn01, &TRetangulo::Clicado, this, [this] { RespondePerson(retBtn01); });
    connect(retBtn02, &TRetangulo::Clicado, this, [this] { RespondePerson(retBtn02); });
    // The base constructor's own call ran only the base version, as virtual calls do during
    // construction, so this call is what styles the caption buttons.
    AplicaConfiguracao();
}

void TfrmMensagem::AplicaConfiguracao() {
    TFormPainelTitulado::AplicaConfiguracao();
    const TEscala escala(FScale);
    for (TRetangulo* botao : {retBtn01, retBtn02}) {
        botao->SetGradiente(FCor1, FCor2);
        botao->SetRaio(escala(TamanhoImagem / 2), TRetangulo::Cantos::Pilula);
    }
    for (QLabel* legenda : {lblBtn01, lblBtn02})
        escala.AplicaEstiloTexto(legenda, Tema::CorTextoEscuro, FonteBotao);
}

void TfrmMensagem::MostraMensagem(const QString& titulo, const QString& texto, bool comCancel) {
    FechaSemResposta();
    // Only one footer row is shown at a time; PosicionaRodape puts both rows on the same line.
    layBtnPerson->hide();
    imgCancel->setVisible(comCancel);
    layBtn->show();
    DefineTextos(titulo, texto, AlturaPainelMensagem(texto));
    Mostra();
}

void TfrmMensagem::MostraBotoes(const QString& titulo, const QString& texto,
                                const QString& Caption1, const QString& Caption2,
                                const QString& Tag1, const QString& Tag2) {
    FechaSemResposta();
    lblBtn01->setText(Caption1);
    retBtn01->SetTagString(Tag1);
    // With no second caption the second button is emptied and hidden, so its tag is never reported
    // and the first button is centred alone.
    const bool doisBotoes = !Caption2.isEmpty();
    lblBtn02->setText(doisBotoes ? Caption2 : QString());
    retBtn02->SetTagString(doisBotoes ? Tag2 : QString());
    retBtn02->setVisible(doisBotoes);
    layBtn->hide();
    layBtnPerson->show();
    DefineTextos(titulo, texto, AlturaPainelMensagem(texto));
    Mostra();
}

void TfrmMensagem::FechaSemResposta() {
    // Forgets a pending press so that its release cannot answer the next dialog.
    FTeclaPressionada = 0;
    if (Visivel())
        Fecha();
}

double TfrmMensagem::AlturaRodape() const {
    return MedidasMensagem::AlturaBotoes + MedidasMensagem::MargemBaseBotoes;
}

void TfrmMensagem::PosicionaRodape(int larguraPainel, int alturaPainel) {
    const TEscala e(FScale);
    const int alturaLinha = e(MedidasMensagem::AlturaBotoes);
    const QRect linha(0, alturaPainel - e(MedidasMensagem::MargemBaseBotoes) - alturaLinha,
                      larguraPainel, alturaLinha);
    layBtn->setGeometry(linha);
    layBtnPerson->setGeometry(linha);

    const int lado = e(TamanhoImagem);
    const int xOk = larguraPainel - e(MargemDireitaImagem) - lado;
    imgOk->setGeometry(xOk, 0, lado, lado);
    // At scale 1 on a 400-pixel panel OK sits at x 337 and Cancel at x 274, both 48 pixels square.
    imgCancel->setGeometry(xOk - e(MargemDireitaImagem) - lado, 0, lado, lado);

    // A caption wider than the design width widens both buttons rather than being cut.
    const bool doisBotoes = !retBtn02->isHidden();
    const int espaco = e(EspacoBotoes);
    int larguraBotao = e(LarguraBotao);
    for (const QLabel* legenda : {lblBtn01, lblBtn02})
        larguraBotao = std::max(larguraBotao, legenda->sizeHint().width() + 2 * e(FolgaLegenda));
    // Two buttons share the panel with three gaps, one button with two gaps; at 400 pixels this
    // caps two buttons at 170 each.
    const int larguraMaxima =
        doisBotoes ? (larguraPainel - 3 * espaco) / 2 : larguraPainel - 2 * espaco;
    // Never below one pixel, even on a panel narrower than the gaps.
    larguraBotao = std::max(1, std::min(larguraBotao, larguraMaxima));
    const int larguraCentral = doisBotoes ? 2 * larguraBotao + espaco : larguraBotao;
    // The buttons are centred: two 140-pixel buttons and a 20-pixel gap make 300 pixels, starting
    // at x 50 on a 400-pixel panel.
    layCentral->setGeometry((larguraPainel - larguraCentral) / 2, 0, larguraCentral, alturaLinha);
    retBtn01->setGeometry(0, 0, larguraBotao, alturaLinha);
    retBtn02->setGeometry(larguraBotao + espaco, 0, larguraBotao, alturaLinha);
    lblBtn01->setGeometry(retBtn01->rect());
    lblBtn02->setGeometry(retBtn02->rect());
}

void TfrmMensagem::Responde(int resultado) {
    // The callback is copied before closing, so it stays alive even if it installs another
    // callback while running.
    const TEventoResultado evento = FEvent_Result;
    lblMensagem->clear();
    FechaSemResposta();
    if (evento)
        ExecutaProtegido(QStringLiteral("TfrmMensagemErro"), [&] { evento(this, resultado); });
}

void TfrmMensagem::RespondePerson(const TRetangulo* botao) {
    const TEventoResultadoPerson evento = FEvent_ResultPerson;
    // The tag is read before closing; custom buttons always report ResultadoConfirmado.
    const QString tag = botao->TagString();
    lblMensagem->clear();
    FechaSemResposta();
    if (evento)
        ExecutaProtegido(QStringLiteral("TfrmMensagemErro"),
                         [&] { evento(this, ResultadoConfirmado, tag); });
}

bool TfrmMensagem::LinhaOkVisivel() const {
    // isHidden reads the row's own flag, which MostraMensagem clears and MostraBotoes sets, so
    // Enter and Escape do nothing while custom buttons are shown.
    return Visivel() && !layBtn->isHidden();
}

void TfrmMensagem::keyPressEvent(QKeyEvent* evento) {
    if (!EhTeclaDeResposta(evento->key()))
        return TFormPainelTitulado::keyPressEvent(evento);
    // Auto-repeated presses are not recorded, so while a key is held its first press stays the one
    // to match.
    if (!evento->isAutoRepeat())
        FTeclaPressionada = evento->key();
    evento->accept();
}

void TfrmMensagem::keyReleaseEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    if (!EhTeclaDeResposta(tecla))
        return TFormPainelTitulado::keyReleaseEvent(evento);
    evento->accept();
    // A release counts only for the key whose press was recorded here, but the key is consumed
    // even when it does not count.
    if (evento->isAutoRepeat() || tecla != FTeclaPressionada || !LinhaOkVisivel())
        return;
    FTeclaPressionada = 0;
    if (tecla == Qt::Key_Escape) {
        // Escape answers only when Cancel is offered; otherwise it is consumed with no effect.
        if (!imgCancel->isHidden())
            Responde(ResultadoCancelado);
    } else {
        Responde(ResultadoConfirmado);
    }
}

} // namespace travenix
