/*
 * Runs start-up commands and opens the optional control socket, both through the same command
 * function.
 */
#include "comandos_iniciais.h"

#include "common/falha.h"

namespace travenix {

void ExecutaComandosIniciais(const QStringList& comandos, const TExecutaComando& executa) {
    for (const QString& comando : comandos) {
        const QString resposta = executa(comando);
        // Commands run in order, and the first answer other than "ok" stops the rest; the ones
        // already run stay applied.
        if (resposta != QLatin1String("ok"))
            throw Falha(QStringLiteral("--") + comando + QStringLiteral(": ") + resposta);
    }
}

std::unique_ptr<TServidorControle> AbreControle(const QString& caminho, TExecutaComando executa) {
    // An empty path means no control socket; the caller gets a null pointer.
    if (caminho.isEmpty())
        return nullptr;
    auto controle = std::make_unique<TServidorControle>(std::move(executa));
    controle->Escuta(caminho);
    return controle;
}

} // namespace travenix
