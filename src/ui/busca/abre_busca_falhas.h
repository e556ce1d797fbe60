#pragma once

#include "common/eventos.h"

#include <QString>

class QWidget;

namespace travenix {

class TfrmBuscaFalhas;

// The program's one fault search screen, made over pai on first use (the browser starts only
// when a search is asked for) and kept for the rest of the program: scaled to the program,
// searching the fault with option 1. Its close button hides it, then calls aoFechar.
TfrmBuscaFalhas* AbreBuscaFalhas(QWidget* pai, const QString& montadora, const QString& modelo,
                                 const QString& descricao, const QString& falha,
                                 TNotifyEvent aoFechar = {});

} // namespace travenix
