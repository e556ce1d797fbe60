#pragma once

// The widget tests' reading and answering of the program's message dialog. Header-only:
// it needs the UI toolkit, which only the widget suites link.
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/frm_mensagem.h"

#include <QLabel>
#include <QTest>

namespace travenix::teste {

// The text of the message dialog on screen, empty when none is.
inline QString Mensagem() {
    return ControllerMensagemVisivel()
               ? FormMensagem().findChild<QLabel*>(QStringLiteral("lblMensagem"))->text()
               : QString();
}

// Answers the message dialog with one of its buttons ("imgOk", "imgSim", "retBtn01"...).
inline void Responde(const char* botao) {
    QTest::mouseClick(FormMensagem().findChild<QWidget*>(QString::fromLatin1(botao)),
                      Qt::LeftButton);
}

} // namespace travenix::teste
