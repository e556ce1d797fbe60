#pragma once

namespace travenix {

class TBancoNuvem;
class TRotasNuvem;

// The service core root ("v1/..." with bare JSON answers): the access log, the terms of use,
// the solution counts of a list of faults, a fault's solutions with their likes, a new
// solution.
void RegistraApiCore(TRotasNuvem& rotas, TBancoNuvem& banco);

// The portal core root (LogHabilitado, JsonConverter/localDbDate, plain text answers) and the
// usage-history root (hist_sw, dthora).
void RegistraPortalEHistorico(TRotasNuvem& rotas, TBancoNuvem& banco);

} // namespace travenix
