/*
 * Builds the device list tab: a list that takes the tab's spare height, above a reload button,
 * with each click and each reload passed to whatever callback the owner set. A click reports the
 * row index, so the owner must keep its devices in the order it gave them to Mostra.
 */
#include "ui/selection/tab_dispositivos.h"

#include "i18n/dicionario.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace travenix {

TTabDispositivos::TTabDispositivos(QWidget* parent)
    : QWidget(parent), lstDispositivos(new QListWidget(this)),
      btnRecarregar(new QPushButton(
          QStringLiteral("⟳  ") + Traduz(QStringLiteral("ProcurarNovamente")), this)) {
    setObjectName(QStringLiteral("tbiDispositivos"));
    lstDispositivos->setObjectName(QStringLiteral("lstDispositivos"));
    btnRecarregar->setObjectName(QStringLiteral("btnRecarregarDispositivos"));
    // The button never takes keyboard focus, so clicking it leaves focus where it was.
    btnRecarregar->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstDispositivos, 1);
    layout->addWidget(btnRecarregar);
    connect(lstDispositivos, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (FEvent_Clique)
            FEvent_Clique(lstDispositivos->row(item));
    });
    connect(btnRecarregar, &QPushButton::clicked, this, [this] {
        if (FEvent_Recarrega)
            FEvent_Recarrega();
    });
}

// Replaces every row at once; an empty list leaves the tab empty, like Limpa.
void TTabDispositivos::Mostra(const QStringList& itens) {
    lstDispositivos->clear();
    for (const QString& item : itens) {
        auto* linha = new QListWidgetItem(item + QStringLiteral("  ›"), lstDispositivos);
        // Each row ends with an arrow and is 56 pixels high; the 0 width leaves the width to the
        // list.
        linha->setSizeHint(QSize(0, 56));
    }
}

void TTabDispositivos::Limpa() {
    lstDispositivos->clear();
}

} // namespace travenix
