#pragma once

#include "actuators/logica_atuador_ajuste.h"
#include "opcoes_cli.h"
#include "vista_atuador_cli.h"

#include <QTimer>
#include <optional>

namespace travenix {

// The actuator test or adjustment the command line names, run over the hub as its screen runs
// it: the buttons pressed in turn about a second apart once the test runs, then after the given
// seconds the close icon's exit unless the device ended the test first.
class TTesteCli {
public:
    TTesteCli(TLogicaDiagnostico& hub, TVistaDiagnosticoCli& vista, const TOpcoesCli& opcoes);
    TTesteCli(const TTesteCli&) = delete;
    TTesteCli& operator=(const TTesteCli&) = delete;

    // Why the command line's test cannot run on this system (it is not offered, or a pressed
    // button is not there); nullopt when it can.
    std::optional<QString> Confere() const;
    // The hub opens the screen on the test; false when it could not be opened.
    bool Abre(int AID, TTipoTeste ATipo);
    // The hub ends the test (the vehicle's protocol went inactive).
    void FechaForm() { FLogica.FechaForm(); }

    // The screen handed back: the failure message's key, empty when the test ended normally.
    void SetEvent_Fim(std::function<void(const QString& AFalha)> e) { FEvent_Fim = std::move(e); }
    void SetEvent_PerdaComunicacao(TNotifyEvent e) { FEvent_PerdaComunicacao = std::move(e); }

private:
    const TListaAtuadoresAjustes& Lista() const;
    void Passo();
    void Agenda(int AMs) { FPasso.start(AMs); }

    const TOpcoesCli& FOpcoes;
    TClassDiagTarvik& FDiag;
    TVistaDiagnosticoCli& FVistaRoteiro;
    TVistaAtuadorCli FVista;
    TLogicaAtuadorAjuste FLogica;
    QTimer FPasso;
    qsizetype FProximoBotao = 0;
    std::function<void(const QString&)> FEvent_Fim;
    TNotifyEvent FEvent_PerdaComunicacao;
};

} // namespace travenix
