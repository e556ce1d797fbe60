#pragma once

#include "diagnosis/session/varreduras_falhas.h"

#include <QString>

namespace travenix {

class IDestinoRelatorio;

// One fault line of the list: its text, the fault's ID, the JSON form of the history's record
// of it, and after an erase whether it was there before.
struct TLinhaFalha {
    quint64 ID = 0;
    QString Texto;
    QString Json;
    TEstadoFalhaVarredura Estado = TEstadoFalhaVarredura::esSimples;
};

// What the fault frame's logic needs from its widget. Keys are dictionary keys; the dialogs do
// not block.
class TVistaFalhas {
public:
    virtual ~TVistaFalhas() = default;

    virtual void LimpaLista() = 0;
    // A line with a message instead of a fault.
    virtual void LinhaMensagem(const QString& chave) = 0;
    virtual void LinhaFalha(const TLinhaFalha& linha) = 0;
    // A fault the reading before the erase had and this one no longer finds.
    virtual void LinhaAusente(const QString& texto) = 0;

    // The status box; the argument fills the text's number (empty when the text has none).
    virtual void Status(const QString& chave, const QString& argumento) = 0;
    virtual void EscondeStatus() = 0;
    virtual void Mensagem(const QString& titulo, const QString& chave) = 0;
    // Whether a message or question dialog is on screen now.
    virtual bool MensagemVisivel() const = 0;

    // Where the diagnosis report is written and opened.
    virtual IDestinoRelatorio& DestinoRelatorio() = 0;
};

} // namespace travenix
