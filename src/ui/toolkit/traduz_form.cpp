/*
 * Walks a QObject tree and sets translated texts from the form dictionary. TraduzForm fetches the
 * dictionary and the current language, and TraduzComponentes recurses through the children,
 * matching them by object name. PoeTexto writes each text to the property that fits the
 * component's type.
 */
#include "ui/toolkit/traduz_form.h"

#include "i18n/dicionario.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace travenix {

namespace {

void PoeTexto(QObject* componente, const QString& texto) {
    // The first matching cast wins. QAbstractButton covers push buttons, check boxes and radio
    // buttons, and a keyed object of any other type is left unchanged.
    if (auto* label = qobject_cast<QLabel*>(componente))
        label->setText(texto);
    else if (auto* botao = qobject_cast<QAbstractButton*>(componente))
        botao->setText(texto);
    else if (auto* edit = qobject_cast<QLineEdit*>(componente))
        edit->setPlaceholderText(texto);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(componente))
        memo->setPlaceholderText(texto);
    else if (auto* rico = qobject_cast<QTextEdit*>(componente))
        rico->setPlaceholderText(texto);
    else if (auto* grupo = qobject_cast<QGroupBox*>(componente))
        grupo->setTitle(texto);
    else if (auto* acao = qobject_cast<QAction*>(componente))
        acao->setText(texto);
}

void TraduzComponentes(QObject* dono, const TDicionarioBase& dicionario, const QString& idioma) {
    for (QObject* componente : dono->children()) {
        const QString nome = componente->objectName();
        // A keyed component is not descended into, so its own children keep their texts.
        // Non-widget objects without a key are skipped.
        if (!dicionario.ExisteChave(nome)) {
            if (componente->isWidgetType())
                TraduzComponentes(componente, dicionario, idioma);
            continue;
        }
        PoeTexto(componente, dicionario.Traduz(nome, idioma));
    }
}

} // namespace

void TraduzForm(QObject* tela) {
    const TDicionarioBase* dicionario = TDicionario::DicionarioForm();
    const QString idioma = TDicionario::IdiomaAtual();
    if (tela == nullptr || dicionario == nullptr || idioma.isEmpty())
        return;
    TraduzComponentes(tela, *dicionario, idioma);
}

} // namespace travenix
