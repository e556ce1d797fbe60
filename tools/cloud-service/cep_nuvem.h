#pragma once

namespace travenix {

class TRotasNuvem;

// The public postal-code lookup for a few demo codes: GET "ws/" + eight digits + "/json/"
// answers the address as the public service does, {"erro": true} for a code it does not know,
// 400 for anything but eight digits.
void RegistraCep(TRotasNuvem& rotas);

} // namespace travenix
