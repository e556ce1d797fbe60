/*
 * Ties the session to the saved login for logout, automatic login and the device check; ending a
 * session always drops the session first and then forgets the kept password.
 */
#include "cloud/login/encerra_sessao.h"

namespace travenix {

void EncerraSessaoNorvia(TSessaoNorvia& sessao, TLoginSalvo& salvo) {
    sessao.EncerraSessao();
    salvo.Esquece();
}

bool LoginAutomaticoNorvia(TSessaoNorvia& sessao, TLoginSalvo& salvo) {
    TEstadoLoginNorvia& estado = sessao.Estado();
    // Because of short-circuiting, LeLoginSalvo runs only when nobody is logged in, and it must
    // run before the flag test because it is what loads ManterConectado.
    if (estado.Logado() || !salvo.LeLoginSalvo() || !estado.ManterConectado)
        return false;
    return sessao.LoginNorvia(estado.Email, estado.Senha);
}

void LogoutNorvia(TVistaNorvia& vista, TSessaoNorvia& sessao, TLoginSalvo& salvo) {
    if (!sessao.Estado().Logado()) {
        vista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("NaoEstaLogadoNorvia"));
        return;
    }
    vista.Pergunta(
        QStringLiteral("Confirmacao"), QStringLiteral("ConfirmaLogoutNorvia"), {},
        [&sessao, &salvo] { EncerraSessaoNorvia(sessao, salvo); }, [] {});
}

bool ConfereEquipamentoNorvia(TSessaoNorvia& sessao, TLoginSalvo& salvo, int nrSerie) {
    const auto& scanners = sessao.Estado().Scanners;
    // If no device list is loaded, or the serial is on it, the session is kept and the result is
    // false.
    if (!scanners || scanners->NrSerieNaLista(nrSerie))
        return false;
    EncerraSessaoNorvia(sessao, salvo);
    return true;
}

} // namespace travenix
