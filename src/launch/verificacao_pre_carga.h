#pragma once

#include "launch/verificacao_script.h"

#include <functional>

namespace travenix {

class TClass_Tarvik;
class TVistaLancamento;

// The checks before a system is loaded: the device reports a service pack, a V4 system gets a
// device recent enough for it, and the device takes a reset. Works from the same data as the
// script check that follows.
class TVerificacaoPreCarga {
public:
    TVerificacaoPreCarga(TClass_Tarvik& ATarvik, TVistaLancamento& AVista,
                         TDadosVerificacaoScript ADados);

    // A device without service pack cannot run anything: the caller's fatal handling.
    void SetEvent_ErroFatal(std::function<void()> AEvento) {
        FEvent_ErroFatal = std::move(AEvento);
    }
    // The device did not take the reset: the caller tears the session down.
    void SetEvent_DestroiSessao(std::function<void()> AEvento) {
        FEvent_DestroiSessao = std::move(AEvento);
    }

    // True when the system may be loaded.
    bool Executa();

private:
    // Judged by the chosen system's own script name: the name left in the selection belongs
    // to the system loaded before.
    bool SistemaV4() const;

    TClass_Tarvik& FTarvik;
    TVistaLancamento& FVista;
    TDadosVerificacaoScript FDados;
    std::function<void()> FEvent_ErroFatal;
    std::function<void()> FEvent_DestroiSessao;
};

} // namespace travenix
