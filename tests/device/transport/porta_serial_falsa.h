/*
 * Provides an in-memory IPortaSerial for tests. Every port that FabricaFalsa makes shares one
 * EstadoPortasFalsas. The test fills it to decide which paths open, what reads return and how
 * writes fail. It then reads it back to see what was written, which paths are still open and how
 * many flushes ran. Abre refuses a path that is not listed or is already open, as with a port that
 * is busy elsewhere. Fecha, which the destructor also runs, takes the path back out of Abertas.
 */
#pragma once

#include "device/transport/porta_serial.h"

#include <QStringList>
#include <stdexcept>

namespace travenix::teste {

// What the in-memory ports of one test do and saw.
struct EstadoPortasFalsas {
    QStringList Existentes; // paths that open
    // When set, Configura stores the settings but returns false.
    bool RecusaConfiguracao = false;
    // When set, Le throws std::runtime_error instead of reading.
    bool LeituraLanca = false;
    // When set, Escreve throws std::runtime_error and records nothing.
    bool EscritaLanca = false;
    qint64 LimiteEscrita = -1;   // bytes one write takes (-1: all)
    QByteArray AReceber;         // what the next read brings
    bool PerdeNaLeitura = false; // the next read finds the port gone
    // Grows with every accepted write and is never cleared by the port.
    QByteArray Escritos;
    QStringList Abertas; // paths currently open
    // Counts Descarrega calls.
    int Descargas = 0;
};

class PortaSerialFalsa : public IPortaSerial {
public:
    explicit PortaSerialFalsa(EstadoPortasFalsas& estado) : FEstado(estado) {}
    ~PortaSerialFalsa() override { Fecha(); }

    bool Abre(const QString& caminho) override {
        if (!FEstado.Existentes.contains(caminho) || FEstado.Abertas.contains(caminho))
            return false;
        FCaminho = caminho;
        FEstado.Abertas.append(caminho);
        return true;
    }
    bool Configura(const TConfiguracaoSerial& configuracao) override {
        FConfiguracao = configuracao;
        return !FEstado.RecusaConfiguracao;
    }
    void Fecha() override {
        FEstado.Abertas.removeOne(FCaminho);
        FCaminho.clear();
    }
    bool Aberta() const override { return !FCaminho.isEmpty(); }
    // The timeout is ignored and a read never waits. It takes at most maximo bytes off the front
    // of AReceber: with 5 queued and maximo 3, it returns 3 and leaves 2. PortaPerdida is reported
    // together with any bytes.
    TLeituraSerial Le(qint64 maximo, int) override {
        if (FEstado.LeituraLanca)
            throw std::runtime_error("leitura");
        TLeituraSerial leitura;
        leitura.Bytes = FEstado.AReceber.left(maximo);
        FEstado.AReceber.remove(0, leitura.Bytes.size());
        leitura.PortaPerdida = FEstado.PerdeNaLeitura;
        return leitura;
    }
    qint64 Escreve(const QByteArray& bytes, int) override {
        if (FEstado.EscritaLanca)
            throw std::runtime_error("escrita");
        const QByteArray aceitos =
            FEstado.LimiteEscrita < 0 ? bytes : bytes.left(FEstado.LimiteEscrita);
        FEstado.Escritos += aceitos;
        return aceitos.size();
    }
    void Descarrega() override { ++FEstado.Descargas; }
    QString DescricaoErro() const override { return QStringLiteral("porta falsa"); }

    // Public so a test can check the settings the code under test passed to Configura.
    TConfiguracaoSerial FConfiguracao;

private:
    // A reference: the shared state must outlive every port made from it.
    EstadoPortasFalsas& FEstado;
    QString FCaminho;
};

inline TFabricaPortaSerial FabricaFalsa(EstadoPortasFalsas& estado) {
    // Captures the state by reference, so each port made by this factory shares it.
    return [&estado] {
        return std::make_unique<PortaSerialFalsa>(estado);
    };
}

} // namespace travenix::teste
