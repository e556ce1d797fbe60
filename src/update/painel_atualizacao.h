#pragma once

#include <QString>

namespace travenix {

// The update progress panel as the update logic sees it: placed into the calling screen for a
// check or a run and removed afterwards, two titles (already translated) and two bars. Every
// call lets the interface repaint, as the work runs on the interface thread.
class TPainelAtualizacao {
public:
    virtual ~TPainelAtualizacao() = default;

    // Places the panel over the calling screen, filling it and blocking its input.
    virtual void Coloca() = 0;
    virtual void Remove() = 0;
    // Empty titles, both bars at 0.
    virtual void LimpaDados() = 0;
    virtual void TituloAtualizacao(const QString& texto) = 0;
    virtual void TituloArquivo(const QString& texto) = 0;
    virtual void PorcentagemAtualizacao(int valor) = 0;
    virtual void PorcentagemArquivo(int valor) = 0;
};

} // namespace travenix
