/*
 * Draws a dimming layer over its parent with rounded holes, rings and numbers around the areas the
 * tips name, and places a balloon widget with the tips' texts beside the first marked area. Mostra
 * stores the tips, styles and fills the balloon at the context's scale, makes the layer cover the
 * parent and calls Posiciona. Posiciona asks each tip for its area, pads and clips it into FAreas,
 * and chooses the balloon's side (FLado) and geometry. paintEvent draws only from FAreas and
 * FLado. Resizes of the parent (through eventFilter) and of the layer re-run Posiciona, and Fecha
 * hides the layer and empties both lists.
 */
#include "ui/diagnosis/dicas_tutorial.h"

#include "context/program_context.h"
#include "i18n/dicionario.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace travenix {

namespace {

// Logical sizes (360 x 640 design).
constexpr double LarguraBalao = 340;
// Gap kept between the balloon and the layer's edge; it is also the balloon's inner padding and
// the buttons' side padding, and half of it spaces the balloon's rows.
constexpr double Margem = 12;
constexpr double Folga = 4; // around a marked area
constexpr double Raio = 10;
// Pen width of the rings; also the inset that keeps rings inside the layer and the gap between the
// pointer's tip and the marked area.
constexpr double Anel = 3;
constexpr double Ponta = 14; // the balloon's pointer
constexpr double LadoNumero = 22;
constexpr double FonteTitulo = 17;
constexpr double FonteTexto = 15;
constexpr double FonteBotao = 14;
constexpr double AlturaBotao = 40;
constexpr std::uint32_t CorVeu = 0xB0000000;
constexpr std::uint32_t CorBalao = 0xFFFFFFFF;

} // namespace

// The QPointer captures let the returned function outlive either widget: once one of them is
// destroyed, or alvo is hidden, it yields an empty area and the tip loses its mark.
std::function<QRect()> AreaDoWidget(QWidget* alvo, QWidget* base) {
    return [alvo = QPointer<QWidget>(alvo), base = QPointer<QWidget>(base)] {
        if (!alvo || !base || !alvo->isVisible())
            return QRect();
        // The rectangle is alvo's full size at its origin mapped into base; Qt's mapTo expects
        // base to be one of alvo's ancestors.
        return QRect(alvo->mapTo(base, QPoint(0, 0)), alvo->size());
    };
}

// Builds the balloon's widgets once; their colours, sizes and texts are set on each Mostra, so
// they follow the scale and dictionary at that moment.
TDicasTutorial::TDicasTutorial(const QString& nome, QWidget* parent) : QWidget(parent) {
    setObjectName(nome);
    // Clicks on the veil stay here: the tips are answered by their buttons.
    setAttribute(Qt::WA_NoMousePropagation);
    retBalao = new QWidget(this);
    retBalao->setObjectName(QStringLiteral("retBalaoDicas"));
    // Without this attribute a plain QWidget does not paint the style sheet's background and
    // corner radius that Mostra sets.
    retBalao->setAttribute(Qt::WA_StyledBackground);
    lblTituloDicas = new QLabel(retBalao);
    lblTituloDicas->setObjectName(QStringLiteral("lblTituloDicas"));
    lblDicas = new QLabel(retBalao);
    lblDicas->setObjectName(QStringLiteral("lblDicas"));
    lblDicas->setWordWrap(true);
    // Both buttons start without text; Mostra writes the translated texts.
    btnNaoMostrar = CriaBotao(QStringLiteral("btnNaoMostrar"), {}, retBalao);
    btnOkDicas = CriaBotao(QStringLiteral("btnOkDicas"), {}, retBalao);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnNaoMostrar);
    botoes->addStretch(1);
    botoes->addWidget(btnOkDicas);
    auto* layout = new QVBoxLayout(retBalao);
    layout->addWidget(lblTituloDicas);
    layout->addWidget(lblDicas);
    layout->addLayout(botoes);
    connect(btnOkDicas, &QPushButton::clicked, this, [this] { Fecha(); });
    // The layer closes before the callback runs, so the callback finds it hidden and its lists
    // empty.
    connect(btnNaoMostrar, &QPushButton::clicked, this, [this] {
        Fecha();
        if (FEvent_NaoMostrar)
            FEvent_NaoMostrar();
    });
    // The parent is dereferenced here, so it must not be null; its resizes reach eventFilter.
    parent->installEventFilter(this);
    // Starts hidden; only Mostra shows it.
    hide();
}

