#pragma once

#include "common/falha.h"
#include "device/integration/conexao_simulador.h"

#include <algorithm>
#include <utility>

namespace travenix::teste {

// The simulator's link with a Bluetooth side the test controls: whether the radio is on,
// which devices a search finds, when the search ends and how long a connection takes to
// come up (on the simulator's clock).
class TConexaoSimuladorBluetooth : public TConexaoSimulador {
public:
    static constexpr qint64 Nunca = -1;

    using TConexaoSimulador::TConexaoSimulador;

    bool RadioLigado = true;
    QList<TClass_BTTarvik> AoAlcance; // what a search finds
    qint64 AtrasoConexaoMs = 0;       // Nunca: the device never comes up
    bool FalhaConexao = false;        // the device offers no service to connect to
    int Buscas = 0;

    // The search started by LocalizarBTTarvik ends (in the program, later, on the main
    // thread).
    void TerminaBusca() {
        FLista = AoAlcance;
        if (FEvent_ListaLida)
            FEvent_ListaLida();
    }
    // A requested Bluetooth connection comes up once its time has come.
    void AcompanhaConexao() {
        if (!FPedido.isEmpty() && AtrasoConexaoMs != Nunca && Agora() >= FVence)
            TConexaoSimulador::Conectar(std::exchange(FPedido, {}), tcBluetooth);
    }

    void Conectar(const QString& AValue, TTypeConexao ATipo) override {
        if (ATipo != tcBluetooth) {
            TConexaoSimulador::Conectar(AValue, ATipo);
            return;
        }
        const bool conhecido =
            std::any_of(FLista.cbegin(), FLista.cend(),
                        [&](const TClass_BTTarvik& item) { return item.Name == AValue; });
        if (!conhecido)
            throw Falha(QStringLiteral("Dispositivo não encontrado: ") + AValue);
        if (FalhaConexao)
            throw Falha(QStringLiteral("Nenhum serviço encontrado no device: ") + AValue);
        FPedido = AValue;
        FVence = Agora() + AtrasoConexaoMs;
        AcompanhaConexao();
    }

    bool BTEnabled() const override { return RadioLigado; }
    void LocalizarBTTarvik() override {
        FLista.clear();
        ++Buscas;
    }
    void LimpaBTTarvikList() override { FLista.clear(); }
    QList<TClass_BTTarvik> BTTarvikList() const override { return FLista; }
    void SetEvent_ListaLida(TNotifyEvent e) override { FEvent_ListaLida = std::move(e); }

private:
    QList<TClass_BTTarvik> FLista;
    QString FPedido;
    qint64 FVence = 0;
    TNotifyEvent FEvent_ListaLida;
};

} // namespace travenix::teste
