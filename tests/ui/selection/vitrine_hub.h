#pragma once

// What the picture programs of the diagnosis screens share besides support/vitrine.h: the road
// up to a demo system's hub and a failed step told with what was on screen.
#include "ambiente_diagnostico_pty.h"
#include "support/vitrine.h"

#include <cstdio>
#include <optional>

namespace travenix::teste {

// Prints the step that failed and what was on screen; returns the program's exit status.
inline int FalhouVitrine(const QString& passo) {
    std::fprintf(stderr, "%s\n%s\n", qPrintable(passo),
                 qPrintable(TAmbienteDiagnosticoPty::Tela()));
    return 1;
}

// FIAT PALIO 1.0 FIRE's system in a window of this size, up to the vehicle link with its
// notice gone (questions answered with their first button); the step that failed otherwise.
inline std::optional<QString> AteOHub(TAmbienteDiagnosticoPty& ambiente, int largura, int altura,
                                      const QString& categoria, const QString& sistema) {
    if (!ambiente.IniciaSimulador() || !ambiente.AbreTela(largura, altura))
        return QStringLiteral("início");
    CalculaEscala(Contexto(), largura, altura);
    if (auto erro = ambiente.AteSistema(categoria, sistema))
        return erro;
    if (!ambiente.AteComunicar() ||
        !EsperaAte([] { return TAmbienteDiagnosticoPty::Informacao().isEmpty(); }, 10000))
        return QStringLiteral("comunicação");
    return std::nullopt;
}

} // namespace travenix::teste