void TDicasTutorial::Mostra(QList<TDica> dicas) {
    FDicas = std::move(dicas);
    const TEscala e(Contexto().FatorEscala);
    // Rebuilt on every Mostra from the current scale. The button radius is half the button height
    // (e(40 / 2)), which rounds the ends fully.
    retBalao->setStyleSheet(
        QStringLiteral("#retBalaoDicas { background: %1; border-radius: %2px; }"
                       "QPushButton { border: none; border-radius: %3px; font-size: %4px;"
                       " font-weight: bold; padding: 0px %5px; }"
                       "#btnNaoMostrar { background: transparent; color: %6; }"
                       "#btnOkDicas { background: %7; color: %8; }")
            .arg(CorCss(CorBalao))
            .arg(e(Raio))
            .arg(e(AlturaBotao / 2))
            .arg(e(FonteBotao))
            .arg(e(Margem))
            .arg(CorCss(Tema::CorPrimariaEscura), CorCss(Tema::CorPrimaria),
                 CorCss(Tema::CorTextoClaro)));
    const int margem = e(Margem);
    retBalao->layout()->setContentsMargins(margem, margem, margem, margem);
    retBalao->layout()->setSpacing(e(Margem / 2));
    e.AplicaEstiloTexto(lblTituloDicas, Tema::CorPrimariaEscura, FonteTitulo, true);
    e.AplicaEstiloTexto(lblDicas, Tema::CorTextoEscuro, FonteTexto);
    for (QPushButton* botao : {btnOkDicas, btnNaoMostrar})
        botao->setFixedHeight(e(AlturaBotao));
    lblTituloDicas->setText(Traduz(QStringLiteral("DicasNorviaTitulo")));
    btnOkDicas->setText(Traduz(QStringLiteral("DicaOK")));
    btnNaoMostrar->setText(Traduz(QStringLiteral("NaoMostrarNovamente")));
    QStringList textos;
    // Numbers are prefixed only when there are two or more tips, matching paintEvent, which
    // numbers rings only when FAreas has two or more entries; three tips give "1. ", "2. ", "3. ",
    // joined by blank lines.
    for (int i = 0; i < FDicas.size(); ++i)
        textos << (FDicas.size() > 1 ? QStringLiteral("%1. ").arg(i + 1) : QString()) +
                      FDicas.at(i).Texto;
    lblDicas->setText(textos.join(QStringLiteral("\n\n")));
    // The layer is the parent's child, so the parent's rect() places it over the whole parent.
    setGeometry(parentWidget()->rect());
    show();
    // Raises the layer above siblings created after it, so the veil covers them and receives their
    // clicks.
    raise();
    Posiciona();
    // The marked widgets may still be waiting for their layout: placed again once it ran.
    QTimer::singleShot(0, this, [this] {
        // The check skips the second placement when the layer was closed before the event loop
        // ran.
        if (isVisible())
            Posiciona();
    });
}

// With the lists emptied, a Posiciona started by a later resize finds no tips and draws no rings.
void TDicasTutorial::Fecha() {
    hide();
    FDicas.clear();
    FAreas.clear();
}

