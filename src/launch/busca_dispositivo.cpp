/*
 * Finds the device for a diagnosis through the device object. Executa checks an open session
 * first, otherwise tries the serial ports, then Bluetooth, where the last device named in the
 * local settings is tried before a list is shown for the user to pick from. A successful
 * connection is left to the device object's connected event. The other outcomes go out through the
 * optional callbacks set on the class, or end in a message on the view. The session-exists
 * callback is asked before the device is touched after anything that can outlive the session: the
 * list's buttons, the list itself, and each turn of the Bluetooth wait.
 */
#include "launch/busca_dispositivo.h"

#include "common/falha.h"
#include "device/protocol/tarvik.h"
#include "launch/vista_lancamento.h"
#include "settings/conf_locais.h"
#include "trace/debug.h"

#include <algorithm>

namespace travenix {

namespace {

// The settings section every saved connection value is read from: the serial port, the connection
// type and the device name.
const QString Equipamento = QStringLiteral("EQUIPAMENTO");

} // namespace

TBuscaDispositivo::TBuscaDispositivo(TClass_Tarvik& ATarvik, TVistaLancamento& AVista,
                                     TEsperaMs AEspera, TRelogioMs ARelogio,
                                     std::function<bool()> ASessaoExiste, bool ADebugTotal)
    : FTarvik(ATarvik), FVista(AVista), FEspera(std::move(AEspera)), FRelogio(std::move(ARelogio)),
      FSessaoExiste(std::move(ASessaoExiste)), FDebugTotal(ADebugTotal) {}

// The status is shown first, so even the system that needs no device shows it before it is hidden
// again.
void TBuscaDispositivo::Executa(quint32 ASistemaID) {
    FVista.Status(QStringLiteral("LocalizandoEquipamento"));
    if (ASistemaID == SistemaSemDispositivo) {
        // Nothing follows that would take the status box down.
        FVista.EscondeStatus();
        return;
    }
    // An already-connected device object skips the port search and is only re-checked.
    if (FTarvik.Conectado())
        SessaoConectada();
    else
        LocalizaUSB();
}

void TBuscaDispositivo::SessaoConectada() {
    // Reset runs before the link is checked; when the link still answers, the caller goes on as
    // after a fresh connection and no search happens.
    FTarvik.Reset();
    if (FTarvik.ConexaoAtiva()) {
        Dispara(FEvent_ConectadoEPronto);
        return;
    }
    // A link that no longer answers is searched for again: straight over Bluetooth when that was
    // the last connection type, otherwise on the serial ports, with Bluetooth offered only when
    // they fail.
    if (UltimaConexaoBluetooth()) {
        Bluetooth();
        return;
    }
    if (!FTarvik.LocalizarUSBTarvik(ReadString(Equipamento, QStringLiteral("PORTA_USB"))))
        PerguntaBluetooth();
}

void TBuscaDispositivo::LocalizaUSB() {
    // A device found on a serial port is reported by the connected event, so nothing more happens
    // here.
    if (FTarvik.LocalizarUSBTarvik(ReadString(Equipamento, QStringLiteral("PORTA_USB"))))
        return;
    if (UltimaConexaoBluetooth())
        Bluetooth();
    else
        PerguntaBluetooth();
}

void TBuscaDispositivo::PerguntaBluetooth() {
    // Yes shows the status again and goes to Bluetooth; no asks the caller to discard the session.
    FVista.Pergunta(
        QStringLiteral("Confirmacao"), QStringLiteral("TentarBluetooth"),
        [this] {
            FVista.Status(QStringLiteral("LocalizandoEquipamento"));
            Bluetooth();
        },
        [this] { Dispara(FEvent_DescartaSessao); });
}

bool TBuscaDispositivo::UltimaConexaoBluetooth() const {
    // Compared exactly: any other saved value, or none, counts as not Bluetooth.
    return ReadString(Equipamento, QStringLiteral("TIPO_CONEXAO")) == QStringLiteral("BLUETOOTH");
}

void TBuscaDispositivo::Bluetooth() {
    FVista.Status(QStringLiteral("LocalizandoListaBT"));
    DebugText(QStringLiteral("TentaConexaoBluetooth"));
    // With Bluetooth off the user is told and the search stops here; no event is raised.
    if (!FTarvik.BTEnabled()) {
        DebugText(QStringLiteral("BT Desligado"));
        FVista.Mensagem(QStringLiteral("BTDesligado"), QStringLiteral("AtiveBluetooth"), {}, {});
        return;
    }
    DebugText(QStringLiteral("BT ligado"));
    const qsizetype conhecidos = FTarvik.BTTarvikList().size();
    DebugText(QStringLiteral("Qtd de BT: ") + QString::number(conhecidos));
    // With no devices known yet a Bluetooth search is started, and its end comes back as the
    // list-read event in OnListasLidas.
    if (conhecidos == 0) {
        DebugText(QStringLiteral("localizar Lista de dispositivos"));
        FTarvik.LocalizarBTTarvik();
        return;
    }
    // Known devices without a connection take the same path as a finished search; a connected
    // device goes straight to the ready event, and a Falha raised from that handler becomes the
    // communication failure.
    if (!FTarvik.Conectado()) {
        OnListasLidas();
        return;
    }
    try {
        Dispara(FEvent_ConectadoEPronto);
    } catch (const Falha&) {
        Dispara(FEvent_FalhaComunicacao);
    }
}

void TBuscaDispositivo::OnListasLidas() {
    // Both the search and the status boxes are taken down before either outcome is shown.
    FVista.EscondeBusca();
    FVista.EscondeStatus();
    const qsizetype quantos = FTarvik.BTTarvikList().size();
    DebugText(QStringLiteral("TfrmSelecao.OnListasLidas - BTTarvikList.count: ") +
              QString::number(quantos));
    if (quantos == 0)
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("NenhumDispositivo"), {}, {});
    else
        ConectaUltimoDispositivo();
}

