#pragma once

#include "common/falha.h"
#include "device/protocol/conexao_teste_base.h"
#include "device/protocol/frame.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace travenix::teste {

// An in-memory device link with its own clock: every read that finds nothing moves the
// clock 1 ms (the transport's read wait), so waits of many seconds run in an instant.
// What the device answers is up to the test (Responde), delivered at a later read.
class TConexaoFalsa : public TConexaoTesteBase {
public:
    // Called with every text written; the test queues answers with Entrega.
    std::function<void(const HexaString& enviado)> Responde;
    QStringList Enviados;   // every text written, in order
    int Leituras = 0;       // reads made
    QStringList PortasBoas; // the ports that open
    QStringList Tentadas;   // every port asked to open, in order
    QString ErroLeitura;    // a read error to report (once)
    bool FalhaEscrita = false;
    TTypeConexao Tipo = tcUSB;

    qint64 Agora() const { return FAgora; }
    void Avanca(qint64 ms) { FAgora += ms; }

    // Queues a chunk for the next read at or after `atrasoMs` from now.
    void Entrega(const HexaString& pedaco, qint64 atrasoMs = 0) {
        FPendentes.append({FAgora + atrasoMs, pedaco});
    }
    // Queues a whole frame built from its body ("55 12").
    void EntregaFrame(const HexaString& corpo, qint64 atrasoMs = 0) {
        Entrega(Frame(corpo), atrasoMs);
    }
    static HexaString Frame(const HexaString& corpo) {
        return MontaFrame(corpo.left(2), corpo.mid(3));
    }
    bool TemPendentes() const { return !FPendentes.isEmpty(); }

    void Conectar(const QString& AValue, TTypeConexao ATipo) override {
        Tipo = ATipo;
        Tentadas.append(AValue);
        FConectado = PortasBoas.isEmpty() || PortasBoas.contains(AValue);
        FNome = FConectado ? AValue : QString();
        if (FConectado && FEvent_Conectado && ATipo == tcBluetooth)
            FEvent_Conectado();
    }
    void Desconectar() override {
        FConectado = false;
        FPendentes.clear();
        if (FEvent_Desconectado)
            FEvent_Desconectado();
    }
    void EnviaFrame(const HexaString& AFrame) override {
        if (!FConectado)
            throw Falha(QStringLiteral("Não conectado"));
        if (FalhaEscrita)
            throw Falha(QStringLiteral("EXCP_USB_W_0001"));
        Enviados.append(AFrame);
        if (FEvent_BytesEnviados)
            FEvent_BytesEnviados(AFrame);
        if (Responde)
            Responde(AFrame);
    }
    bool LerFrame(QString& AErro) override {
        ++Leituras;
        AErro.clear();
        if (!FConectado) {
            AErro = QStringLiteral("Não conectado");
            return false;
        }
        if (!ErroLeitura.isEmpty()) {
            AErro = ErroLeitura;
            ErroLeitura.clear();
            return false;
        }
        for (int i = 0; i < FPendentes.size(); ++i) {
            if (FPendentes[i].Quando <= FAgora) {
                const HexaString pedaco = FPendentes.takeAt(i).Texto;
                if (FEvent_BytesRecebidos)
                    FEvent_BytesRecebidos(pedaco);
                return true;
            }
        }
        FAgora += 1;
        return false;
    }

    bool Conectado() const override { return FConectado; }
    TTypeConexao TipoConexao() const override { return Tipo; }
    QString DeviceName() const override { return FNome; }
    QString MacAddress() const override { return Tipo == tcBluetooth ? FNome : QString(); }

private:
    struct TPendente {
        qint64 Quando;
        HexaString Texto;
    };
    bool FConectado = false;
    QString FNome;
    qint64 FAgora = 0;
    QList<TPendente> FPendentes;
};

} // namespace travenix::teste
