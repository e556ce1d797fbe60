#pragma once

#include "device/protocol/tipo_conexao.h"
#include "device/transport/bluetooth_lib.h"
#include "device/transport/usb.h"

namespace travenix {

// The device connection: the serial and Bluetooth transports behind one object, so the
// protocol above sees one byte stream whatever the link.
class TClass_Conexao {
public:
    explicit TClass_Conexao(TFabricaPortaSerial fabricaPortas = FabricaPortaSerialQt(),
                            TFabricaBackendBluetooth fabricaBluetooth = CriaBackendBluetooth,
                            TOrigemPortas origemPortas = {});
    virtual ~TClass_Conexao();
    TClass_Conexao(const TClass_Conexao&) = delete;
    TClass_Conexao& operator=(const TClass_Conexao&) = delete;

    // AValue is a port for tcUSB and a device name for tcBluetooth; tcNone does nothing.
    // Throws Falha("Dispositivo não encontrado: " + name) for an unknown Bluetooth device.
    void Conectar(const QString& AValue, TTypeConexao ATipo);
    void Desconectar();
    // Throws Falha("Não conectado") when not connected.
    void EnviaFrame(const HexaString& AFrame);
    // Received bytes arrive through Event_BytesRecebidos, never here.
    bool LerFrame(QString& AErro);
    bool DeviceIsOnline(const QString& ADeviceName);
    const QStringList& GetUsbPortList();

    bool Conectado() const;
    bool BTEnabled() const { return FBlue->Enabled(); }
    QString DeviceName() const;
    // Over Bluetooth the device's name (not its radio address); empty over serial.
    QString MacAddress() const;
    TTypeConexao TipoConexao() const { return FTipoConexao; }

    void SetEvent_Conectado(TNotifyEvent evento);
    void SetEvent_Desconectado(TNotifyEvent evento);
    void SetEvent_BytesEnviados(TOnReturnHexaString evento);
    void SetEvent_BytesRecebidos(TOnReturnHexaString evento);
    void SetEvent_DebugStatus(TEvent_RetornaStr evento);

protected:
    TClass_BluetoothLib& Bluetooth() { return *FBlue; }

private:
    void ConectarBluetooth(const QString& nome);

    TTypeConexao FTipoConexao = tcBluetooth;
    TNotifyEvent FEvent_Conectado;
    TOnReturnHexaString FEvent_BytesEnviados;
    TOnReturnHexaString FEvent_BytesRecebidos;
    TNotifyEvent FEvent_Desconectado;
    TEvent_RetornaStr FEvent_DebugStatus;
    std::unique_ptr<TClass_USB> FUsb;
    std::unique_ptr<TClass_BluetoothLib> FBlue;
};

} // namespace travenix
