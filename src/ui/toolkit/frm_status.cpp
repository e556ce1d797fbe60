/*
 * Shows a pill-shaped, one-line banner centred on a shadowed backdrop. ConfiguraStatus stores
 * colours, scale and margin, then restyles and lays out again. MostraStatus sets the text, shows
 * the overlay and has it painted before returning to the caller.
 */
#include "ui/toolkit/frm_status.h"

#include "ui/toolkit/escala.h"
#include "ui/toolkit/fundo_sombreado.h"
#include "ui/toolkit/label_texto.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>

namespace travenix {

namespace {

constexpr double AlturaFaixa = 62;
constexpr double LarguraMinimaFaixa = 200;
constexpr double FonteStatus = 16;
constexpr double TamanhoSombra = 6;
// Integer margins, scaled like the other sizes when used.
constexpr int MargemEsquerda = 6, MargemTopo = 7, MargemDireita = 6, MargemBase = 7;

} // namespace

TfrmStatus::TfrmStatus()
    : TOverlay(QStringLiteral("frmStatus")), FCor1(Tema::CorStatusInicio),
      FCor2(Tema::CorStatusFim),
      retFundo(new TFundoSombreado(QStringLiteral("retFundo"), LayScale())),
      rdrPopupStatus(new TRetangulo(QStringLiteral("rdrPopupStatus"), retFundo)),
      lblStatus(
          CriaLabelTexto(QStringLiteral("lblStatus"), rdrPopupStatus, Qt::AlignCenter, true)) {
    retFundo->SetCor(Tema::CorFundoDialogo);
    retFundo->AdicionaSombra(rdrPopupStatus);
    AplicaConfiguracao();
}

void TfrmStatus::ConfiguraStatus(std::uint32_t Cor1, std::uint32_t Cor2, float Scale,
                                 float Margin) {
    FCor1 = Cor1;
    FCor2 = Cor2;
    // A zero or negative scale falls back to 1.
    FScale = Scale > 0 ? Scale : 1.0f;
    FMargin = Margin;
    AplicaConfiguracao();
    Posiciona();
}

void TfrmStatus::AplicaConfiguracao() {
    const TEscala escala(FScale);
    rdrPopupStatus->SetGradiente(FCor1, FCor2);
    rdrPopupStatus->SetRaio(0, TRetangulo::Cantos::Pilula);
    retFundo->SetTamanhoSombra(escala(TamanhoSombra));
    escala.AplicaEstiloTexto(lblStatus, Tema::CorTextoClaro, FonteStatus, true);
}

void TfrmStatus::MostraStatus(const QString& texto) {
    lblStatus->setText(texto);
    Mostra();
    // Only the window system's own work: a click now must not start anything.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // repaint paints right away, unlike update, which would wait for the event loop.
    repaint();
}

void TfrmStatus::Posiciona() {
    const TEscala e(FScale);
    const int largura = LayScale()->width();
    const int altura = LayScale()->height();
    retFundo->setGeometry(0, 0, largura, altura);
    const int margem = e.MargemLateral(FMargin, largura, LarguraMinimaFaixa);
    const int alturaFaixa = e(AlturaFaixa);
    // Centred vertically and spanning the width between the two side margins.
    rdrPopupStatus->setGeometry(margem, (altura - alturaFaixa) / 2, largura - 2 * margem,
                                alturaFaixa);
    // The round ends take some room from the text.
    const int folga = alturaFaixa / 3;
    // At scale 1 the banner is 62 high and folga is 20, so the label starts at x 26, is 52 pixels
    // narrower than the banner and is 48 high.
    lblStatus->setGeometry(e(MargemEsquerda) + folga, e(MargemTopo),
                           rdrPopupStatus->width() - e(MargemEsquerda) - e(MargemDireita) -
                               2 * folga,
                           alturaFaixa - e(MargemTopo) - e(MargemBase));
}

} // namespace travenix
