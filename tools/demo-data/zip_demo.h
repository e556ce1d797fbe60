#pragma once

#include <QByteArray>
#include <QString>
#include <ctime>

namespace travenix {

// The time every entry carries: 2026-11-30 08:00:00 UTC, the catalogue's creation.
inline constexpr std::time_t HoraEntradaZip = 1796025600;

// Writes a zip archive holding one file (the file server's form of every SQL file and script
// package). Throws Falha when the archive cannot be written.
void GravaZip(const QString& arquivoZip, const QString& nomeEntrada, const QByteArray& conteudo);

// Writes a zip archive of the files of a folder, each entry named by its path below the folder
// ("bin/travenix"), read from disk as the archive is written. Throws Falha.
void GravaZipPasta(const QString& arquivoZip, const QString& pasta);

} // namespace travenix
