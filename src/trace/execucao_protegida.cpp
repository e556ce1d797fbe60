#include "trace/execucao_protegida.h"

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

std::optional<QString> ExecutaProtegido(const QString& tag, const std::function<void()>& trabalho) {
    QString mensagem;
    try {
        trabalho();
        return std::nullopt;
    } catch (const std::exception& e) {
        mensagem = QString::fromUtf8(e.what());
    } catch (...) {
        mensagem = QStringLiteral("Falha desconhecida");
    }
    RegistraFalha(tag, mensagem);
    return mensagem;
}

} // namespace travenix
