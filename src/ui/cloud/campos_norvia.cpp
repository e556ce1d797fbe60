/*
 * Factory functions for the Norvia screen's edits, captions and picture buttons. Each piece is
 * named, given pai as its parent and sized through the given TEscala when it is made.
 */
#include "ui/cloud/campos_norvia.h"

#include "ui/images/dm_images.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace travenix {

namespace {

constexpr double AlturaEdit = 40;
constexpr double FonteEdit = 15;
constexpr double FonteRotulo = 13;

} // namespace

QLineEdit* CriaEditNorvia(const QString& nome, int limite, bool numerico, const TEscala& e,
                          QWidget* pai) {
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(nome);
    // The limit counts every typed character, punctuation included.
    edit->setMaxLength(limite);
    // The number pad of touch devices; typed punctuation stays (the logic takes the digits).
    if (numerico)
        edit->setInputMethodHints(Qt::ImhDigitsOnly);
    e.AplicaEstiloEdit(edit, FonteEdit);
    edit->setFixedHeight(e(AlturaEdit));
    return edit;
}

QLabel* CriaRotuloNorvia(const QString& nome, const QString& texto, const TEscala& e,
                         QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    e.AplicaEstiloTexto(rotulo, Tema::CorBarraTitulo, FonteRotulo, true);
    return rotulo;
}

QPushButton* CriaBotaoImagemNorvia(const QString& nome, const QString& imagem, double lado,
                                   const TEscala& e, QWidget* pai) {
    auto* botao = CriaBotao(nome, QString(), pai);
    botao->setFlat(true);
    botao->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // Example at scale 1: lado 40 gives a 40 x 40 button with a 32 x 32 icon.
    botao->setFixedSize(e(lado), e(lado));
    const QSize tamanho(e(lado * 0.8), e(lado * 0.8));
    botao->setIconSize(tamanho);
    // Without a picture module the button is left with no icon.
    if (DmImages())
        botao->setIcon(DmImages()->Imagem(imagem, tamanho));
    return botao;
}

} // namespace travenix
