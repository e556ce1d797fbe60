#pragma once

#include "context/program_context.h"
#include "update/auto_atualizacao.h"

#include <QString>
#include <functional>
#include <optional>

namespace travenix {

class TClassHttpLib;

// The updater program, kept in the autoupdate folder, and the files it shares with us there.
inline const QString NomeAtualizador = QStringLiteral("travenix-autoupdate");
inline const QString ArquivoInfoAutoUpdate = QStringLiteral("info_autoupdate.json");
inline const QString ArquivoManifestoAtualizador = QStringLiteral("autoupdate.json");
// The program's version manifest on the program-files address.
inline const QString ArquivoManifestoPrograma = QStringLiteral("update_travenix.json");

// Fetches the program's version manifest into the data folder and gives it when its version is
// greater than the running program's, none when it is not. Raises Falha when the manifest
// cannot be fetched, read or compared.
std::optional<TClassJsonApp> VersaoNovaPublicada(TClassHttpLib& http,
                                                 const std::function<void(const QString&)>& status,
                                                 const TContextoPrograma& ctx = Contexto());

// The program's self-update: describes the wanted update (manifesto, for the program at
// caminhoPrograma) to the updater, refreshes the updater from the program-files address when a
// newer one is published, and starts it. True when it started; the caller then ends the
// program. Any failure is traced and gives false with nothing started.
bool AtualizaExecutavel(TClassHttpLib& http, const TClassJsonApp& manifesto,
                        const QString& caminhoPrograma,
                        const std::function<void(const QString&)>& status,
                        const TContextoPrograma& ctx = Contexto());

} // namespace travenix
