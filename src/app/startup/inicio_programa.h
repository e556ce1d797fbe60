#pragma once

#include "context/program_context.h"

#include <QString>

namespace travenix {

class TEtapaOnline;

// The start sequence's decisions and file steps, apart from the screen that drives them.

// Values at creation, folders and flags in their order (base, logs, test mode, data and
// test-script folders and addresses; partner marker; common, zips and autoupdate folders;
// the missing folders created). Keeps InternetDisponivel. Raises Falha.
void PreparaContexto(TContextoPrograma& ctx);

// The device serial number kept in the settings (category "EQUIPAMENTO", key "NR_SERIE").
QString NumeroSerieGuardado();

// Full tracing: the marker file in the base folder; otherwise by the serial number: empty
// gives false, 10 to 99 (the maker's own units) true, any other text the online stage's
// answer, or false without one.
bool DecideDebugTotal(const TContextoPrograma& ctx, const QString& numeroSerie,
                      TEtapaOnline* etapaOnline);

// An installed program carries the dictionary in share/travenix/i18n beside its bin folder (the
// package's /usr and the per-user folder alike): a base folder without one gets a copy. A build's
// program has none there; the run command copies the source tree's. True when copied.
bool CopiaDicionarioInstalado(const QString& pastaPrograma, const QString& pastaBase);

// Deletes every file in the folder (sub-folders stay). False when one could not be deleted.
bool LimpaPastaLogs(const QString& pastaLogs);

} // namespace travenix
