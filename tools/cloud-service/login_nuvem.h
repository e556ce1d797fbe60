#pragma once

namespace travenix {

class TBancoNuvem;
class TCaixaSaida;
class TRotasNuvem;

// The login calls of the service root: the registry of workshop e-mails (ClienteCadastrado,
// CadastrarCliente), LoginCliente, LoginAtivo, AtivarLogin, getPassUsuario, and the
// ReverseString check of both server-method roots.
void RegistraLogin(TRotasNuvem& rotas, TBancoNuvem& banco, TCaixaSaida& caixa);

} // namespace travenix
