/*
 * Implements the Bluetooth backend with Qt Bluetooth and the BlueZ system bus. Paired devices come
 * from BlueZ's object listing over D-Bus. Discovery runs a device agent bounded by a single-shot
 * timer and reports once through the stored callback. Services come from a service discovery that
 * blocks in a local event loop. Sockets connect through QBluetoothSocket and, once connected, move
 * their bytes through a duplicated descriptor.
 */
#include "device/transport/bluetooth_backend_qt.h"

#include "common/falha.h"
#include "device/transport/socket_descritor.h"

#include <QBluetoothServiceDiscoveryAgent>
#include <QBluetoothSocket>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QEventLoop>
#include <fcntl.h>

namespace travenix {

namespace {

constexpr int PrazoServicosMs = 15000;
constexpr int PrazoDBusMs = 3000;

// Runs the event loop until `sinal` of `emissor` or the time limit.
template <typename Emissor, typename... Sinais>
void EsperaSinal(Emissor* emissor, int prazoMs, Sinais... sinais) {
    // Each listed signal and the timer all quit the same loop, so exec returns at whichever comes
    // first. The loop is the connections' context, so they end with it.
    QEventLoop laco;
    (QObject::connect(emissor, sinais, &laco, &QEventLoop::quit), ...);
    QTimer::singleShot(prazoMs, &laco, &QEventLoop::quit);
    laco.exec();
}

// QBluetoothSocket only makes the connection; the bytes then go through a copy of its
// descriptor, because Qt's own reads and writes need the event loop to run.
class TSocketBluetoothQt : public ISocketBluetooth {
public:
    // The descriptor is copied only on the connected signal. Until then FCanal is null: Envia and
    // Recebe throw with the socket's error text, and Conectado is false.
    explicit TSocketBluetoothQt(const QBluetoothServiceInfo& servico) : FServico(servico) {
        FSocket.setPreferredSecurityFlags(QBluetooth::Security::NoSecurity);
        QObject::connect(&FSocket, &QBluetoothSocket::connected, &FSocket,
                         [this] { AssumeDescritor(); });
    }

