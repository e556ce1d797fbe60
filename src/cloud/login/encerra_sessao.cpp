#include "cloud/login/encerra_sessao.h"

namespace travenix {

void EncerraSessaoNorvia(TSessaoNorvia& sessao, TLoginSalvo& salvo) {
    sessao.EncerraSessao();
    salvo.Esquece();
}

bool LoginAutomaticoNorvia(TSessaoNorvia& sessao, TLoginSalvo& salvo) {
    TEstadoLoginNorvia& estado = sessao.Estado();
    if (estado.Logado() || !salvo.LeLoginSalvo() || !estado.ManterConectado)
        return false;
    return sessao.LoginNorvia(estado.Email, estado.Senha);
}

} // namespace travenix
