#pragma once

#include "common/eventos.h"
#include "device/protocol/hexa_string.h"
#include "device/transport/porta_serial.h"
#include "device/transport/portas_serial.h"

#include <QStringList>
#include <memory>

namespace travenix {

// The serial transport: one port at 57600 baud 8N1, bytes carried as HexaString.
// Port names are device paths ("/dev/ttyUSB0"); a bare name is taken from /dev.
class TClass_USB {
public:
    // Bytes one read takes at most, and how long a read waits when nothing has arrived.
    static constexpr qint64 MaxBytesLeitura = 16384;
    static constexpr int EsperaLeituraMs = 1;

    explicit TClass_USB(TFabricaPortaSerial fabrica = FabricaPortaSerialQt(),
                        TOrigemPortas origemPortas = {});
    ~TClass_USB();
    TClass_USB(const TClass_USB&) = delete;
    TClass_USB& operator=(const TClass_USB&) = delete;

    // Opens and configures the port; success shows only in Conectado. An open port is
    // closed first (without events).
    void Conectar(const QString& AValue);
    // Closes the port if open, then fires Event_Desconectado (even when nothing was open).
    void Desconectar();
    // The usable serial ports (device paths) that open now; each one found is closed with
    // the ordinary close notification, like Desconectar. The connected port is left alone.
    const QStringList& GetPortList();
    // Reads what has arrived (waits about 1 ms when nothing has); true when a byte came,
    // which was handed to Event_BytesRecebidos. A port that fails while open is closed.
    bool LerFrame(QString& AErro);
    // Writes the bytes of the text in one call; Event_BytesEnviados when all went out.
    // Throws Falha("EXCP_USB_W_0001") when the write call itself fails.
    void EnviaFrame(const HexaString& AFrame);

    bool Conectado() const { return FConectado; }
    QString PortaConectada() const { return FPortaConectada; }

    void SetEvent_BytesEnviados(TOnReturnHexaString evento) {
        FEvent_BytesEnviados = std::move(evento);
    }
    void SetEvent_BytesRecebidos(TOnReturnHexaString evento) {
        FEvent_BytesRecebidos = std::move(evento);
    }
    void SetEvent_Desconectado(TNotifyEvent evento) { FEvent_Desconectado = std::move(evento); }

    // The device path a port name stands for.
    static QString CaminhoPorta(const QString& nome);

private:
    void FechaPorta();

    TFabricaPortaSerial FFabrica;
    TOrigemPortas FOrigemPortas;
    std::unique_ptr<IPortaSerial> FHandle;
    QStringList FPortList;
    bool FConectado = false;
    QString FPortaConectada;
    TOnReturnHexaString FEvent_BytesEnviados;
    TOnReturnHexaString FEvent_BytesRecebidos;
    TNotifyEvent FEvent_Desconectado;
};

} // namespace travenix
