/*
 * Wraps an IBluetoothBackend to find a device, pair with it and open a socket to its serial-port
 * service, then moves frames as hex text over that socket. LocalizarDevices fills the paired list
 * at once and the discovered list later, on the main thread, before Event_ListaLida. Parear,
 * Conectar and GetDeviceByName then look names up in those two lists. Connecting asks the backend
 * for the device's services, takes the first one ServicoCompativel accepts, and waits for the
 * socket with AguardaComInterface so the event loop keeps running. EnviaFrame and LerFrame need
 * Conectado, and received bytes leave only through Event_BytesRecebidos.
 */
#include "device/transport/bluetooth_lib.h"

#include "common/falha.h"
#include "trace/debug.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace travenix {

// The timer uses the local loop as its context, so its quit reaches only this loop, and each
// nested call gets a loop of its own.
void AguardaComInterface(int ms) {
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

TClass_BluetoothLib::TClass_BluetoothLib(TFabricaBackendBluetooth AFabricaBackend)
    : FFabricaBackend(std::move(AFabricaBackend)) {}

// Desconectar releases the socket here, before the backend that created it is reset below.
TClass_BluetoothLib::~TClass_BluetoothLib() {
    DebugText(QStringLiteral("TClass_BluetoothLib.Destroy - Desconectar"));
    Desconectar();
    // The backend goes first: a discovery still running ends before the context that
    // receives its result.
    FBackend.reset();
}

// Built on first call and kept; the member is mutable so const callers such as Enabled can trigger
// the creation.
IBluetoothBackend& TClass_BluetoothLib::Backend() const {
    if (!FBackend)
        FBackend = FFabricaBackend();
    return *FBackend;
}

void TClass_BluetoothLib::DebugStatus(const QString& texto) const {
    if (FEvent_DebugStatus)
        FEvent_DebugStatus(texto);
}

// Matching works on the upper-cased name: "SerialPort" becomes "SERIALPORT" and matches,
// "MyScannerV4 Data" matches through contains, while "SPP" alone does not.
bool TClass_BluetoothLib::ServicoCompativel(const QString& nome) {
    const QString maiusculo = nome.toUpper();
    return maiusculo == QStringLiteral("SERIALPORT") || maiusculo == QStringLiteral("RNI-SPP") ||
           maiusculo.contains(QStringLiteral("SCANNERV4"));
}

// A radio that is off throws before either list is touched, and an open connection is dropped
// before the new search starts.
void TClass_BluetoothLib::LocalizarDevices(int ATimeout) {
    DebugText(QStringLiteral("TClass_BluetoothLib.LocalizarDevices"));
    if (!Enabled()) {
        DebugText(QStringLiteral("BT inativo"));
        throw Falha(QStringLiteral("O Bluetooth do seu dispositivo não está ativo. Verifique!"));
    }
    DebugText(QStringLiteral("BT Ativo"));
    if (Conectado()) {
        DebugText(QStringLiteral("TClass_BluetoothLib.LocalizarDevices - Desconectar"));
        Desconectar();
    } else {
        DebugText(QStringLiteral("Desconectado"));
    }
    DebugText(QStringLiteral("Obtendo lista de devices pareados"));
    // The paired list is read synchronously, so PairedList is filled even before Event_ListaLida
    // fires.
    GetPairedList();
    DebugText(QStringLiteral("Iniciando Discovery"));
    // When the result must be queued, the lambda captures the list by value, because the reference
    // it receives need not outlive the callback. Queued calls posted to FContextoPrincipal are
    // discarded if that object is destroyed first.
    Backend().IniciaDescoberta(ATimeout, [this](const QList<TDispositivoBluetooth>& encontrados) {
        // The radio may end the discovery on its own thread; the lists are only touched on
        // the main thread.
        if (QThread::currentThread() == FContextoPrincipal.thread())
            OnGetDeviceList(encontrados);
        else
            QMetaObject::invokeMethod(
                &FContextoPrincipal, [this, encontrados] { OnGetDeviceList(encontrados); },
                Qt::QueuedConnection);
    });
}

void TClass_BluetoothLib::GetPairedList() {
    DebugText(QStringLiteral("TClass_BluetoothLib.GetPairedList"));
    FPairedList = Backend().Pareados();
}

// Each search replaces the discovered list as a whole; devices from earlier searches are not kept.
void TClass_BluetoothLib::OnGetDeviceList(const QList<TDispositivoBluetooth>& encontrados) {
    DebugText(QStringLiteral("TClass_BluetoothLib.OnGetDeviceList - Fim Discovery"));
    FDeviceList = encontrados;
    if (FEvent_ListaLida)
        FEvent_ListaLida();
}

// The paired list is searched first, so a name present in both lists yields the paired record.
// Within each list the first match wins, and nullopt means neither list has the name.
std::optional<TDispositivoBluetooth>
TClass_BluetoothLib::GetDeviceByName(const QString& AName) const {
    const auto procura =
        [&](const QList<TDispositivoBluetooth>& lista) -> std::optional<TDispositivoBluetooth> {
        for (const TDispositivoBluetooth& dispositivo : lista)
            if (dispositivo.Nome == AName)
                return dispositivo;
        return std::nullopt;
    };
    if (FPairedList)
        if (auto pareado = procura(*FPairedList))
            return pareado;
    return procura(FDeviceList);
}

// Empty when FDeviceName is in neither list.
QString TClass_BluetoothLib::Address() const {
    const auto dispositivo = GetDeviceByName(FDeviceName);
    return dispositivo ? dispositivo->Endereco : QString();
}

// FDeviceName is set before the lookup and keeps the new name even when the lookup throws. Only
// the discovered list is searched, and the loop keeps the last device with that name.
void TClass_BluetoothLib::Parear(const QString& ADeviceName) {
    FDeviceName = ADeviceName;
    std::optional<TDispositivoBluetooth> dispositivo;
    for (const TDispositivoBluetooth& descoberto : FDeviceList)
        if (descoberto.Nome == ADeviceName)
            dispositivo = descoberto;
    if (!dispositivo)
        throw Falha(QStringLiteral("Dispositivo não encontrado na lista de devices."));
    Backend().SolicitaPareamento(*dispositivo);
    // The system shows its pairing dialog meanwhile.
    QElapsedTimer espera;
    espera.start();
    // Checks are 100 ms apart. With the default 120000 ms limit that is about 1200 checks, after
    // which the method returns without an event or an exception.
    while (!Backend().Pareado(*dispositivo)) {
        if (espera.elapsed() > FPrazoPareamentoMs) {
            DebugText(QStringLiteral("Pareamento não concluído: ") + ADeviceName);
            return;
        }
        AguardaComInterface(IntervaloPareamentoMs);
    }
    // The list is refreshed before the event, so PairedList already holds the new device when the
    // Event_Pareado handler runs.
    GetPairedList();
    if (FEvent_Pareado)
        FEvent_Pareado();
}

// Only the paired list is consulted, and the last device with the name wins. Any exception, from
// the backend or elsewhere, ends as nullopt, the same result as finding no service.
std::optional<TServicoBluetooth>
TClass_BluetoothLib::ProcuraServicoCompativel(const QString& nome) {
    try {
        DebugStatus(QStringLiteral("Verificando Online ") + nome);
        if (!FPairedList)
            return std::nullopt;
        std::optional<TDispositivoBluetooth> dispositivo;
        for (const TDispositivoBluetooth& pareado : *FPairedList)
            if (pareado.Nome == nome)
                dispositivo = pareado;
        if (!dispositivo)
            return std::nullopt;
        DebugStatus(nome + QStringLiteral(" encontrado na pairedlist"));
        const QList<TServicoBluetooth> servicos = Backend().Servicos(*dispositivo);
        DebugStatus(QStringLiteral("qtd services: ") + QString::number(servicos.size()));
        // Every service name is logged in upper case until the first compatible one, which is
        // returned.
        for (qsizetype i = 0; i < servicos.size(); ++i) {
            DebugStatus(QStringLiteral("Service %1 : %2").arg(i).arg(servicos[i].Nome.toUpper()));
            if (ServicoCompativel(servicos[i].Nome))
                return servicos[i];
        }
    } catch (...) {
    }
    return std::nullopt;
}

bool TClass_BluetoothLib::DeviceIsOnline(const QString& ADeviceName) {
    return ProcuraServicoCompativel(ADeviceName).has_value();
}

// With no compatible service, this returns a default-constructed record.
TServicoBluetooth TClass_BluetoothLib::GetServiceByDeviceName(const QString& ADeviceName) {
    return ProcuraServicoCompativel(ADeviceName).value_or(TServicoBluetooth{});
}

// The lookup goes through GetDeviceByName, so a device that is only in the discovered list is also
// accepted.
void TClass_BluetoothLib::Conectar(const QString& ADeviceName) {
    FDeviceName = ADeviceName;
    const auto dispositivo = GetDeviceByName(ADeviceName);
    if (!dispositivo)
        throw Falha(QStringLiteral("Dispositivo não encontrado na lista de pareados."));
    QList<TServicoBluetooth> servicos;
    try {
        // An empty reply is asked for once more. An exception from either call returns quietly,
        // while a list still empty after both calls throws Falha.
        servicos = Backend().Servicos(*dispositivo);
        if (servicos.isEmpty())
            servicos = Backend().Servicos(*dispositivo);
    } catch (...) {
        return; // the device could not be asked: no socket, no event
    }
    if (servicos.isEmpty())
        throw Falha(QStringLiteral("Nenhum serviço encontrado no device: ") + ADeviceName);
    // The pointer refers into servicos, which lives until the end of this method.
    const TServicoBluetooth* escolhido = nullptr;
    for (const TServicoBluetooth& servico : servicos) {
        if (ServicoCompativel(servico.Nome)) {
            escolhido = &servico;
            break;
        }
    }
    // The message names only the last service listed.
    if (!escolhido)
        throw Falha(QStringLiteral("Nenhum serviço compatível encontrado no device: ") +
                    servicos.last().Nome.toUpper());
    DebugText(QStringLiteral("Service Encontrado: ") + escolhido->Nome);
    ConectaSocket(*escolhido);
}

// A std::exception from CriaSocket becomes Falha, with its text after a carriage return; other
// exception types pass through unchanged. A null socket returns without an event.
void TClass_BluetoothLib::ConectaSocket(const TServicoBluetooth& servico) {
    DebugText(QStringLiteral("Criando Socket com: ") + servico.Nome);
    try {
        FSocket = Backend().CriaSocket(servico);
    } catch (const std::exception& erro) {
        DebugText(QStringLiteral("Falha ao criar socket"));
        throw Falha(QStringLiteral("Falha ao criar client socket para o device ") + FDeviceName +
                    u'\r' + QString::fromUtf8(erro.what()));
    }
    if (!FSocket) {
        DebugStatus(QStringLiteral("Socket nil"));
        return;
    }
    try {
        DebugStatus(QStringLiteral("Socket com service ") + servico.Identificador +
                    QStringLiteral(" criado com sucesso. Tentando conexão!"));
        FSocket->Conecta();
        QElapsedTimer espera;
        espera.start();
        // The socket is checked every 500 ms; with the default 10000 ms limit that is about 20
        // waits. On timeout the unconnected socket stays in FSocket and Conectado reports false.
        while (!FSocket->Conectado() && espera.elapsed() < FPrazoConexaoMs)
            AguardaComInterface(IntervaloConexaoMs);
        if (!FSocket->Conectado()) {
            DebugText(QStringLiteral("Socket não conectado: ") + servico.Nome);
            return;
        }
        DebugStatus(QStringLiteral("Socket com service ") + servico.Identificador +
                    QStringLiteral(" conectado com sucesso!"));
        if (FEvent_Conectado)
            FEvent_Conectado();
    } catch (...) {
        throw Falha(QStringLiteral("Falha ao conectar com o device ") + FDeviceName +
                    QStringLiteral(" (") + servico.Nome + u')');
    }
}

// With no socket this only logs. It never fires Event_Desconectado.
void TClass_BluetoothLib::Desconectar() {
    DebugText(QStringLiteral("TClass_BluetoothLib.Desconectar"));
    try {
        FSocket.reset();
    } catch (...) {
    }
}

// An empty frame returns before the connection check, so it never throws, even when disconnected.
void TClass_BluetoothLib::EnviaFrame(const HexaString& AFrame) {
    if (AFrame.isEmpty()) {
        DebugText(QStringLiteral("TClass_BluetoothLib.EnviaFrame - frame vazio"));
        return;
    }
    if (!Conectado())
        throw Falha(QStringLiteral("Dispositivo não conectado"));
    try {
        FSocket->Envia(HexaToBytes(AFrame));
    } catch (...) {
        DebugText(QStringLiteral("TClass_BluetoothLib.EnviaFrame ") + AFrame +
                  QStringLiteral(" - Desconectar"));
        Desconectar();
        throw Falha(QStringLiteral("Falha ao enviar dados"));
    }
    // The event fires only after a successful send and carries the frame text as given.
    if (FEvent_BytesEnviados)
        FEvent_BytesEnviados(AFrame);
}

// Returns false both on a quiet 100 ms read and on an error. Callers tell them apart by AErro,
// which is empty only on the quiet read.
bool TClass_BluetoothLib::LerFrame(QString& AErro) {
    AErro.clear();
    if (!Conectado()) {
        AErro = QStringLiteral("Dispositivo desconectado");
        return false;
    }
    try {
        const QByteArray bytes = FSocket->Recebe(EsperaLeituraMs);
        if (bytes.isEmpty())
            return false;
        if (FEvent_BytesRecebidos)
            FEvent_BytesRecebidos(BytesToHexa(bytes));
        return true;
    } catch (const std::exception& erro) {
        AErro = QString::fromUtf8(erro.what());
        return false;
    }
}

} // namespace travenix
