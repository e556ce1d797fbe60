#pragma once

#include "catalogo_demo.h"

#include <QByteArray>

namespace travenix {

// The script package of one system in the device simulator's scenario format
// (tools/tarvik-sim/README.md): its faults are rows of the system's fault groups, its
// parameters, actuators, adjustments and questions those of the catalogue, with the format
// codes and signals of the hand-written texts. The system's variant decides how the vehicle
// behaves: whether the control unit answers and in which frame it gives its code, which faults
// it holds (some hold none), whether it shows a message when the link comes up or some seconds
// later, and what the data requests of its adjustments accept (the request's kind is always
// the adjustment's EntradaDados).
QByteArray PacoteDemo(const TCatalogoDemo& catalogo, const TSistemaGerado& sistema);

// The answer command of a question kind (1..8, 99), as the device expects it.
QString ComandoInfo(int kind);

} // namespace travenix
