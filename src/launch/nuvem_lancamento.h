#pragma once

#include <QString>

namespace travenix {

class TClass_RestLib;
class TClass_Tarvik;
class TLoginSalvo;
class TSessaoNorvia;
class TVerificacaoConexao;
class TVerificacaoScript;
struct TSelecaoAtual;

// The cloud service's part in the launch: the usage record of each connection, the check of
// the device against the logged company's list, and the date of a script update.
struct TNuvemLancamento {
    const TClass_RestLib* Rest = nullptr;
    // The Norvia login the connected device must belong to; absent where nobody logs in.
    TSessaoNorvia* Sessao = nullptr;
    TLoginSalvo* Salvo = nullptr;
};

// Fills the connection check's cloud events: the access goes to the usage history (a refused
// record raises Falha, which the check traces), and a device outside the logged company's list
// ends the login.
void LigaNuvem(TVerificacaoConexao& verificacao, TClass_Tarvik& tarvik,
               const TSelecaoAtual& selecao, const QString& versaoPrograma,
               const TNuvemLancamento& nuvem);

// Fills the script check's update-date event: the service's date goes to the device. Without
// a date from the service (offline, a garbled answer) nothing is written and the launch goes
// on; a device that does not answer raises Falha like any other command.
void LigaNuvem(TVerificacaoScript& script, TClass_Tarvik& tarvik, const TNuvemLancamento& nuvem);

} // namespace travenix
