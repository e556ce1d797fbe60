#pragma once

#include "common/eventos.h"
#include "device/protocol/hexa_string.h"
#include "device/protocol/tipo_conexao.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

namespace travenix {

// A Tarvik device seen by a Bluetooth search.
struct TClass_BTTarvik {
    QString Name;
    bool Pareado = false; // it was in the paired list
};

// What the command engine asks of the device link. The program's link is the device
// connection (TClass_TarvikConexao, over the serial and Bluetooth transports); tests put an
// in-memory pipe or the simulator in its place.
class IConexaoTarvik {
public:
    virtual ~IConexaoTarvik() = default;

    virtual void Conectar(const QString& AValue, TTypeConexao ATipo) = 0;
    virtual void Desconectar() = 0;
    // Throws Falha when not connected or when the transport fails.
    virtual void EnviaFrame(const HexaString& AFrame) = 0;
    // One read: waits about 1 ms (serial) when nothing has arrived; received bytes go to
    // Event_BytesRecebidos. An error text lands in AErro.
    virtual bool LerFrame(QString& AErro) = 0;

    virtual bool Conectado() const = 0;
    virtual TTypeConexao TipoConexao() const = 0;
    virtual QString DeviceName() const = 0;
    virtual QString MacAddress() const = 0;
    virtual bool BTEnabled() const = 0;
    virtual QStringList GetUsbPortList() = 0;

    virtual void LocalizarBTTarvik() = 0;
    virtual void LimpaBTTarvikList() = 0;
    virtual bool DeviceIsOnline(const QString& ADeviceName) = 0;
    virtual QList<TClass_BTTarvik> BTTarvikList() const = 0;

    virtual void SetEvent_Conectado(TNotifyEvent evento) = 0;
    virtual void SetEvent_Desconectado(TNotifyEvent evento) = 0;
    virtual void SetEvent_BytesEnviados(TOnReturnHexaString evento) = 0;
    virtual void SetEvent_BytesRecebidos(TOnReturnHexaString evento) = 0;
    virtual void SetEvent_DebugStatus(TEvent_RetornaStr evento) = 0;
    virtual void SetEvent_ListaLida(TNotifyEvent evento) = 0;
};

using TFabricaConexaoTarvik = std::function<std::unique_ptr<IConexaoTarvik>()>;

} // namespace travenix
