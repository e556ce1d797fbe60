#pragma once

#include <QString>

namespace travenix {

// Every program carries its version as a stamp: the marker "TRAVENIX-VERSAO=" and the version
// "%d.%d.%d.%d" in a fixed-size field padded with NULs, so the version of a program file can be
// read (and rewritten) without running it.

// The version stamped in the file, or empty when the file is unreadable or has no stamp.
QString VersaoArquivo(const QString& caminho);
// The running program's own stamp, read from memory (a rewritten file reports its new version).
QString VersaoArquivo();
// Rewrites the stamp of a program file in place. Raises Falha when the version is not four
// numbers, does not fit the field, or the file has no stamp.
void ReescreveVersaoArquivo(const QString& caminho, const QString& versao);

} // namespace travenix
