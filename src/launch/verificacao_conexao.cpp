/*
 * Checks a newly connected device in one chain of calls: OnConectado remembers the connection,
 * probes the link and then VerificaTipo, which reads the serial and goes on to ConectadoEPronto.
 * VerificaPronto fills the shared selection with serial, service pack and firmware, describes the
 * device in the trace, records the access and asks whether the device belongs to the company
 * before firing Pronto. Each ending is one of the caller's optional events or a view message;
 * events that are not set are skipped. The view's callbacks capture this, so the object must
 * outlive any dialog it opens.
 */
#include "launch/verificacao_conexao.h"

#include "common/falha.h"
#include "device/protocol/tarvik.h"
#include "launch/vista_lancamento.h"
#include "selection/selecao_atual.h"
#include "settings/conf_locais.h"
#include "trace/debug.h"

#include <QSysInfo>

namespace travenix {

namespace {

// The settings section under which the connection details and the serial are written with
// AddString.
const QString Equipamento = QStringLiteral("EQUIPAMENTO");

// Only the five listed types are accepted; any other value, including one added to the enum later,
// is refused.
bool TipoAceito(TType_Equipamento ATipo) {
    switch (ATipo) {
    case TarvikV3:
    case Dunmore2:
    case TarvikPad:
    case TarvikV4:
    case TarvikPad2:
        return true;
    default:
        return false;
    }
}

// Reports the build kind from NDEBUG, as defined when this file was compiled.
QString Compilacao() {
#ifdef NDEBUG
    return QStringLiteral("Release");
#else
    return QStringLiteral("Debug");
#endif
}

} // namespace

TVerificacaoConexao::TVerificacaoConexao(TClass_Tarvik& ATarvik, TVistaLancamento& AVista,
                                         TSelecaoAtual& ASelecao, TDadosConexao ADados)
    : FTarvik(ATarvik), FVista(AVista), FSelecao(ASelecao), FDados(std::move(ADados)) {}

// The connection is remembered before the link probe, so its details are written even when the
// probe fails. On failure the status box is hidden before the event, so the caller's own handling
// starts with no status left on screen.
void TVerificacaoConexao::OnConectado() {
    DebugText(QStringLiteral("OnConectado"));
    FVista.Status(QStringLiteral("VerificandoInfo"));
    LembraConexao();
    DebugText(QStringLiteral("Verificando Conexao Ativa"));
    if (!FTarvik.ConexaoAtiva()) {
        FVista.EscondeStatus();
        Dispara(FEvent_FalhaComunicacao);
        return;
    }
    DebugText(QStringLiteral("Conexao Ativa OK"));
    VerificaTipo();
}

void TVerificacaoConexao::LembraConexao() {
    // A Bluetooth link records the device's name and then waits on AguardaCC before any question
    // is put to the device; a USB link records its port.
    if (FTarvik.TipoConexao() == tcBluetooth) {
        AddString(Equipamento, QStringLiteral("DEVICE_NAME"), FTarvik.NomeConexao());
        AddString(Equipamento, QStringLiteral("TIPO_CONEXAO"), QStringLiteral("BLUETOOTH"));
        DebugText(QStringLiteral("Aguardando CC"));
        FTarvik.AguardaCC();
    } else {
        AddString(Equipamento, QStringLiteral("PORTA_USB"), FTarvik.PortaConectada());
        AddString(Equipamento, QStringLiteral("TIPO_CONEXAO"), QStringLiteral("USB"));
    }
}

void TVerificacaoConexao::VerificaTipo() {
    DebugText(QStringLiteral("Verificando Tipo Equipamento"));
    // For a refused type the session is only discarded once the user confirms the message, because
    // the discard is the message's confirm callback.
    if (!TipoAceito(FTarvik.TipoEquipamento())) {
        FVista.EscondeStatus();
        FVista.Mensagem(QStringLiteral("ScannerIncompativel"), QStringLiteral("TipoIncompativel"),
                        {}, [this] { Dispara(FEvent_DescartaSessao); });
        return;
    }
    DebugText(QStringLiteral("Verificando Nr Série"));
    // The serial is read here so VerificaPronto normally finds it set; the status box is hidden
    // before going on.
    LeNrSerie();
    FVista.EscondeStatus();
    ConectadoEPronto();
}

// The serial goes into the shared selection, where VerificaPronto and DescreveEquipamento read it,
// and into the settings section.
void TVerificacaoConexao::LeNrSerie() {
    FSelecao.NrSerie = static_cast<quint32>(FTarvik.NrSerie());
    AddString(Equipamento, QStringLiteral("NR_SERIE"), QString::number(FSelecao.NrSerie));
}

// Only Falha is caught. The events fired inside VerificaPronto, Pronto's handler among them, run
// inside this try, so a Falha raised by them also ends here and is only traced.
void TVerificacaoConexao::ConectadoEPronto() {
    DebugText(QStringLiteral("Conectato e Pronto"));
    try {
        VerificaPronto();
    } catch (const Falha& erro) {
        DebugText(erro.Texto());
        DebugSave(QStringLiteral("ConectadoEProntoErro"));
    }
}

// A zero serial counts as unread, for example when this runs on an existing session; it is read
// once more, and a second zero is a communication failure.
void TVerificacaoConexao::VerificaPronto() {
    if (FSelecao.NrSerie == 0)
        LeNrSerie();
    if (FSelecao.NrSerie == 0) {
        Dispara(FEvent_FalhaComunicacao);
        return;
    }
    // Service pack and firmware are read into the selection before the description, which prints
    // them.
    FSelecao.ServicePack = static_cast<quint32>(FTarvik.VersaoServicePack());
    FSelecao.VersaoFirmware = FTarvik.VersaoFirmware();
    DescreveEquipamento();

    // The access is recorded only with internet and a handler set; an unreachable service does not
    // stop the check.
    if (FDados.InternetDisponivel && FEvent_GravaAcesso)
        GravaAcesso();
    // A device outside the company's list gets a warning with no confirm action, and Pronto is
    // never fired, so the check stops there.
    if (FEvent_ForaDaEmpresa && FEvent_ForaDaEmpresa(FSelecao.NrSerie)) {
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("EquipForaListaNorvia"), {}, {});
        return;
    }
    Dispara(FEvent_Pronto);
}

