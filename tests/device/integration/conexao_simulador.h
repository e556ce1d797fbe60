#pragma once

#include "common/falha.h"
#include "device/protocol/conexao_teste_base.h"
#include "tarvik_simulator.h"

namespace travenix::teste {

// The command engine's link straight into an in-process simulator. Time is the simulator's
// clock: a read that finds nothing moves it 1 ms (the serial read wait), so the engine's
// time limits and the device's delays run on the same virtual clock, in an instant.
class TConexaoSimulador : public TConexaoTesteBase {
public:
    explicit TConexaoSimulador(TarvikSimulator& simulador) : FSim(simulador) {
        PortasListadas = {QStringLiteral("/dev/ttyUSB0")};
    }

    qint64 Agora() const { return FSim.Agora(); }
    QString PortaDoDispositivo = QStringLiteral("/dev/ttyUSB0");

    void Conectar(const QString& AValue, TTypeConexao ATipo) override {
        FTipo = ATipo;
        FConectado = AValue == PortaDoDispositivo || ATipo == tcBluetooth;
        if (!FConectado)
            return;
        FNome = AValue;
        FSim.PortaAberta();
        if (ATipo == tcBluetooth && FEvent_Conectado)
            FEvent_Conectado();
    }
    void Desconectar() override {
        if (FConectado)
            FSim.PortaFechada();
        FConectado = false;
        if (FEvent_Desconectado)
            FEvent_Desconectado();
    }
    void EnviaFrame(const HexaString& AFrame) override {
        if (!FConectado)
            throw Falha(QStringLiteral("Não conectado"));
        FSim.Recebe(HexaToBytes(AFrame));
        if (FEvent_BytesEnviados)
            FEvent_BytesEnviados(AFrame);
    }
    bool LerFrame(QString& AErro) override {
        AErro.clear();
        if (!FConectado) {
            AErro = QStringLiteral("Não conectado");
            return false;
        }
        QByteArray bytes = FSim.Retira();
        if (bytes.isEmpty()) {
            FSim.Avanca(1);
            bytes = FSim.Retira();
        }
        if (bytes.isEmpty())
            return false;
        if (FEvent_BytesRecebidos)
            FEvent_BytesRecebidos(BytesToHexa(bytes));
        return true;
    }

    // The cable comes out: the device hears nothing more and reads fail as on a lost port,
    // without the program having closed anything.
    void PuxaCabo() {
        if (FConectado)
            FSim.PortaFechada();
        FConectado = false;
    }

    bool Conectado() const override { return FConectado; }
    TTypeConexao TipoConexao() const override { return FTipo; }
    QString DeviceName() const override { return FConectado ? FNome : QString(); }
    QString MacAddress() const override { return FTipo == tcBluetooth ? DeviceName() : QString(); }

private:
    TarvikSimulator& FSim;
    bool FConectado = false;
    TTypeConexao FTipo = tcUSB;
    QString FNome;
};

} // namespace travenix::teste
