#pragma once

#include "cloud/login/login_salvo.h"
#include "cloud/login/sessao_norvia.h"

namespace travenix {

// Logout: company, operator and devices dropped, the keep-connected flag off and the saved
// password out of the store. The e-mail stays for the next login page.
void EncerraSessaoNorvia(TSessaoNorvia& sessao, TLoginSalvo& salvo);

// The update check's automatic login: when no company is loaded and a password is kept for an
// operator who stays connected, logs in without any form. True when it logged in.
bool LoginAutomaticoNorvia(TSessaoNorvia& sessao, TLoginSalvo& salvo);

// The menu's logout: asks for confirmation when logged in, else says there is no login. The
// answer may come later: session and saved login must outlive the question.
void LogoutNorvia(TVistaNorvia& vista, TSessaoNorvia& sessao, TLoginSalvo& salvo);

// A newly connected device outside the loaded company's list ends the session. True when it
// did; the device connection then stops and tells the user ("EquipForaListaNorvia").
bool ConfereEquipamentoNorvia(TSessaoNorvia& sessao, TLoginSalvo& salvo, int nrSerie);

} // namespace travenix