void TVerificacaoConexao::GravaAcesso() {
    DebugText(QStringLiteral("Gravando acesso Travenix"));
    // An unreachable cloud service does not keep the device from being used.
    try {
        FEvent_GravaAcesso();
    } catch (const Falha& erro) {
        DebugText(QStringLiteral("Falha acesso ao servidor: ") + erro.Texto());
    }
}

// Builds the device's info lines in a fixed order; for example, serial 12345 on USB gives
// "NrSerie: 12345" and "Tipo Conexão: USB".
void TVerificacaoConexao::DescreveEquipamento() {
    const bool bluetooth = FTarvik.TipoConexao() == tcBluetooth;
    const QStringList linhas = {
        QStringLiteral("NrSerie: ") + QString::number(FSelecao.NrSerie),
        QStringLiteral("SP: ") + QString::number(FSelecao.ServicePack),
        QStringLiteral("Firmware: ") + FSelecao.VersaoFirmware,
        QStringLiteral("Travenix: ") + FDados.VersaoPrograma,
        QStringLiteral("Equipamento: ") + NomeEquipamento(FTarvik.TipoEquipamento()),
        QStringLiteral("Tipo Conexão: ") +
            (bluetooth ? QStringLiteral("BLUETOOTH") : QStringLiteral("USB")),
        // The system this build runs on, as its kernel names itself.
        QStringLiteral("SO: ") + QSysInfo::kernelType().toUpper(),
        QStringLiteral("Compilação: ") + Compilacao(),
        FDados.ModoTeste ? QStringLiteral("Rodando: Em Homologação")
                         : QStringLiteral("Rodando: Versão Produção"),
    };
    // The description replaces the one of a device connected before.
    DebugLimpaInfo();
    for (const QString& linha : linhas)
        DebugAddInfo(linha);
}

// An event that was never set is skipped, so each one is optional for the caller.
void TVerificacaoConexao::Dispara(const std::function<void()>& AEvento) {
    if (AEvento)
        AEvento();
}

} // namespace travenix
