/*
 * Reads and writes the fault-tips switch in the local settings store; any exception from either is
 * caught and traced with an "ERRO: " prefix, so it never reaches the caller.
 */
#include "settings/tutorial_norvia.h"

#include "settings/conf_locais.h"
#include "trace/debug.h"

#include <exception>

namespace travenix {

bool MostraDicasFalha() {
    try {
        return ReadBoolean(CategoriaTutorialNorvia, ChaveDicasFalha, true);
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("ERRO: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

void GravaMostraDicasFalha(bool ligado, const QString& pastaBase) {
    // The switch is set in memory before the save is attempted, so the save's failure cannot undo
    // it.
    AddBoolean(CategoriaTutorialNorvia, ChaveDicasFalha, ligado);
    try {
        SalvaConfLocais(pastaBase);
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("ERRO: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace travenix
