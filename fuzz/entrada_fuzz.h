#pragma once

#include "verifica_fuzz.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace travenix::fuzz {

// The folder of a target's files for the whole run, in memory where the system has a tmpfs:
// every input goes through a file, and a disk would set the pace.
inline QString PastaFuzz() {
    static const QTemporaryDir pasta((QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm")
                                          : QDir::tempPath()) +
                                     QStringLiteral("/travenix_fuzz_XXXXXX"));
    Verifica(pasta.isValid());
    return pasta.path();
}

// Writes the input to the named file of that folder; gives the file's path.
inline QString GravaEntrada(const QByteArray& conteudo, const QString& nome) {
    const QString caminho = PastaFuzz() + u'/' + nome;
    QFile saida(caminho);
    Verifica(saida.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
             saida.write(conteudo) == conteudo.size());
    return caminho;
}

} // namespace travenix::fuzz
