#pragma once

#include <QString>

namespace travenix {

// The switch of the Norvia tutorial's fault tips (over the fault list and the fault details):
// on until the user turns it off, in the tips themselves or in the selection screen's menu.

inline const QString CategoriaTutorialNorvia = QStringLiteral("TUTORIAL_NORVIA");
inline const QString ChaveDicasFalha = QStringLiteral("MOSTRAR_DICAS_FALHA");

// A store that cannot be read counts as off (traced "ERRO: "): better no tips than a tip that
// can never be switched off.
bool MostraDicasFalha();
// Writes the switch and saves the settings file at once; a file that cannot be written is
// traced, the switch stays in the store.
void GravaMostraDicasFalha(bool ligado, const QString& pastaBase);

} // namespace travenix
