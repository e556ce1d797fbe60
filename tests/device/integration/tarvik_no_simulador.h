#pragma once

#include "conexao_simulador.h"
#include "device/protocol/gravador_eventos.h"
#include "device/protocol/tarvik.h"

#include <functional>
#include <memory>

namespace travenix::teste {

// The program's device object talking to an in-process simulator on the simulator's clock,
// its events written down as text.
class TTarvikNoSimulador {
public:
    explicit TTarvikNoSimulador(TOpcoesSimulador opcoes = {}) : Sim(std::move(opcoes)) {
        auto conexao = std::make_unique<TConexaoSimulador>(Sim);
        Link = conexao.get();
        Tarvik = std::make_unique<TClass_Tarvik>(QStringLiteral("/tmp/"), std::move(conexao),
                                                 [this] { return Sim.Agora(); });
        GravaEventosTarvik(*Tarvik, Eventos, Progresso);
    }

    // Reads outside any wait until the condition holds or ms milliseconds of the device's
    // clock have passed.
    bool LerAte(const std::function<bool()>& condicao, qint64 ms) {
        const qint64 fim = Sim.Agora() + ms;
        QString erro;
        while (!condicao() && Sim.Agora() < fim)
            Tarvik->FazerLeitura(erro);
        return condicao();
    }
    void Ler(qint64 ms) {
        LerAte([] { return false; }, ms);
    }
    bool Aguarda(const QString& evento, qint64 ms) {
        return LerAte([&] { return Eventos.contains(evento); }, ms);
    }

    // Declared first: the device outlives the device object that talks to it.
    TarvikSimulator Sim;
    TConexaoSimulador* Link = nullptr;
    std::unique_ptr<TClass_Tarvik> Tarvik;
    QStringList Eventos, Progresso;
};

} // namespace travenix::teste
