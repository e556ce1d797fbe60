#pragma once

#include "context/program_context.h"

#include <QString>

namespace travenix {

class TClassHttpLib;

// The dictionaries' archive on the catalogue address, kept in the base folder.
inline const QString ArquivoDicionariosZip = QStringLiteral("dicionarios.zip");

// Fetches the dictionaries' archive into the base folder and puts its files in place of the
// installed ones. The archive is unpacked aside first, so a download or archive that fails
// raises Falha with the installed dictionaries untouched.
void AtualizaDicionariosBase(TClassHttpLib& http, const TContextoPrograma& ctx = Contexto());

} // namespace travenix
