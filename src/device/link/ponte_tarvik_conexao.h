#pragma once

#include "common/eventos.h"
#include "device/protocol/hexa_string.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace travenix {

class TClass_TarvikConexao;

// The program's device connection seen through plain types. The transport and the command
// engine each declare the transport kind, so no file may include both: this bridge is the
// only place that sees the transport's headers, and it passes the kind as its number.
class TPonteTarvikConexao {
public:
    TPonteTarvikConexao();
    ~TPonteTarvikConexao();
    TPonteTarvikConexao(const TPonteTarvikConexao&) = delete;
    TPonteTarvikConexao& operator=(const TPonteTarvikConexao&) = delete;

    void Conectar(const QString& valor, int tipo);
    void Desconectar();
    void EnviaFrame(const HexaString& frame);
    bool LerFrame(QString& erro);
    bool Conectado() const;
    int TipoConexao() const;
    QString DeviceName() const;
    QString MacAddress() const;
    bool BTEnabled() const;
    QStringList GetUsbPortList();
    void LocalizarBTTarvik();
    void LimpaBTTarvikList();
    bool DeviceIsOnline(const QString& nome);
    QList<QPair<QString, bool>> BTTarvikList() const; // name, paired

    void SetEvent_Conectado(TNotifyEvent e);
    void SetEvent_Desconectado(TNotifyEvent e);
    void SetEvent_BytesEnviados(TOnReturnHexaString e);
    void SetEvent_BytesRecebidos(TOnReturnHexaString e);
    void SetEvent_DebugStatus(TEvent_RetornaStr e);
    void SetEvent_ListaLida(TNotifyEvent e);

private:
    std::unique_ptr<TClass_TarvikConexao> FConexao;
};

} // namespace travenix