    void Conecta() override { FSocket.connectToService(FServico); }
    bool Conectado() const override {
        // Both the copied descriptor and Qt's own state must show the link up.
        return FCanal && FCanal->Conectado() &&
               FSocket.state() == QBluetoothSocket::SocketState::ConnectedState;
    }
    void Envia(const QByteArray& bytes) override {
        if (!FCanal)
            throw Falha(FSocket.errorString());
        FCanal->Envia(bytes);
    }
    QByteArray Recebe(int esperaMs) override {
        if (!FCanal)
            throw Falha(FSocket.errorString());
        // Qt still watches the descriptor while the event loop runs: what it took then is
        // older than anything still in the kernel.
        if (FSocket.bytesAvailable() > 0)
            return FSocket.readAll();
        return FCanal->Recebe(esperaMs);
    }

private:
    void AssumeDescritor() {
        // A copy of our own: Qt closes its descriptor as soon as it sees the link drop.
        const int copia = ::fcntl(static_cast<int>(FSocket.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
        if (copia >= 0)
            FCanal = std::make_unique<TSocketDescritor>(copia);
    }

    QBluetoothServiceInfo FServico;
    QBluetoothSocket FSocket{QBluetoothServiceInfo::RfcommProtocol};
    // Declared last: closed before the socket that owns the link.
    std::unique_ptr<TSocketDescritor> FCanal;
};

QBluetoothAddress Endereco(const TDispositivoBluetooth& dispositivo) {
    return QBluetoothAddress(dispositivo.Endereco);
}

} // namespace

// When the limit runs out, the agent is stopped, which ends the discovery through its canceled
// signal and so reaches TerminaDescoberta.
TBackendBluetoothQt::TBackendBluetoothQt() : FLocal(std::make_unique<QBluetoothLocalDevice>()) {
    FLimiteDescoberta.setSingleShot(true);
    QObject::connect(&FLimiteDescoberta, &QTimer::timeout, [this] {
        if (FDescoberta)
            FDescoberta->stop();
    });
}

TBackendBluetoothQt::~TBackendBluetoothQt() {
    // Cleared before stopping, so an end signal raised by stop finds no callback to run.
    FFimDescoberta = nullptr;
    if (FDescoberta)
        FDescoberta->stop();
}

bool TBackendBluetoothQt::RadioLigado() const {
    return FLocal->isValid() && FLocal->hostMode() != QBluetoothLocalDevice::HostPoweredOff;
}

// GetManagedObjects returns a map from object path to a map of interface to properties. Only
// org.bluez.Device1 entries with Paired true are kept. A failed or empty reply gives an empty list
// after blocking up to 3000 ms.
QList<TDispositivoBluetooth> TBackendBluetoothQt::Pareados() const {
    QList<TDispositivoBluetooth> pareados;
    const QDBusMessage pedido = QDBusMessage::createMethodCall(
        QStringLiteral("org.bluez"), QStringLiteral("/"),
        QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"));
    const QDBusMessage resposta =
        QDBusConnection::systemBus().call(pedido, QDBus::Block, PrazoDBusMs);
    if (resposta.type() != QDBusMessage::ReplyMessage || resposta.arguments().isEmpty())
        return pareados;
    const QDBusArgument objetos = resposta.arguments().first().value<QDBusArgument>();
    objetos.beginMap();
    while (!objetos.atEnd()) {
        objetos.beginMapEntry();
        QDBusObjectPath caminho;
        objetos >> caminho;
        // The inner map is opened and closed for every path, matched or not, so reading of the
        // outer map stays aligned.
        objetos.beginMap();
        while (!objetos.atEnd()) {
            objetos.beginMapEntry();
            QString interface;
            QVariantMap propriedades;
            objetos >> interface >> propriedades;
            objetos.endMapEntry();
            if (interface == QStringLiteral("org.bluez.Device1") &&
                propriedades.value(QStringLiteral("Paired")).toBool())
                pareados.append({propriedades.value(QStringLiteral("Name")).toString(),
                                 propriedades.value(QStringLiteral("Address")).toString()});
        }
        objetos.endMap();
        objetos.endMapEntry();
    }
    objetos.endMap();
    return pareados;
}

void TBackendBluetoothQt::IniciaDescoberta(int timeoutMs, TFimDescoberta fim) {
    FFimDescoberta = std::move(fim);
    // Each discovery makes a new agent. Replacing the previous one destroys it, along with the
    // connections that use it as context.
    FDescoberta = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
    QObject* agente = FDescoberta.get();
    // Finished and canceled are connected in one loop. errorOccurred is connected separately
    // because its signature differs.
    for (auto sinal :
         {&QBluetoothDeviceDiscoveryAgent::finished, &QBluetoothDeviceDiscoveryAgent::canceled})
        QObject::connect(FDescoberta.get(), sinal, agente, [this] { TerminaDescoberta(); });
    QObject::connect(FDescoberta.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, agente,
                     [this] { TerminaDescoberta(); });
    FDescoberta->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
    FLimiteDescoberta.start(timeoutMs);
}

void TBackendBluetoothQt::TerminaDescoberta() {
    FLimiteDescoberta.stop();
    // Taken out on the first end, so a later end signal from the same agent finds no callback.
    auto fim = std::exchange(FFimDescoberta, nullptr);
    if (!fim || !FDescoberta)
        return;
    QList<TDispositivoBluetooth> encontrados;
    for (const QBluetoothDeviceInfo& info : FDescoberta->discoveredDevices())
        encontrados.append({info.name(), info.address().toString()});
    fim(encontrados);
}

void TBackendBluetoothQt::SolicitaPareamento(const TDispositivoBluetooth& dispositivo) {
    FLocal->requestPairing(Endereco(dispositivo), QBluetoothLocalDevice::Paired);
}

bool TBackendBluetoothQt::Pareado(const TDispositivoBluetooth& dispositivo) const {
    // Any status other than Unpaired counts as paired.
    return FLocal->pairingStatus(Endereco(dispositivo)) != QBluetoothLocalDevice::Unpaired;
}

// Blocks in a local event loop for up to 15000 ms. A service with a null UUID is identified as
// "canal" plus its channel number. The native QBluetoothServiceInfo is kept for CriaSocket.
QList<TServicoBluetooth> TBackendBluetoothQt::Servicos(const TDispositivoBluetooth& dispositivo) {
    QBluetoothServiceDiscoveryAgent agente;
    if (!agente.setRemoteAddress(Endereco(dispositivo)))
        throw Falha(agente.errorString());
    agente.start(QBluetoothServiceDiscoveryAgent::FullDiscovery);
    // If start fails at once, the agent is not active and nothing is awaited. The error check
    // below still throws.
    if (agente.isActive())
        EsperaSinal(&agente, PrazoServicosMs, &QBluetoothServiceDiscoveryAgent::finished,
                    &QBluetoothServiceDiscoveryAgent::canceled,
                    &QBluetoothServiceDiscoveryAgent::errorOccurred);
    if (agente.error() != QBluetoothServiceDiscoveryAgent::NoError)
        throw Falha(agente.errorString());
    QList<TServicoBluetooth> servicos;
    for (const QBluetoothServiceInfo& info : agente.discoveredServices()) {
        const QString identificador = info.serviceUuid().isNull()
                                          ? QStringLiteral("canal %1").arg(info.serverChannel())
                                          : info.serviceUuid().toString();
        servicos.append(
            {info.serviceName(), identificador, dispositivo.Endereco, QVariant::fromValue(info)});
    }
    return servicos;
}

std::unique_ptr<ISocketBluetooth>
TBackendBluetoothQt::CriaSocket(const TServicoBluetooth& servico) {
    // Only services built by Servicos carry the native description. Any other service is rejected
    // here.
    if (!servico.Nativo.canConvert<QBluetoothServiceInfo>())
        throw Falha(QStringLiteral("Serviço sem descrição do rádio"));
    return std::make_unique<TSocketBluetoothQt>(servico.Nativo.value<QBluetoothServiceInfo>());
}

} // namespace travenix