void TDicasTutorial::Posiciona() {
    const TEscala e(Contexto().FatorEscala);
    FAreas.clear();
    // A widget at the screen's edge keeps its whole ring inside the layer.
    const int anel = e(Anel);
    // With Anel 3 at scale 1 on a 360 x 640 layer, dentro runs from (3,3) to (356,636).
    const QRect dentro = rect().adjusted(anel, anel, -anel, -anel);
    for (const TDica& dica : FDicas) {
        // A tip without an Area function, or with an empty area, keeps an empty slot, so FAreas
        // stays index-aligned with FDicas and the drawn numbers match the texts.
        const QRect area = dica.Area ? dica.Area() : QRect();
        // Padded by Folga, then clipped to dentro; a padded area lying wholly outside dentro
        // becomes empty as well.
        FAreas
            << (area.isEmpty()
                    ? QRect()
                    : area.adjusted(-e(Folga), -e(Folga), e(Folga), e(Folga)).intersected(dentro));
    }
    const int margem = e(Margem);
    // The layer's width less both margins, capped at the scaled 340 and at least 1. At scale 1, a
    // width of 300 gives 276 and a width of 400 gives 340.
    const int largura = std::max(1, std::min(width() - 2 * margem, e(LarguraBalao)));
    // The balloon's height at that width, which follows the wrapped tip text.
    const int altura = retBalao->heightForWidth(largura);
    // Only the first non-empty area is the balloon's target; the other areas only have to stay
    // uncovered.
    const auto alvo = std::find_if(FAreas.cbegin(), FAreas.cend(),
                                   [](const QRect& area) { return !area.isEmpty(); });
    FLado = TLado::Nenhum;
    // The fallback: centred and without a pointer. It is kept when there is no mark or when no
    // candidate place fits.
    QRect balao(QPoint((width() - largura) / 2, (height() - altura) / 2), QSize(largura, altura));
    if (alvo != FAreas.cend()) {
        // Below the first mark, above it, or beside the marks: the first place inside the
        // layer that hides none of them; centred without a pointer when none is free.
        const auto x = [&](int centro) {
            // Centres the balloon on a point, clamped inside the margins. The max keeps clamp's
            // lower bound from exceeding its upper bound when the layer is narrower than the
            // balloon plus its margins.
            return std::clamp(centro - largura / 2, margem,
                              std::max(margem, width() - margem - largura));
        };
        const auto y = [&](int centro) {
            return std::clamp(centro - altura / 2, margem,
                              std::max(margem, height() - margem - altura));
        };
        // The leftmost edge of all marks, so the Esquerda place clears every mark, not only the
        // target.
        int esquerda = alvo->left();
        for (const QRect& area : FAreas)
            if (!area.isEmpty())
                esquerda = std::min(esquerda, area.left());
        // Candidates in order of preference, each Ponta away from the target so the pointer fits
        // between them. With a target bottom of 200 at scale 1, Abaixo's top is 214.
        const std::pair<TLado, QRect> lugares[] = {
            {TLado::Abaixo,
             {QPoint(x(alvo->center().x()), alvo->bottom() + e(Ponta)), QSize(largura, altura)}},
            {TLado::Acima,
             {QPoint(x(alvo->center().x()), alvo->top() - e(Ponta) - altura),
              QSize(largura, altura)}},
            {TLado::Esquerda,
             {QPoint(esquerda - e(Ponta) - largura, y(alvo->center().y())),
              QSize(largura, altura)}},
        };
        // A candidate must lie wholly inside the margins. x and y clamp only the cross axis, so a
        // place can still fall outside, for example Acima for a target near the top.
        const QRect limite = rect().adjusted(margem, margem, -margem, -margem);
        for (const auto& [lado, lugar] : lugares) {
            // Free means the place overlaps no marked area, so no ring is hidden under the
            // balloon.
            const bool livre = std::none_of(FAreas.cbegin(), FAreas.cend(), [&](const QRect& a) {
                return !a.isEmpty() && a.intersects(lugar);
            });
            if (livre && limite.contains(lugar)) {
                FLado = lado;
                balao = lugar;
                break;
            }
        }
    }
    retBalao->setGeometry(balao);
    // Repaints the veil, rings and pointer for the new FAreas and FLado.
    update();
}

