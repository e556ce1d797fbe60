#pragma once

namespace travenix {

class TBancoNuvem;
class TRotasNuvem;

// The company calls: Empresa (GET by an operator's or the company's e-mail, POST upsert),
// Usuario (GET, POST), Scanner (GET the company's devices, PUT one), GETEmailPorNrSerie, and
// the portal's SincronizaNrSerie and SincronizaTelefones.
void RegistraEmpresa(TRotasNuvem& rotas, TBancoNuvem& banco);

} // namespace travenix