void TBuscaDispositivo::ConectaUltimoDispositivo() {
    // The last device's name is shown only in debug mode; otherwise the user sees a generic
    // status.
    const QString nome = ReadString(Equipamento, QStringLiteral("DEVICE_NAME"));
    if (FDebugTotal)
        DebugText(QStringLiteral("Localizando ") + nome);
    else
        FVista.Status(QStringLiteral("TentandoConexaoBT"));
    // An empty name, or one missing from the discovered list, goes straight to the list with no
    // connection attempt.
    if (nome.isEmpty() || !Descoberto(nome)) {
        MostraListaDispositivos();
        return;
    }
    DebugText(QStringLiteral("Tentanto conexão com últ testado: ") + nome);
    if (!IniciaConexao(nome)) {
        DebugText(QStringLiteral("Equip não conectado 2 - listando dispositivos"));
        MostraListaDispositivos();
        return;
    }
    DebugText(QStringLiteral("Aguardando conexão: ") + nome);
    // A successful connection is left to the connected event. A timeout, or the session going away
    // during the wait, falls back to the list, which itself shows nothing once the session is
    // gone.
    const bool conectado = AguardaConexao();
    DebugText(QStringLiteral("Verificando se conectou com sucesso: ") + nome);
    if (conectado) {
        DebugText(QStringLiteral("Conectou com sucesso: ") + nome);
        return;
    }
    DebugText(QStringLiteral("Equip não conectado - listando dispositivos"));
    MostraListaDispositivos();
}

bool TBuscaDispositivo::Descoberto(const QString& ANome) const {
    const QList<TClass_BTTarvik> lista = FTarvik.BTTarvikList();
    // Names are matched exactly, case included.
    return std::any_of(lista.cbegin(), lista.cend(),
                       [&](const TClass_BTTarvik& item) { return item.Name == ANome; });
}

