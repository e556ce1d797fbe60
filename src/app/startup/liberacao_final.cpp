/*
 * Keeps one process-wide list of named freeing callbacks and runs them in registration order.
 * ExecutaLiberacaoFinal takes the whole list before running it. A callback registered during the
 * run therefore waits for a later call instead of running now.
 */
#include "app/startup/liberacao_final.h"

#include "trace/debug.h"

#include <exception>
#include <vector>

namespace travenix {

namespace {

struct Liberacao {
    QString Nome;
    std::function<void()> Libera;
    bool IgnoraErro;
};

std::vector<Liberacao>& Registro() {
    static std::vector<Liberacao> registro;
    return registro;
}

} // namespace

void RegistraLiberacaoFinal(const QString& nome, std::function<void()> libera, bool ignoraErro) {
    Registro().push_back({nome, std::move(libera), ignoraErro});
}

void ExecutaLiberacaoFinal() {
    std::vector<Liberacao> pendentes;
    // Swapping empties the registry up front, so nothing stays registered even if an item throws.
    pendentes.swap(Registro());
    std::exception_ptr primeiroErro;
    for (Liberacao& item : pendentes) {
        try {
            item.Libera();
        } catch (const std::exception& erro) {
            // Only std::exception is caught. Each failure is traced under the item's name, and the
            // later items still run.
            DebugText(QStringLiteral("%1: %2").arg(item.Nome, QString::fromUtf8(erro.what())));
            if (!item.IgnoraErro && !primeiroErro)
                primeiroErro = std::current_exception();
        }
    }
    if (primeiroErro)
        std::rethrow_exception(primeiroErro);
}

} // namespace travenix
