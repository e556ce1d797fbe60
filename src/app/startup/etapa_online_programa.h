#pragma once

#include "app/startup/etapa_online.h"

namespace travenix {

class TTelaInicial;

// The program's online start-up stage. The moves of interrupted package lists and the
// essential downloads work; the dictionary refresh, the tracing decision and the version
// check join with the self-update, and until then go straight on.
class TEtapaOnlinePrograma : public TEtapaOnline {
public:
    explicit TEtapaOnlinePrograma(TTelaInicial& tela) : FTela(tela) {}

    void AtualizaDicionarios() override {}
    bool DecideDebug(const QString&) override { return false; }
    // An interrupted earlier run may have left only the new package lists.
    void VerificaVersao(TNotifyEvent continua, TNotifyEvent encerra) override;
    // Fetches the manifests; a missing one is essential: its message ends the program.
    void DownloadsEssenciais(TNotifyEvent continua, TNotifyEvent encerra) override;

private:
    TTelaInicial& FTela;
};

} // namespace travenix
