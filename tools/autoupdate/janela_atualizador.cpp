/*
 * Builds and updates the updater window. The constructor lays out the title, text, bar and a
 * hidden Close button and removes the window's own close button. Progresso shows each step, and
 * Final shows the outcome and lets the user close.
 */
#include "janela_atualizador.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace travenix {

TJanelaAtualizador::TJanelaAtualizador(const QString& nomeApp)
    : FTitulo(QStringLiteral("Atualizando o ") + nomeApp), FFechar(QStringLiteral("Fechar")) {
    setWindowTitle(nomeApp + QStringLiteral(" - Atualização"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    QFont fonte = FTitulo.font();
    fonte.setBold(true);
    FTitulo.setFont(fonte);
    FTexto.setWordWrap(true);
    FBarra.setRange(0, 100);
    FFechar.setVisible(false);
    layout->addWidget(&FTitulo);
    layout->addWidget(&FTexto);
    layout->addWidget(&FBarra);
    layout->addWidget(&FFechar, 0, Qt::AlignRight);
    connect(&FFechar, &QPushButton::clicked, this, &QWidget::close);
    // The width is fixed at 420, and the height starts at what the layout minimally needs.
    resize(420, minimumSizeHint().height());
}

void TJanelaAtualizador::AjustaAltura() {
    // A long message wraps: the window grows to show all of it at its width.
    const int altura = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : sizeHint().height();
    resize(width(), qMax(altura, minimumSizeHint().height()));
}

void TJanelaAtualizador::Progresso(const QString& texto, int porcento) {
    FTexto.setText(texto);
    FBarra.setValue(porcento);
    AjustaAltura();
    // Processing pending events lets the new text and bar value paint while the caller keeps the
    // event loop busy with the update.
    QCoreApplication::processEvents();
}

void TJanelaAtualizador::Final(const QString& mensagem, bool sucesso) {
    FTexto.setText(mensagem);
    // After a failure the bar stays where it stopped.
    if (sucesso)
        FBarra.setValue(100);
    // In Qt, changing a window flag on a visible widget hides it, so show() is called again at the
    // end.
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    FFechar.setVisible(true);
    AjustaAltura();
    show();
}

} // namespace travenix