void TDicasTutorial::paintEvent(QPaintEvent*) {
    const TEscala e(Contexto().FatorEscala);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath veu;
    veu.addRect(rect());
    QPainterPath furos;
    for (const QRect& area : FAreas)
        if (!area.isEmpty())
            furos.addRoundedRect(area, e(Raio), e(Raio));
    // The veil is the whole layer minus one rounded hole (radius Raio) for each non-empty area.
    p.fillPath(veu.subtracted(furos), QColor::fromRgba(CorVeu));
    // The pointer from the balloon to the first marked area.
    const QRect balao = retBalao->geometry();
    const auto alvo = std::find_if(FAreas.cbegin(), FAreas.cend(),
                                   [](const QRect& area) { return !area.isEmpty(); });
    // The pointer is drawn only when Posiciona chose a side; a centred balloon gets none.
    if (alvo != FAreas.cend() && FLado != TLado::Nenhum) {
        const int ponta = e(Ponta);
        // Keeps the pointer's base clear of the balloon's rounded corners. At scale 1 the centre
        // stays 24 px from each end, so the base's edge stays 10 px in, past the 10 px corner
        // radius.
        const int folga = e(Raio) + ponta;
        QPolygon seta;
        if (FLado == TLado::Esquerda) {
            // The base lies on the balloon's right edge at the target's clamped centre y; the tip
            // stops Anel short of the area's left edge, where the ring is.
            const int y = std::clamp(alvo->center().y(), balao.top() + folga,
                                     std::max(balao.top() + folga, balao.bottom() - folga));
            seta << QPoint(balao.right(), y - ponta) << QPoint(balao.right(), y + ponta)
                 << QPoint(alvo->left() - e(Anel), alvo->center().y());
        } else {
            const bool abaixo = FLado == TLado::Abaixo;
            const int x = std::clamp(alvo->center().x(), balao.left() + folga,
                                     std::max(balao.left() + folga, balao.right() - folga));
            // Below the target, the base sits one pixel into the balloon's top edge, leaving no
            // gap between pointer and balloon.
            const int base = abaixo ? balao.top() + 1 : balao.bottom();
            seta << QPoint(x - ponta, base) << QPoint(x + ponta, base)
                 << QPoint(x, abaixo ? alvo->bottom() + e(Anel) : alvo->top() - e(Anel));
        }
        p.setPen(Qt::NoPen);
        // Filled in the balloon's colour, so pointer and balloon read as one shape.
        p.setBrush(QColor::fromRgba(CorBalao));
        p.drawPolygon(seta);
    }
    // Rings are drawn after the veil and the pointer, so they lie on top of both.
    QPen anel(QColor::fromRgba(Tema::CorDestaque), e(Anel));
    p.setPen(anel);
    p.setBrush(Qt::NoBrush);
    for (const QRect& area : FAreas)
        if (!area.isEmpty())
            p.drawRoundedRect(area, e(Raio), e(Raio));
    // A single tip is not numbered, matching the unnumbered text in Mostra. Numbers use the index,
    // so they match the texts even when an area in between is empty.
    if (FAreas.size() < 2)
        return;
    QFont fonte = font();
    fonte.setPixelSize(e(FonteBotao));
    fonte.setBold(true);
    p.setFont(fonte);
    const int lado = e(LadoNumero);
    for (int i = 0; i < FAreas.size(); ++i) {
        if (FAreas.at(i).isEmpty())
            continue;
        // On the ring's corner, kept inside the layer.
        const QRect numero(std::max(0, FAreas.at(i).left() - lado / 2),
                           std::max(0, FAreas.at(i).top() - lado / 2), lado, lado);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::CorDestaque));
        p.drawEllipse(numero);
        p.setPen(QColor::fromRgba(Tema::CorTextoEscuro));
        p.drawText(numero, Qt::AlignCenter, QString::number(i + 1));
    }
}

// Reached both on the layer's own resizes and through eventFilter's setGeometry when the parent
// resizes.
void TDicasTutorial::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Posiciona();
}

// The parent's events are not consumed: the base result is returned, so the parent still handles
// its own resize.
bool TDicasTutorial::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == parentWidget() && evento->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(objeto, evento);
}

} // namespace travenix
