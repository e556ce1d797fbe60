/*
 * Adapts TClass_TarvikConexao to the IConexaoTarvik interface that the command engine talks to, so
 * a test can hand the engine a real device connection with a Bluetooth backend of its own
 * choosing. Serial ports always come from the Qt port factory. Every call and every event setter
 * is passed straight to the wrapped connection F, with callbacks moved in. BTTarvikList is the one
 * method that reshapes data: it copies the name and paired flag of each found device into a
 * TItemBTTarvik.
 */
#pragma once

#include "device/protocol/conexao_tarvik.h"
#include "device/transport/tarvik_conexao.h"

namespace travenix::teste {

// The command engine's link over the program's device connection, with the Bluetooth backend
// the test chooses.
class TConexaoTarvikBluetooth : public IConexaoTarvik {
public:
    // The test picks only the Bluetooth backend factory; the serial side is always the real Qt
    // ports.
    explicit TConexaoTarvikBluetooth(TFabricaBackendBluetooth fabrica)
        : F(FabricaPortaSerialQt(), std::move(fabrica)) {}

    void Conectar(const QString& AValue, TTypeConexao ATipo) override { F.Conectar(AValue, ATipo); }
    void Desconectar() override { F.Desconectar(); }
    void EnviaFrame(const HexaString& AFrame) override { F.EnviaFrame(AFrame); }
    bool LerFrame(QString& AErro) override { return F.LerFrame(AErro); }
    bool Conectado() const override { return F.Conectado(); }
    TTypeConexao TipoConexao() const override { return F.TipoConexao(); }
    QString DeviceName() const override { return F.DeviceName(); }
    QString MacAddress() const override { return F.MacAddress(); }
    bool BTEnabled() const override { return F.BTEnabled(); }
    QStringList GetUsbPortList() override { return F.GetUsbPortList(); }
    void LocalizarBTTarvik() override { F.LocalizarBTTarvik(); }
    void LimpaBTTarvikList() override { F.LimpaBTTarvikList(); }
    bool DeviceIsOnline(const QString& ADeviceName) override {
        return F.DeviceIsOnline(ADeviceName);
    }
    // A fresh list is built on each call and keeps F's order, which conexao_test shows to be
    // paired devices first.
    QList<TItemBTTarvik> BTTarvikList() const override {
        QList<TItemBTTarvik> lista;
        for (const TClass_BTTarvik& item : F.BTTarvikList())
            lista.append({item.Name, item.Pareado});
        return lista;
    }
    void SetEvent_Conectado(TNotifyEvent e) override { F.SetEvent_Conectado(std::move(e)); }
    void SetEvent_Desconectado(TNotifyEvent e) override { F.SetEvent_Desconectado(std::move(e)); }
    void SetEvent_BytesEnviados(TOnReturnHexaString e) override {
        F.SetEvent_BytesEnviados(std::move(e));
    }
    void SetEvent_BytesRecebidos(TOnReturnHexaString e) override {
        F.SetEvent_BytesRecebidos(std::move(e));
    }
    void SetEvent_DebugStatus(TEvent_RetornaStr e) override {
        F.SetEvent_DebugStatus(std::move(e));
    }
    void SetEvent_ListaLida(TNotifyEvent e) override { F.SetEvent_ListaLida(std::move(e)); }

private:
    // Held by value, so the connection lives and dies with this adapter.
    TClass_TarvikConexao F;
};

} // namespace travenix::teste
