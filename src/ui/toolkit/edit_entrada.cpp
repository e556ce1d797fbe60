/*
 * A line edit that rewrites its text to the configured case after each user edit. After a
 * printable key, it removes the last character if the filter rejects it.
 */
#include "ui/toolkit/edit_entrada.h"

#include <QKeyEvent>

namespace travenix {

TEditEntrada::TEditEntrada(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("edtValue"));
    connect(this, &QLineEdit::textEdited, this, [this] { AplicaCaixa(); });
}

void TEditEntrada::AplicaCaixa() {
    const QString atual = text();
    const QString convertido = FCaixa == Caixa::Maiuscula   ? atual.toUpper()
                               : FCaixa == Caixa::Minuscula ? atual.toLower()
                                                            : atual;
    if (convertido == atual)
        return;
    // setText moves the cursor to the end, so restoring it keeps the insertion point in place when
    // the user types in the middle.
    const int cursor = cursorPosition();
    setText(convertido);
    setCursorPosition(cursor);
}

void TEditEntrada::keyPressEvent(QKeyEvent* evento) {
    // The base handler inserts the character first, and its textEdited signal has already applied
    // the case, so the filter sees the converted text.
    QLineEdit::keyPressEvent(evento);
    const QString digitado = evento->text();
    const bool caracterDigitado = !digitado.isEmpty() && digitado.front().isPrint();
    if (!caracterDigitado || !FPermitido || text().isEmpty())
        return;
    const QChar ultimo = text().back();
    if (!FPermitido(ultimo))
        setText(text().chopped(1));
}

} // namespace travenix
