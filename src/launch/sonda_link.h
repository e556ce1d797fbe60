#pragma once

namespace travenix {

class TClass_Tarvik;
struct TSelecaoAtual;

// The native system's identifier: its script talks to the vehicle the V4 way.
inline constexpr long long SistemaNativo = 700;

// Whether the system's script is a V4 one (the native system, or a ".v4" package).
bool SistemaV4(const TSelecaoAtual& ASelecao);

// Asks the device whether the vehicle link still holds: the link check of V4 scripts, the
// diagnosis check of the others. Throws on a device error.
bool SondaLinkVeiculo(TClass_Tarvik& ATarvik, const TSelecaoAtual& ASelecao);

} // namespace travenix
