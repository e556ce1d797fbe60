#pragma once

#include "servidor_controle.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace travenix {

using TExecutaComando = std::function<QString(const QString&)>;

// The fault commands a peer server takes as options, run as its control socket runs them. A
// command refused ends the start with "--command: reason" (Falha).
void ExecutaComandosIniciais(const QStringList& comandos, const TExecutaComando& executa);

// The control socket on that path, or none when no path was given. Throws Falha.
std::unique_ptr<TServidorControle> AbreControle(const QString& caminho, TExecutaComando executa);

} // namespace travenix
