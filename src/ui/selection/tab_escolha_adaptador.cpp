/*
 * Shows up to two adapters side by side, each a clickable picture over its name, and reports which
 * one the user picks. Preenche writes each side's id, name and picture. An event filter on the two
 * pictures turns a mouse release into a call with that side's id. A side whose id is 0 ignores
 * clicks, so an empty side does nothing.
 */
#include "ui/selection/tab_escolha_adaptador.h"

#include "i18n/dicionario.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace travenix {

TTabEscolhaAdaptador::TTabEscolhaAdaptador(QWidget* parent)
    : QWidget(parent), lblEscolhaAdaptador(new QLabel(this)) {
    setObjectName(QStringLiteral("tbiEscolherAdaptador"));
    lblEscolhaAdaptador->setObjectName(QStringLiteral("lblEscolhaAdaptador"));
    lblEscolhaAdaptador->setAlignment(Qt::AlignCenter);
    lblEscolhaAdaptador->setWordWrap(true);
    lblEscolhaAdaptador->setText(Traduz(QStringLiteral("EscolhaAdaptador")));
    auto* layout = new QVBoxLayout(this);
    auto* lados = new QHBoxLayout;
    layout->addWidget(lblEscolhaAdaptador);
    layout->addLayout(lados, 1);
    // Both columns always exist, even for a system with fewer adapters; Preenche empties a side
    // rather than removing it.
    for (int k = 0; k < 2; ++k) {
        auto* coluna = new QVBoxLayout;
        TLado& lado = FLados[k];
        lado.Imagem = new QLabel(this);
        lado.Imagem->setObjectName(QStringLiteral("imgEscolhaAdaptador%1").arg(k + 1));
        lado.Imagem->setAlignment(Qt::AlignCenter);
        lado.Imagem->setMinimumSize(160, 120);
        lado.Imagem->setCursor(Qt::PointingHandCursor);
        // QLabel has no click signal, so the tab filters its own pictures' events and reads the
        // release in eventFilter.
        lado.Imagem->installEventFilter(this);
        lado.Nome = new QLabel(this);
        lado.Nome->setObjectName(QStringLiteral("lblEscolhaAdaptador%1").arg(k + 1));
        lado.Nome->setAlignment(Qt::AlignCenter);
        lado.Nome->setWordWrap(true);
        // The name right under its picture, the pair in the middle of the tab.
        coluna->addStretch(1);
        coluna->addWidget(lado.Imagem);
        coluna->addWidget(lado.Nome);
        coluna->addStretch(1);
        lados->addLayout(coluna, 1);
    }
}

void TTabEscolhaAdaptador::Preenche(
    const std::vector<TSistemaSelecionado::TAdaptador>& adaptadores) {
    // Example: with one adapter, side 0 gets its id, name and picture, and side 1 gets id 0, no
    // name and no picture, so side 1 cannot be clicked.
    for (size_t k = 0; k < 2; ++k) {
        TLado& lado = FLados[k];
        const bool existe = k < adaptadores.size();
        lado.Id = existe ? adaptadores[k].Id : 0;
        lado.Nome->setText(existe ? adaptadores[k].Nome : QString());
        const QPixmap foto(existe ? adaptadores[k].Imagem : QString());
        // Without a picture the name is what the user clicks.
        lado.Imagem->setPixmap(foto.isNull() ? QPixmap()
                                             : foto.scaled(QSize(320, 240), Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation));
        lado.Imagem->setText(foto.isNull() && existe ? adaptadores[k].Nome : QString());
    }
}

bool TTabEscolhaAdaptador::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease)
        for (const TLado& lado : FLados)
            if (objeto == lado.Imagem && lado.Id != 0 && FEvent_Escolhido) {
                FEvent_Escolhido(lado.Id);
                // Returning true ends the release here; every other event goes to the base filter.
                return true;
            }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace travenix
