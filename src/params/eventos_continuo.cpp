/*
 * Hooks and unhooks the session's continuous-reading, device-message and keep-alive handlers for
 * one screen. Liga installs them, and Desliga clears them at most once per Liga. The destructor
 * calls Desliga, so no handler capturing this object stays on the session after it is gone.
 */
#include "params/eventos_continuo.h"

#include "launch/pausa_keep_alive.h"
#include "trace/debug.h"

namespace travenix {

TEventosContinuo::TEventosContinuo(const TAmbienteDiagnostico& AAmbiente, TVistaContinuo& AVista,
                                   QString ATela)
    : FAmb(AAmbiente), FVista(AVista), FTela(std::move(ATela)) {}

TEventosContinuo::~TEventosContinuo() {
    Desliga();
}

void TEventosContinuo::Liga(TNotifyEvent AEmContinuo) {
    FLigados = true;
    TClass_Tarvik& t = Tarvik();
    t.SetEvent_EmContinuo(std::move(AEmContinuo));
    // Clears any end-of-PIDs handler on taking over; Desliga leaves it untouched.
    t.SetEvent_FimPids({});
    t.SetEvent_MostraMsgUsuario([this](int id, int b1, int b2, const QString& extra) {
        OnMostraMsgUsuario(id, b1, b2, extra);
    });
    t.SetEvent_FechaMsg([this] { FVista.EscondeStatus(); });
    // Passes FStopKeepAlive for the keep-alive pause to update, with trace names built from the
    // screen name; Desliga clears both keep-alive events.
    LigaPausaKeepAlive(t, FStopKeepAlive, FTela + QStringLiteral(".OnStopKeepAlive"),
                       FTela + QStringLiteral(".OnStartKeepAlive"));
}

void TEventosContinuo::Desliga() {
    // std::exchange makes a repeated call, or one without Liga, do nothing.
    if (!std::exchange(FLigados, false))
        return;
    TClass_Tarvik& t = Tarvik();
    t.SetEvent_EmContinuo({});
    t.SetEvent_MostraMsgUsuario({});
    t.SetEvent_FechaMsg({});
    t.SetEvent_StopKeepAlive({});
    t.SetEvent_StartKeepAlive({});
}

void TEventosContinuo::OnMostraMsgUsuario(int ATextoID, int ABtn1ID, int ABtn2ID,
                                          const QString& ATextoExtra) {
    MostraMensagemDispositivo(Tarvik(), FAmb.Dm, FAmb.Opcoes, FVista, ATextoID, ABtn1ID, ABtn2ID,
                              ATextoExtra, [](const QString& erro) {
                                  DebugText(QStringLiteral("RespostaMsgUsuario: ") + erro);
                                  DebugSave(QStringLiteral("RespostaMsgUsuarioParamErro"));
                              });
}

} // namespace travenix
