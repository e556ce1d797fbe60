#pragma once

// A link that never connects, for benchmarks that feed the protocol objects directly: what
// the device would send goes in through Recebe, what the program sends goes nowhere.
#include "device/protocol/conexao_tarvik.h"

namespace travenix::bench {

class TConexaoParada : public IConexaoTarvik {
public:
    // The bytes as the transport would deliver them.
    void Recebe(const HexaString& bytes) {
        if (FBytesRecebidos)
            FBytesRecebidos(bytes);
    }

    void Conectar(const QString&, TTypeConexao) override {}
    void Desconectar() override {}
    void EnviaFrame(const HexaString&) override {}
    bool LerFrame(QString&) override { return false; }
    bool Conectado() const override { return false; }
    TTypeConexao TipoConexao() const override { return tcUSB; }
    QString DeviceName() const override { return {}; }
    QString MacAddress() const override { return {}; }
    bool BTEnabled() const override { return false; }
    QStringList GetUsbPortList() override { return {}; }
    void LocalizarBTTarvik() override {}
    void LimpaBTTarvikList() override {}
    bool DeviceIsOnline(const QString&) override { return false; }
    QList<TClass_BTTarvik> BTTarvikList() const override { return {}; }
    void SetEvent_Conectado(TNotifyEvent) override {}
    void SetEvent_Desconectado(TNotifyEvent) override {}
    void SetEvent_BytesEnviados(TOnReturnHexaString) override {}
    void SetEvent_BytesRecebidos(TOnReturnHexaString e) override { FBytesRecebidos = std::move(e); }
    void SetEvent_DebugStatus(TEvent_RetornaStr) override {}
    void SetEvent_ListaLida(TNotifyEvent) override {}

private:
    TOnReturnHexaString FBytesRecebidos;
};

} // namespace travenix::bench
