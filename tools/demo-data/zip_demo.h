#pragma once

#include <QByteArray>
#include <QString>

namespace travenix {

// Writes a zip archive holding one file (the file server's form of every SQL file and script
// package). Throws Falha when the archive cannot be written.
void GravaZip(const QString& arquivoZip, const QString& nomeEntrada, const QByteArray& conteudo);

} // namespace travenix
