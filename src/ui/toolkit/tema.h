#pragma once

#include <cstdint>

// The program's colours (32-bit ARGB), kept here so every screen draws with the same ones.
namespace travenix::Tema {

inline constexpr std::uint32_t CorBarraTitulo = 0xFF1B1B1B;
// Bars and inactive underlines.
inline constexpr std::uint32_t CorBarra = 0xFF6D6D6D;
inline constexpr std::uint32_t CorTextoClaro = 0xFFFFFFFF;
inline constexpr std::uint32_t CorPrimaria = 0xFF039BE5;
inline constexpr std::uint32_t CorPrimariaEscura = 0xFF006DB3;
// Active tab, status band and the start of the button gradients.
inline constexpr std::uint32_t CorDestaque = 0xFF63CCFF;
inline constexpr std::uint32_t CorTextoEscuro = 0xFF000000;
// Parameter tile marked for the graph.
inline constexpr std::uint32_t CorParametroGrafico = 0xFF324FB9;
// Fault lines after an erase: a fault that is new, one that is gone.
inline constexpr std::uint32_t CorFalhaNova = 0xFFB3261E;
inline constexpr std::uint32_t CorFalhaAusente = 0xFF1B7F3B;

// Parameter tiles: a dark tile with light texts around a white value box.
inline constexpr std::uint32_t CorFundoParametro = 0xFF37474F;
inline constexpr std::uint32_t CorFundoValorParametro = 0xFFFFFFFF;
inline constexpr std::uint32_t CorTextoSecundario = 0xFFB0BEC5;
inline constexpr std::uint32_t CorFundoBarraParametro = 0xFF263238;
inline constexpr std::uint32_t CorBarraParametro = 0xFF66BB6A;
// A value outside its limits; bright enough to read on the tile and on the value box.
inline constexpr std::uint32_t CorAlarme = 0xFFFF5252;
// Parameter lines ticked by their list's "Todos" switch (one by one: primary dark).
inline constexpr std::uint32_t CorMarcaTodos = 0xFF23B2F3;

// Dialogs and popups.
inline constexpr std::uint32_t CorFundoDialogo = 0x44000000;
inline constexpr std::uint32_t CorPainelInicio = 0xFFD4D4D4;
inline constexpr std::uint32_t CorPainelFim = 0xFFF4F4F4;
inline constexpr std::uint32_t CorStatusInicio = 0x55000000;
inline constexpr std::uint32_t CorStatusFim = 0x88000000;
inline constexpr std::uint32_t CorFundoFloatButton = 0x64070707;

} // namespace travenix::Tema
