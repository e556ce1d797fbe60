#pragma once

#include "ui/cloud/frm_login_norvia.h"

namespace travenix {

// What the entry into the Norvia area hands back to the screen that runs it.
struct TPassosEntradaNorvia {
    // The Norvia screen, logged in.
    TNotifyEvent AbreNorvia;
    // No device serial known: connect the device first, then enter again.
    TNotifyEvent ConectaEquipamento;
};

// The entry into the Norvia area from a screen: both service roots must answer; logged in, the
// Norvia screen opens; otherwise the address registered for the device (nrSerie, 0 when none
// is known) opens the login form, or the operator is asked whether the workshop is registered
// (login form without address, or the terms page to register). A cancelled login is told.
void EntraNorvia(QWidget* tela, const TAmbienteLoginNorvia& ambiente, TVistaNorvia& vista,
                 int nrSerie, const TPassosEntradaNorvia& passos);

} // namespace travenix
