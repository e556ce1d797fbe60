/*
 * Runs the gate before a system is loaded. It reads the service pack, refuses V4 systems on
 * devices too old for them and resets the device. Each refusal fires the caller's event or shows a
 * message, and Executa returns false; true means loading may go on.
 */
#include "launch/verificacao_pre_carga.h"

#include "device/protocol/tarvik.h"
#include "launch/nome_script_sistema.h"
#include "launch/vista_lancamento.h"
#include "trace/debug.h"

namespace travenix {

namespace {

// The same identifier as the native system, which counts as V4 without any look at its script
// name.
constexpr quint32 SistemaGenerico = 700;
// With a V4 system, service pack 82 stops with the update message, while 83 and above pass.
constexpr int ServicePackMinimoV4 = 83;

} // namespace

TVerificacaoPreCarga::TVerificacaoPreCarga(TClass_Tarvik& ATarvik, TVistaLancamento& AVista,
                                           TDadosVerificacaoScript ADados)
    : FTarvik(ATarvik), FVista(AVista), FDados(std::move(ADados)) {}

bool TVerificacaoPreCarga::Executa() {
    FVista.Status(QStringLiteral("Aguarde"));
    DebugText(QStringLiteral("Verificando SP"));
    const int servicePack = FTarvik.VersaoServicePack();
    DebugText(QStringLiteral("SP: ") + QString::number(servicePack));
    // Zero means the device reported no service pack: the fatal event runs and nothing more is
    // tried.
    if (servicePack == 0) {
        if (FEvent_ErroFatal)
            FEvent_ErroFatal();
        return false;
    }
    if (SistemaV4() && servicePack < ServicePackMinimoV4) {
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("AtualizarEquipamento"), {}, {});
        return false;
    }
    DebugText(QStringLiteral("Resetando Tarvik 74h"));
    // A failed reset hands the session to the caller to tear down, and the load does not go ahead.
    if (!FTarvik.Reset()) {
        if (FEvent_DestroiSessao)
            FEvent_DestroiSessao();
        return false;
    }
    DebugText(QStringLiteral("Tarvik Resetado"));
    return true;
}

// Other systems are judged by the name NomeScriptSistema picks from the package list; any name
// holding ".V4" in any case counts as V4.
bool TVerificacaoPreCarga::SistemaV4() const {
    if (FDados.SistemaID == SistemaGenerico)
        return true;
    const QString script =
        NomeScriptSistema(FDados.SistemaID, FDados.TipoEquipamento, FDados.ListaZip,
                          FDados.ModoTeste, FDados.PastaScriptsTeste);
    return script.toUpper().contains(QStringLiteral(".V4"));
}

} // namespace travenix
