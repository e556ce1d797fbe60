#pragma once

namespace travenix {

class TTelaInicial;

// The exit, run once as the start screen closes: dialogs hidden, database closed, settings
// saved, the program-wide objects freed, the selection screen closed; then the debug object
// is freed and the program ends. A failure is shown under "FALHA ONCLOSE" and the screen
// closes when the user acknowledges it.
class TSaidaPrograma {
public:
    explicit TSaidaPrograma(TTelaInicial& tela);

    // The start screen is about to close. True when it may close now; false while the
    // failure message holds it open.
    bool PodeFechar();
    // The debug object was freed: the program is over.
    bool Encerrado() const { return FEncerrado; }

private:
    void Finaliza();

    TTelaInicial& FTela;
    bool FFinalizado = false;
    bool FEncerrado = false;
};

} // namespace travenix
