#pragma once

#include <QString>

namespace travenix {

// The CRC-64/WE of a file's whole content as unsigned decimal text, read in blocks; empty for
// a missing or empty file. Raises Falha "Falha ao ler arquivo: " + CR + path + CR + reason
// when the file exists but cannot be read.
QString CrcArquivo(const QString& caminho);

} // namespace travenix
