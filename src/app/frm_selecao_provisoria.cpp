/*
 * Builds a simple screen that covers the window with a translucent backdrop, a title bar, a notice
 * and an exit button. It stays hidden until ShowModalidades lays it out, shows it and raises it
 * above the other screens. The exit button asks for confirmation, and only a confirmed answer runs
 * the close event given to SetEventClose.
 */
#include "app/frm_selecao_provisoria.h"

#include "app/context/program_context.h"
#include "i18n/dicionario.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/label_texto.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"

#include <QLabel>

namespace travenix {

namespace {

// Logical sizes, scaled by TEscala in Posiciona.
constexpr double AlturaTitulo = 56;
constexpr double LarguraBotao = 160;
constexpr double AlturaBotao = 48;
constexpr double AlturaAviso = 90;

} // namespace

TfrmSelecao::TfrmSelecao(QWidget* parent)
    : QWidget(parent), retTitulo(new QWidget(this)),
      lblTitulo(CriaLabelTexto(QStringLiteral("lblTitulo"), retTitulo, Qt::AlignCenter, false)),
      lblAviso(CriaLabelTexto(QStringLiteral("lblAviso"), this, Qt::AlignCenter, true)),
      retSair(new TRetangulo(QStringLiteral("retSair"), this)),
      lblSair(CriaLabelTexto(QStringLiteral("lblSair"), retSair, Qt::AlignCenter, false)) {
    setObjectName(QStringLiteral("frmSelecao"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#frmSelecao { background: rgba(4, 18, 31, 215); }"));
    retTitulo->setObjectName(QStringLiteral("retTitulo"));
    retTitulo->setAttribute(Qt::WA_StyledBackground);
    // Only the low 24 bits of the theme colour are used, written as six hex digits padded with
    // zeros, so any alpha byte is dropped.
    retTitulo->setStyleSheet(QStringLiteral("#retTitulo { background: #%1; }")
                                 .arg(Tema::CorBarraTitulo & 0xFFFFFF, 6, 16, QChar(u'0')));
    lblTitulo->setText(QStringLiteral("Travenix"));
    lblAviso->setText(Traduz(QStringLiteral("SelecaoEmBreve")));
    lblSair->setText(TraduzUpper(QStringLiteral("Sair")));
    retSair->SetGradiente(Tema::CorDestaque, Tema::CorPrimaria);
    retSair->SetRaio(8);
    connect(retSair, &TRetangulo::Clicado, this, &TfrmSelecao::ConfirmaSaida);
    // Hidden from construction on; only ShowModalidades makes it visible.
    hide();
}

void TfrmSelecao::ShowModalidades() {
    Posiciona();
    show();
    raise();
}

// Text styles and geometry are recomputed on every resize, so a changed scale factor also takes
// effect here.
void TfrmSelecao::resizeEvent(QResizeEvent*) {
    Posiciona();
}

void TfrmSelecao::Posiciona() {
    const TEscala escala(Contexto().FatorEscala);
    escala.AplicaEstiloTexto(lblTitulo, Tema::CorTextoClaro, 20, true);
    escala.AplicaEstiloTexto(lblAviso, Tema::CorTextoClaro, 18);
    escala.AplicaEstiloTexto(lblSair, Tema::CorTextoClaro, 16, true);
    retTitulo->setGeometry(0, 0, width(), escala(AlturaTitulo));
    lblTitulo->setGeometry(retTitulo->rect());
    // The notice in the middle with the exit button under it, clear of the maker's logo.
    const int margem = escala(24);
    const int larguraBotao = escala(LarguraBotao);
    const int alturaBotao = escala(AlturaBotao);
    const int alturaAviso = escala(AlturaAviso);
    // Example with FatorEscala 1 in a 1280x800 screen: (800-90-24-48)/2 = 319, so the notice spans
    // y 319 to 409 and the button y 433 to 481 at x 560. The pair is centred vertically.
    const int topo = (height() - alturaAviso - margem - alturaBotao) / 2;
    lblAviso->setGeometry(margem, topo, width() - 2 * margem, alturaAviso);
    retSair->setGeometry((width() - larguraBotao) / 2, topo + alturaAviso + margem, larguraBotao,
                         alturaBotao);
    lblSair->setGeometry(retSair->rect());
}

// An unset close event is checked for, so a confirmation before SetEventClose does nothing.
void TfrmSelecao::ConfirmaSaida() {
    ControllerConfirmacaoShow(QStringLiteral("Confirmacao"), QStringLiteral("ConfirmaFecharSW"),
                              [this](QObject*, int resultado) {
                                  if (resultado == ResultadoConfirmado && FEventClose)
                                      FEventClose();
                              });
}

} // namespace travenix
