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

} // namespace travenix
