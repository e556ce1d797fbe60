#pragma once

#include "database/dm_travenix.h"

#include <QString>

namespace travenix {

// The program's one data module: created before the screens, freed at exit.
TDmTravenix* DmTravenix();
TDmTravenix& CriaDmTravenix();
void LiberaDmTravenix();

inline const QString ArquivoConfJson = QStringLiteral("conf.json");

// Opens the catalogue database of the data folder through the data module. False with
// mensagem "Arquivo de configuração não encontrado" when the folder has no "conf.json";
// false without a data module. "Falha de Conexão" propagates.
bool AbreBancoDados(const QString& pastaDados, QString& mensagem, TDmTravenix* dm = DmTravenix());

// True when the connection is open and the catalogue's MONTADORAS table exists; false
// otherwise or on any error.
bool CatalogoPresente(TDmTravenix* dm = DmTravenix());

} // namespace travenix