bool TBuscaDispositivo::IniciaConexao(const QString& ANome) {
    // Only the start of the connection is checked here; whether the device actually came up is the
    // wait's job.
    try {
        FTarvik.Conectar(ANome, tcBluetooth);
        return true;
    } catch (const Falha& erro) {
        DebugText(QStringLiteral("TfrmSelecao.ConectarDeviceName: ") + erro.Texto());
        return false;
    }
}

bool TBuscaDispositivo::AguardaConexao() {
    // With the 5000 ms limit, the 1000 ms step and exact waits, the link is checked at 0, 1000 and
    // so on up to 6000 ms. The loop ends only once the elapsed time exceeds the limit, and that
    // last check's result is returned.
    const qint64 inicio = FRelogio();
    for (;;) {
        // Asked on every turn because the wait lets pending events run, and one of them may
        // discard the session along with its device object.
        if (!FSessaoExiste()) {
            DebugText(QStringLiteral("gDiag destruído"));
            return false;
        }
        const bool conectado = FTarvik.Conectado();
        DebugText(QStringLiteral("AguardaConexao: ") +
                  (conectado ? QStringLiteral("true") : QStringLiteral("false")));
        if (conectado || FRelogio() - inicio > PrazoConexaoBluetoothMs)
            return conectado;
        FEspera(PassoConexaoBluetoothMs);
    }
}

void TBuscaDispositivo::MostraListaDispositivos() {
    // Without the session there is no device object to read the list from, so nothing is shown.
    if (!FSessaoExiste()) {
        DebugText(QStringLiteral("ListarDispositivos e gDiag destruido"));
        return;
    }
    FVista.EscondeStatus();
    // The bare names are kept apart from the shown texts, so a click maps back to the device name
    // without the paired suffix.
    FNomesListados.clear();
    QStringList itens;
    for (const TClass_BTTarvik& dispositivo : FTarvik.BTTarvikList()) {
        FNomesListados.append(dispositivo.Name);
        itens.append(dispositivo.Pareado ? dispositivo.Name + QStringLiteral(" (Pareado)")
                                         : dispositivo.Name);
    }
    FVista.MostraDispositivos(QStringLiteral("SelecioneDispBT"), itens);
}

void TBuscaDispositivo::RecarregaLista() {
    // The tab may outlive its session; there is then nothing to search with.
    if (!FSessaoExiste())
        return;
    FVista.Status(QStringLiteral("LocalizandoEquipamento"));
    // The shown list, the kept names and the device's own list are all emptied before the new
    // search, so a click during it falls outside the names and is ignored.
    FVista.LimpaDispositivos();
    FNomesListados.clear();
    FTarvik.LimpaListaDevices();
    FTarvik.LocalizarBTTarvik();
}

void TBuscaDispositivo::ClicaDispositivo(int AIndice) {
    // A click after the session is gone sends the user back instead of connecting.
    if (!FSessaoExiste()) {
        VoltaLista();
        return;
    }
    // An index outside the names last listed is ignored.
    if (AIndice < 0 || AIndice >= FNomesListados.size())
        return;
    const QString nome = FNomesListados.at(AIndice);
    FVista.Status(QStringLiteral("TentandoConexao"));
    DebugText(QStringLiteral("Clique na lista de dispositivos: ") + nome);
    try {
        // Success is reported by the connected event; only a failed start raises the communication
        // failure here.
        FTarvik.Conectar(nome, tcBluetooth);
    } catch (const Falha&) {
        Dispara(FEvent_FalhaComunicacao);
    }
}

void TBuscaDispositivo::VoltaLista() {
    Dispara(FEvent_VoltaLista);
}

// An unset event is skipped, so the caller may leave any outcome unhandled.
void TBuscaDispositivo::Dispara(const std::function<void()>& AEvento) {
    if (AEvento)
        AEvento();
}

} // namespace travenix
