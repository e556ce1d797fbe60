/*
 * Builds one result row from three labels that let the mouse pass through them. Text and status
 * are set on demand. The picture is kept by name so that each rescale can fetch it again at the
 * new size. resizeEvent places the labels by hand from the scaled constants.
 */
#include "ui/autosearch/linha_busca_automatica.h"

#include "context/program_context.h"
#include "ui/images/dm_images.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"

#include <QLabel>

namespace travenix {

namespace {

constexpr std::uint32_t CorStatus = 0xFF708090;
constexpr double AlturaTexto = 24;
constexpr double FonteTexto = 16;
constexpr double FonteStatus = 13;
constexpr double Margem = 8;

QLabel* CriaRotulo(const QString& nome, QWidget* pai) {
    auto* rotulo = new QLabel(pai);
    rotulo->setObjectName(nome);
    // Clicks and hover go through the label to the row under it.
    rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    return rotulo;
}

} // namespace

TLinhaBuscaAutomatica::TLinhaBuscaAutomatica(const QString& ATexto, QWidget* parent)
    : QWidget(parent), ItemSelecao(CriaRotulo(QStringLiteral("ItemSelecao"), this)),
      ItemStatus(CriaRotulo(QStringLiteral("ItemStatus"), this)),
      ItemImage(CriaRotulo(QStringLiteral("ItemImage"), this)) {
    setObjectName(QStringLiteral("linhaBuscaAutomatica"));
    ItemSelecao->setText(ATexto);
    ItemSelecao->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ItemStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ItemImage->setAlignment(Qt::AlignCenter);
    // At construction FImagem is still empty, so only fonts are applied and no picture is fetched.
    Escala();
}

void TLinhaBuscaAutomatica::SetStatus(const QString& ATexto) {
    ItemStatus->setText(ATexto);
    // The search waits on this thread: the row shows its status before the next step.
    ItemStatus->repaint();
}

void TLinhaBuscaAutomatica::SetImagem(const QString& ANome) {
    // Stored before the fetch so that Escala can fetch the picture again at a new scale, even when
    // no picture module exists yet.
    FImagem = ANome;
    const TEscala e(Contexto().FatorEscala);
    const int lado = e(LadoImagem);
    ItemImage->setPixmap(
        DmImages() ? DmImages()->Imagem(ANome, QSize(lado, lado), devicePixelRatioF()) : QPixmap());
    ItemImage->repaint();
}

QString TLinhaBuscaAutomatica::Texto() const {
    return ItemSelecao->text();
}

QString TLinhaBuscaAutomatica::StatusTexto() const {
    return ItemStatus->text();
}

void TLinhaBuscaAutomatica::Escala() {
    const TEscala e(Contexto().FatorEscala);
    e.AplicaEstiloTexto(ItemSelecao, Tema::CorPrimariaEscura, FonteTexto, true);
    e.AplicaEstiloTexto(ItemStatus, CorStatus, FonteStatus);
    // Only a row that has been given a picture fetches it again.
    if (!FImagem.isEmpty())
        SetImagem(FImagem);
}

// The text on the first half, the status on the second (the list may give the row less than
// it asked for), the picture at the end.
void TLinhaBuscaAutomatica::resizeEvent(QResizeEvent*) {
    const TEscala e(Contexto().FatorEscala);
    const int margem = e(Margem);
    const int lado = e(LadoImagem);
    // Example at scale 1: a row of the full 48 gives min(24, 24) = 24 per line. If the list gives
    // only 40, each line gets 20 and topo is 0.
    const int texto = std::min(e(AlturaTexto), height() / 2);
    // Clamped at 0 so that a narrow row gets empty labels instead of negative widths. Example at
    // scale 1: a width of 300 gives 300 - 24 - 36 = 240.
    const int largura = std::max(0, width() - 3 * margem - lado);
    const int topo = (height() - 2 * texto) / 2;
    ItemSelecao->setGeometry(margem, topo, largura, texto);
    ItemStatus->setGeometry(margem, topo + texto, largura, texto);
    ItemImage->setGeometry(width() - margem - lado, (height() - lado) / 2, lado, lado);
}

} // namespace travenix
