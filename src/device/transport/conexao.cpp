/*
 * Routes each call to the serial transport or the Bluetooth one according to FTipoConexao, which
 * Conectar and DeviceIsOnline set. A Bluetooth connect looks the name up in the transport's lists:
 * it connects at once when the name is in the paired list and pairs first otherwise. After
 * pairing, the Event_Pareado handler installed in the constructor completes the connection. Each
 * event setter stores its handler here and gives the transports a relay that reads the stored
 * member when it fires, so a handler replaced later needs no new wiring.
 */
#include "device/transport/conexao.h"

#include "common/falha.h"
#include "trace/debug.h"

namespace travenix {

// A Falha thrown by Conectar inside this handler propagates out of Parear to its caller.
TClass_Conexao::TClass_Conexao(TFabricaPortaSerial fabricaPortas,
                               TFabricaBackendBluetooth fabricaBluetooth,
                               TOrigemPortas origemPortas)
    : FUsb(std::make_unique<TClass_USB>(std::move(fabricaPortas), std::move(origemPortas))),
      FBlue(std::make_unique<TClass_BluetoothLib>(std::move(fabricaBluetooth))) {
    // A device paired on request is connected as soon as pairing completes.
    FBlue->SetEvent_Pareado([this] { FBlue->Conectar(FBlue->DeviceName()); });
}

TClass_Conexao::~TClass_Conexao() {
    DebugText(QStringLiteral("TClass_Conexao.Destroy"));
    FBlue.reset();
    FUsb.reset();
}

// The type is stored before connecting, so it changes even when the connect throws. tcNone leaves
// both transports untouched and makes Conectado report false.
void TClass_Conexao::Conectar(const QString& AValue, TTypeConexao ATipo) {
    FTipoConexao = ATipo;
    if (ATipo == tcUSB)
        FUsb->Conectar(AValue);
    else if (ATipo == tcBluetooth)
        ConectarBluetooth(AValue);
}

void TClass_Conexao::ConectarBluetooth(const QString& nome) {
    DebugText(QStringLiteral("Localizando disp: ") + nome);
    const auto dispositivo = FBlue->GetDeviceByName(nome);
    if (!dispositivo)
        throw Falha(QStringLiteral("Dispositivo não encontrado: ") + nome);
    DebugText(QStringLiteral("Disp localizado: ") + nome);
    // When no search has run, PairedList is empty and the device counts as unpaired. That sends it
    // to Parear, which accepts only names in the discovered list.
    bool pareado = false;
    if (FBlue->PairedList())
        for (const TDispositivoBluetooth& item : *FBlue->PairedList())
            pareado = pareado || item.Nome == nome;
    if (pareado) {
        DebugText(QStringLiteral("Disp pareado: ") + nome);
        FBlue->Conectar(nome);
    } else {
        DebugText(QStringLiteral("Disp não pareado: ") + nome);
        FBlue->Parear(nome);
    }
}

// Only the transport of the current type is told to disconnect.
void TClass_Conexao::Desconectar() {
    DebugText(QStringLiteral("TClass_Conexao.Desconectar"));
    if (FTipoConexao == tcUSB)
        FUsb->Desconectar();
    else if (FTipoConexao == tcBluetooth)
        FBlue->Desconectar();
}

void TClass_Conexao::EnviaFrame(const HexaString& AFrame) {
    if (!Conectado())
        throw Falha(QStringLiteral("Não conectado"));
    if (FTipoConexao == tcUSB)
        FUsb->EnviaFrame(AFrame);
    else
        FBlue->EnviaFrame(AFrame);
}

// AErro is cleared only after the connection check, and the transport's LerFrame sets it on error.
bool TClass_Conexao::LerFrame(QString& AErro) {
    if (!Conectado()) {
        AErro = QStringLiteral("Não conectado");
        return false;
    }
    AErro.clear();
    return FTipoConexao == tcUSB ? FUsb->LerFrame(AErro) : FBlue->LerFrame(AErro);
}

// As a side effect the type switches to tcBluetooth, so Conectado, EnviaFrame and Desconectado
// then use Bluetooth even after a USB connection.
bool TClass_Conexao::DeviceIsOnline(const QString& ADeviceName) {
    FTipoConexao = tcBluetooth;
    return FBlue && FBlue->DeviceIsOnline(ADeviceName);
}

QStringList TClass_Conexao::GetUsbPortList() {
    return FUsb->GetPortList();
}

bool TClass_Conexao::Conectado() const {
    switch (FTipoConexao) {
    case tcUSB:
        return FUsb->Conectado();
    case tcBluetooth:
        return FBlue->Conectado();
    case tcNone:
        break;
    }
    return false;
}

QString TClass_Conexao::DeviceName() const {
    switch (FTipoConexao) {
    case tcUSB:
        return FUsb->PortaConectada();
    case tcBluetooth:
        return FBlue->DeviceName();
    case tcNone:
        break;
    }
    return {};
}

QString TClass_Conexao::MacAddress() const {
    return FTipoConexao == tcBluetooth ? FBlue->DeviceName() : QString();
}

// Only the Bluetooth transport gets this relay.
void TClass_Conexao::SetEvent_Conectado(TNotifyEvent evento) {
    FEvent_Conectado = std::move(evento);
    FBlue->SetEvent_Conectado([this] {
        if (FEvent_Conectado)
            FEvent_Conectado();
    });
}

void TClass_Conexao::SetEvent_Desconectado(TNotifyEvent evento) {
    FEvent_Desconectado = std::move(evento);
    const auto relay = [this] {
        if (FEvent_Desconectado)
            FEvent_Desconectado();
    };
    FUsb->SetEvent_Desconectado(relay);
    FBlue->SetEvent_Desconectado(relay);
}

void TClass_Conexao::SetEvent_BytesEnviados(TOnReturnHexaString evento) {
    FEvent_BytesEnviados = std::move(evento);
    const auto relay = [this](const HexaString& texto) {
        if (FEvent_BytesEnviados)
            FEvent_BytesEnviados(texto);
    };
    FUsb->SetEvent_BytesEnviados(relay);
    FBlue->SetEvent_BytesEnviados(relay);
}

void TClass_Conexao::SetEvent_BytesRecebidos(TOnReturnHexaString evento) {
    FEvent_BytesRecebidos = std::move(evento);
    const auto relay = [this](const HexaString& texto) {
        if (FEvent_BytesRecebidos)
            FEvent_BytesRecebidos(texto);
    };
    FUsb->SetEvent_BytesRecebidos(relay);
    FBlue->SetEvent_BytesRecebidos(relay);
}

// Only the Bluetooth transport reports debug status.
void TClass_Conexao::SetEvent_DebugStatus(TEvent_RetornaStr evento) {
    FEvent_DebugStatus = std::move(evento);
    FBlue->SetEvent_DebugStatus([this](const QString& texto) {
        if (FEvent_DebugStatus)
            FEvent_DebugStatus(texto);
    });
}

} // namespace travenix
