#pragma once

#include "launch/temporizador.h"
#include "launch/verificacao_script.h"

#include <QString>
#include <functional>

namespace travenix {

class TClass_Tarvik;

// What the search's script check shows while it works.
struct TAvisosScriptBusca {
    // The status of the candidate's line (a dictionary key).
    std::function<void(const QString& AChave)> Status;
    // Takes the status box away after an upload.
    std::function<void()> EscondeStatus;
};

// The automatic search's script check: true when the device holds system ASistemaID's current
// script, uploading it from the test-script folder or from the unpacked package when their CRC
// differs. Unlike the launch's check it never asks the user and never stops the search: a
// candidate it cannot settle is simply not probed. Device failures raise to the caller.
bool ConfereScriptBusca(TClass_Tarvik& ATarvik, const TDadosVerificacaoScript& ADados,
                        quint32 ASistemaID, const TEsperaMs& AEspera,
                        const TAvisosScriptBusca& AAvisos);

} // namespace travenix
