#pragma once

#include "device/protocol/conexao_tarvik.h"
#include "device/protocol/tipo_conexao.h"
#include "device/transport/bluetooth_lib.h"
#include "device/transport/usb.h"

namespace travenix {

// The device connection: the serial and Bluetooth transports behind one object, so the
// protocol above sees one byte stream whatever the link. It carries the link part of the
// engine's interface; the list of Tarvik devices is TClass_TarvikConexao's.
class TClass_Conexao : public IConexaoTarvik {
public:
    explicit TClass_Conexao(TFabricaPortaSerial fabricaPortas = FabricaPortaSerialQt(),
                            TFabricaBackendBluetooth fabricaBluetooth = CriaBackendBluetooth,
                            TOrigemPortas origemPortas = {});
    ~TClass_Conexao() override;
    TClass_Conexao(const TClass_Conexao&) = delete;
    TClass_Conexao& operator=(const TClass_Conexao&) = delete;

    // AValue is a port for tcUSB and a device name for tcBluetooth; tcNone does nothing.
    // Throws Falha("Dispositivo não encontrado: " + name) for an unknown Bluetooth device.
    void Conectar(const QString& AValue, TTypeConexao ATipo) override;
    void Desconectar() override;
    // Throws Falha("Não conectado") when not connected.
    void EnviaFrame(const HexaString& AFrame) override;
    // Received bytes arrive through Event_BytesRecebidos, never here.
    bool LerFrame(QString& AErro) override;
    bool DeviceIsOnline(const QString& ADeviceName) override;
    QStringList GetUsbPortList() override;

    bool Conectado() const override;
    bool BTEnabled() const override { return FBlue->Enabled(); }
    QString DeviceName() const override;
    // Over Bluetooth the device's name (not its radio address); empty over serial.
    QString MacAddress() const override;
    TTypeConexao TipoConexao() const override { return FTipoConexao; }

    void SetEvent_Conectado(TNotifyEvent evento) override;
    void SetEvent_Desconectado(TNotifyEvent evento) override;
    void SetEvent_BytesEnviados(TOnReturnHexaString evento) override;
    void SetEvent_BytesRecebidos(TOnReturnHexaString evento) override;
    void SetEvent_DebugStatus(TEvent_RetornaStr evento) override;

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
