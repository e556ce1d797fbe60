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

    void Conectar(const QString& _Value, TTypeConexao _Tipo) override {
        FTipo = _Tipo;
        FConectado = _Value == PortaDoDispositivo || _Tipo == tcBluetooth;
        if (!FConectado)
            return;
        FNome = _Value;
        FSim.PortaAberta();
        if (_Tipo == tcBluetooth && FEvent_Conectado)
            FEvent_Conectado();
    }
    void Desconectar() override {
        if (FConectado)
            FSim.PortaFechada();
        FConectado = false;
        if (FEvent_Desconectado)
            FEvent_Desconectado();
    }
    void EnviaFrame(const HexaString& _Frame) override {
        if (!FConectado)
            throw Falha(QStringLiteral("Não conectado"));
        FSim.Recebe(HexaToBytes(_Frame));
        if (FEvent_BytesEnviados)
            FEvent_BytesEnviados(_Frame);
    }
    bool LerFrame(QString& _Erro) override {
        _Erro.clear();
        if (!FConectado) {
            _Erro = QStringLiteral("Não conectado");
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
