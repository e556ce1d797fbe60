#pragma once

#include <QString>
#include <cstdio>

class QCoreApplication;

namespace travenix {

// SIGINT and SIGTERM end the application's event loop, so the servers of a tool close and
// clean up (a pty link, a socket file) as on a normal exit. False when the signal pipe could
// not be made.
bool EncerraComSinais(QCoreApplication& app);

// One line, flushed at once: whoever started the tool may be waiting for it.
void EscreveLinha(FILE* saida, const QString& texto);

} // namespace travenix
