#pragma once

#include "device/protocol/conexao_tarvik.h"

#include <QList>
#include <QStringList>

namespace travenix::teste {

// What the test links have in common: a port list the test sets, no Bluetooth search, and
// the link's events kept for the subclass to fire.
class TConexaoTesteBase : public IConexaoTarvik {
public:
    QStringList PortasListadas;
    TEvent_RetornaStr Event_DebugStatus; // the test plays the transport's status texts

    bool BTEnabled() const override { return true; }
    QStringList GetUsbPortList() override { return PortasListadas; }
    void LocalizarBTTarvik() override {}
    void LimpaBTTarvikList() override {}
    bool DeviceIsOnline(const QString&) override { return false; }
    QList<TClass_BTTarvik> BTTarvikList() const override { return {}; }

    void SetEvent_Conectado(TNotifyEvent e) override { FEvent_Conectado = std::move(e); }
    void SetEvent_Desconectado(TNotifyEvent e) override { FEvent_Desconectado = std::move(e); }
    void SetEvent_BytesEnviados(TOnReturnHexaString e) override {
        FEvent_BytesEnviados = std::move(e);
    }
    void SetEvent_BytesRecebidos(TOnReturnHexaString e) override {
        FEvent_BytesRecebidos = std::move(e);
    }
    void SetEvent_DebugStatus(TEvent_RetornaStr e) override { Event_DebugStatus = std::move(e); }
    void SetEvent_ListaLida(TNotifyEvent) override {}

protected:
    TNotifyEvent FEvent_Conectado;
    TNotifyEvent FEvent_Desconectado;
    TOnReturnHexaString FEvent_BytesEnviados;
    TOnReturnHexaString FEvent_BytesRecebidos;
};

} // namespace travenix::teste
