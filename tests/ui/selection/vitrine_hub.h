#pragma once

// What the picture programs of the diagnosis screens share: the road up to a demo system's
// hub, a picture once the screen has painted, and a failed step told with what was on screen.
#include "ambiente_diagnostico_pty.h"

#include <cstdio>
#include <optional>

namespace travenix::teste {

// Prints the step that failed and what was on screen; returns the program's exit status.
inline int FalhouVitrine(const QString& passo) {
    std::fprintf(stderr, "%s\n%s\n", qPrintable(passo),
                 qPrintable(TAmbienteDiagnosticoPty::Tela()));
    return 1;
}

// Where a picture goes: FOLDER/PREFIX_NAME_WIDTHxHEIGHT.png.
inline QString ArquivoVitrine(const QString& pasta, const QString& prefixo, const QString& nome,
                              int largura, int altura) {
    return QStringLiteral("%1/%2_%3_%4x%5.png").arg(pasta, prefixo, nome).arg(largura).arg(altura);
}

// The window as it is after the given wait for painting (a blinking line is caught with none).
inline void FotoVitrine(QWidget& janela, const QString& arquivo, int esperaMs = 300) {
    ProcessaEventos(esperaMs);
    janela.grab().save(arquivo);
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
