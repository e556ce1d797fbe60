#include "autoupdate/processos_programa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace travenix {

QList<qint64> ProcessosDoPrograma(const QString& caminho) {
    const QString alvo = QFileInfo(caminho).canonicalFilePath();
    QList<qint64> pids;
    if (alvo.isEmpty())
        return pids;
    const QStringList entradas = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entrada : entradas) {
        bool numero = false;
        const qint64 pid = entrada.toLongLong(&numero);
        // Other users' processes give no link: they cannot run our per-user install anyway.
        if (numero && QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == alvo &&
            ProcessoVivo(pid))
            pids.append(pid);
    }
    return pids;
}

bool ProcessoVivo(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) S ...": the state follows the last ")" (the name may hold one).
    const QByteArray linha = stat.readAll();
    const qsizetype fim = linha.lastIndexOf(')');
    return fim >= 0 && fim + 2 < linha.size() && linha.at(fim + 2) != 'Z' &&
           linha.at(fim + 2) != 'X';
}

} // namespace travenix
