#pragma once

#include <QList>
#include <QString>

namespace travenix {

// The running processes (of this user) whose program file is caminho. Read from
// /proc/PID/exe, which names the very file a process runs whatever it was started as (a
// link, a relative path, a name longer than the 15 characters the process name keeps), so
// every instance is found without the program telling us its process id.
QList<qint64> ProcessosDoPrograma(const QString& caminho);

// True while the process exists and has not ended (a zombie nobody reaped counts as ended).
bool ProcessoVivo(qint64 pid);

} // namespace travenix
