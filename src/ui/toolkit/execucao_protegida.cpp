#include "ui/toolkit/execucao_protegida.h"

#include "trace/debug.h"

#include <exception>

namespace travenix {

namespace {

void RegistraFalha(const QString& tag, const QString& mensagem) {
    try {
        DebugText(mensagem);
        DebugSave(tag);
    } catch (...) {
        // The trace itself failed (logs folder gone): nothing more can be recorded.
    }
}

} // namespace

void ExecutaProtegido(const QString& tag, const std::function<void()>& trabalho) {
    try {
        trabalho();
    } catch (const std::exception& e) {
        RegistraFalha(tag, QString::fromUtf8(e.what()));
    } catch (...) {
        RegistraFalha(tag, QStringLiteral("Falha desconhecida"));
    }
}

} // namespace travenix
