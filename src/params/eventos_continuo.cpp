#include "params/eventos_continuo.h"

#include "database/catalogo_textos.h"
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
    t.SetEvent_FimPids({});
    t.SetEvent_MostraMsgUsuario([this](int id, int b1, int b2, const QString& extra) {
        OnMostraMsgUsuario(id, b1, b2, extra);
    });
    t.SetEvent_FechaMsg([this] { FVista.EscondeStatus(); });
    LigaPausaKeepAlive(t, FStopKeepAlive, FTela + QStringLiteral(".OnStopKeepAlive"),
                       FTela + QStringLiteral(".OnStartKeepAlive"));
}

void TEventosContinuo::Desliga() {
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
    const TMensagemDispositivo m = MensagemParaMostrar(
        MensagemDispositivo(FAmb.Dm, FAmb.Opcoes, ATextoID, ABtn1ID, ABtn2ID), ATextoExtra);
    if (m.Botao1.isEmpty()) {
        FVista.Informacao(m.Mensagem);
        return;
    }
    FVista.PerguntaBotoes(QStringLiteral("Informacao"), m.Mensagem, m.Botao1,
                          IntToHexa2(static_cast<quint16>(m.IdBotao1)), m.Botao2,
                          IntToHexa2(static_cast<quint16>(m.IdBotao2)), [this](const QString& tag) {
                              try {
                                  Tarvik().RespondeInfoAdicional(QStringLiteral("50"), tag);
                              } catch (const std::exception& e) {
                                  DebugText(QStringLiteral("RespostaMsgUsuario: ") +
                                            QString::fromUtf8(e.what()));
                                  DebugSave(QStringLiteral("RespostaMsgUsuarioParamErro"));
                              }
                          });
}

} // namespace travenix
