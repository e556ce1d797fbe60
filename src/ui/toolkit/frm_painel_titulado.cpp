/*
 * Lays out the panel shared by the dialog and the information box: a shadowed backdrop over the
 * whole scale layer, then a rounded panel centred between the side margins with its title bar and
 * text. Below the text is a footer, sized by the subclass through AlturaRodape and placed through
 * PosicionaRodape. Both configuration and new texts end in Posiciona, which recomputes every
 * geometry from the current layer size and scale.
 */
#include "ui/toolkit/frm_painel_titulado.h"

#include "ui/toolkit/escala.h"
#include "ui/toolkit/fundo_sombreado.h"
#include "ui/toolkit/label_texto.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/texto_mensagem.h"

#include <QLabel>
#include <algorithm>

namespace travenix {

namespace {

// Narrowest panel (logical) kept when the side margins would squeeze it further.
constexpr double LarguraMinimaPainel = 280;
constexpr double RaioPainel = 6;
constexpr double TamanhoSombra = 8;
constexpr double FonteTitulo = 18;
constexpr double FonteMensagem = 16;

} // namespace

TFormPainelTitulado::TFormPainelTitulado(const QString& nome)
    : TOverlay(nome), FCor1(Tema::CorPrimariaEscura), FCor2(Tema::CorPrimaria),
      retFundo(new TFundoSombreado(QStringLiteral("retFundo"), LayScale())),
      retCentro(new TRetangulo(QStringLiteral("retCentro"), retFundo)),
      retTitulo(new TRetangulo(QStringLiteral("retTitulo"), retCentro)),
      lblTitulo(CriaLabelTexto(QStringLiteral("lblTitulo"), retTitulo, Qt::AlignCenter, true)),
      lblMensagem(CriaLabelTexto(QStringLiteral("lblMensagem"), retCentro, Qt::AlignCenter, true)) {
    retFundo->SetCor(Tema::CorFundoDialogo);
    retFundo->AdicionaSombra(retCentro);
    retCentro->SetGradiente(Tema::CorPainelInicio, Tema::CorPainelFim);
    // Only this class's version runs here; subclasses call their own after construction.
    AplicaConfiguracao();
}

void TFormPainelTitulado::ConfiguraMensagem(std::uint32_t Cor1, std::uint32_t Cor2, float Scale,
                                            float Margin) {
    FCor1 = Cor1;
    FCor2 = Cor2;
    // A zero or negative scale falls back to 1.
    FScale = Scale > 0 ? Scale : 1.0f;
    FMargin = Margin;
    AplicaConfiguracao();
    // Restyled and laid out again at once, so a change of scale also takes effect on a visible
    // panel.
    Posiciona();
}

void TFormPainelTitulado::AplicaConfiguracao() {
    const TEscala escala(FScale);
    retTitulo->SetGradiente(FCor1, FCor2);
    retCentro->SetRaio(escala(RaioPainel));
    retTitulo->SetRaio(escala(RaioPainel), TRetangulo::Cantos::Superiores);
    retFundo->SetTamanhoSombra(escala(TamanhoSombra));
    escala.AplicaEstiloTexto(lblTitulo, Tema::CorTextoClaro, FonteTitulo, true);
    escala.AplicaEstiloTexto(lblMensagem, Tema::CorTextoEscuro, FonteMensagem);
}

void TFormPainelTitulado::DefineTextos(const QString& titulo, const QString& texto,
                                       double alturaLogica) {
    FAlturaLogica = alturaLogica;
    lblTitulo->setText(titulo);
    lblMensagem->setText(texto);
    Posiciona();
}

void TFormPainelTitulado::Posiciona() {
    using namespace MedidasMensagem;
    const TEscala e(FScale);
    const int largura = LayScale()->width();
    const int altura = LayScale()->height();
    retFundo->setGeometry(0, 0, largura, altura);

    const int margem = e.MargemLateral(FMargin, largura, LarguraMinimaPainel);
    const int larguraPainel = largura - 2 * margem;
    const int larguraTexto = larguraPainel - e(MargemTextoEsquerda) - e(MargemTextoDireita);
    const int fixo = e(AlturaTitulo) + e(MargemTextoTopo) + e(MargemTextoBase) + e(AlturaRodape());
    // heightForWidth may answer -1 for a label that cannot tell, and max(0) keeps that from
    // shrinking the panel; the width passed is at least 1.
    const int alturaTexto = std::max(0, lblMensagem->heightForWidth(std::max(1, larguraTexto)));
    // The text height plus the fixed parts, at least the requested minimum and at most the area:
    // with a minimum of 200, fixed parts of 150 and text of 80 the panel is 230 high, and in a
    // 600-pixel area it is centred at y 185.
    const int alturaPainel = std::min(altura, std::max(e(FAlturaLogica), fixo + alturaTexto));

    retCentro->setGeometry(margem, (altura - alturaPainel) / 2, larguraPainel, alturaPainel);
    retTitulo->setGeometry(0, 0, larguraPainel, e(AlturaTitulo));
    // The title is inset 6 logical pixels on each side.
    lblTitulo->setGeometry(e(6), 0, larguraPainel - e(12), e(AlturaTitulo));
    const int topoTexto = e(AlturaTitulo) + e(MargemTextoTopo);
    lblMensagem->setGeometry(e(MargemTextoEsquerda), topoTexto, larguraTexto,
                             alturaPainel - topoTexto - e(MargemTextoBase) - e(AlturaRodape()));
    // Called last, with the final panel size, so the footer fits the space left below the text.
    PosicionaRodape(larguraPainel, alturaPainel);
}

} // namespace travenix
