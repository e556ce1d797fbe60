#pragma once

#include "diagnosis/session/diagnostico.h"
#include "selection/selecao_atual.h"

#include <memory>

namespace travenix {

// The history record of the diagnosis starting now: the device as the launch read it, the
// chosen vehicle and system, and the cloud company and user (0 when nobody is logged in).
// It is marked as communicated: the device is ready for the system.
std::unique_ptr<TClassDiagnostico> NovoDiagnostico(const TSelecaoAtual& selecao, quint32 indice,
                                                   quint32 empresaID, quint32 usuarioID);

} // namespace travenix
