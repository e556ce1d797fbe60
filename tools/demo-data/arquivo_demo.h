#pragma once

#include <QByteArray>
#include <QString>

namespace travenix {

// Writes a whole file, creating its folder when missing. Throws Falha naming the file.
void GravaArquivo(const QString& arquivo, const QByteArray& conteudo);

// Reads a whole file. Throws Falha naming the file.
QByteArray LeArquivo(const QString& arquivo);

} // namespace travenix
