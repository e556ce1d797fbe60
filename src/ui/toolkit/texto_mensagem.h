#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

namespace travenix {

// Logical sizes shared by the message dialog and the information box.
namespace MedidasMensagem {
inline constexpr double AlturaTitulo = 44;
inline constexpr double MargemTextoEsquerda = 10;
inline constexpr double MargemTextoTopo = 20;
inline constexpr double MargemTextoDireita = 10;
inline constexpr double MargemTextoBase = 10;
inline constexpr double AlturaBotoes = 48;
inline constexpr double MargemBaseBotoes = 6;
inline constexpr double AlturaLinha = 24;
inline constexpr int CaracteresPorLinha = 30;
} // namespace MedidasMensagem

// A text with a blank is shown as given; one without is a dictionary key and is translated,
// then formatted with Args when there are Args. A translation or format that fails leaves
// Text as given. Extra, resolved by the same blank rule, goes on a new line.
QString ResolveTextoMensagem(const QString& Text, const std::optional<QVariantList>& Args = {},
                             const QString& Extra = {});
// The status box always translates, then formats when there are Args; Text on failure.
QString ResolveTextoStatus(const QString& Text, const std::optional<QVariantList>& Args = {});

// Panel heights (logical) from the length of the resolved text: 24 per started 30 characters,
// 24 more, the title bar and the text margins, plus the button row for the message dialog.
double AlturaPainelMensagem(const QString& textoResolvido);
double AlturaPainelInformacao(const QString& textoResolvido);

} // namespace travenix
