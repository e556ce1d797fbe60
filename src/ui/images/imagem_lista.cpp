/*
 * Draws one named picture from the picture module in the rectangle AreaImagem computes. Mouse
 * events pass through to whatever lies under it.
 */
#include "ui/images/imagem_lista.h"

#include "ui/images/dm_images.h"

#include <QPainter>

namespace travenix {

TImagemLista::TImagemLista(const QString& objeto, Modo modo, QWidget* parent)
    : QWidget(parent), FModo(modo) {
    setObjectName(objeto);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImagemLista::SetNome(const QString& nome) {
    if (nome == FNome)
        return;
    FNome = nome;
    update();
}

QRect TImagemLista::AreaImagem() const {
    const QSize natural = DmImages() ? DmImages()->TamanhoNatural(FNome) : QSize();
    // An empty area (no module, unknown name or a zero-sized widget) makes paintEvent draw
    // nothing.
    if (natural.isEmpty() || rect().isEmpty())
        return {};
    // A 200x100 picture in a 300x300 widget: Cobre gives 600x300 at x = −150; Ajusta gives 300x150
    // at y = 75.
    const QSize tamanho = natural.scaled(
        size(), FModo == Modo::Cobre ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    return QRect(QPoint((width() - tamanho.width()) / 2, (height() - tamanho.height()) / 2),
                 tamanho);
}

void TImagemLista::paintEvent(QPaintEvent*) {
    const QRect area = AreaImagem();
    if (area.isEmpty())
        return;
    QPainter pintor(this);
    pintor.drawPixmap(area.topLeft(), DmImages()->Imagem(FNome, area.size(), devicePixelRatioF()));
}

} // namespace travenix
