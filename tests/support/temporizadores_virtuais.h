#pragma once

#include "launch/temporizador.h"

#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace travenix::teste {

// Timers on a virtual clock (the device simulator's): Roda lets the clock run, firing each
// timer when its time comes, in time order, so a test passes minutes of screen time in an
// instant. A tick may itself move the clock (a device wait does).
class TTemporizadoresVirtuais {
public:
    TTemporizadoresVirtuais(std::function<qint64()> agora, std::function<void(qint64)> avanca)
        : FAgora(std::move(agora)), FAvanca(std::move(avanca)) {}

    TFabricaTemporizador Fabrica() {
        return [this](int intervalo, std::function<void()> tick) -> std::unique_ptr<ITemporizador> {
            return std::make_unique<TVirtual>(*this, intervalo, std::move(tick));
        };
    }

    // Runs the timers until the condition holds or ms milliseconds have passed.
    bool RodaAte(const std::function<bool()>& condicao, qint64 ms) {
        const qint64 fim = FAgora() + ms;
        while (!condicao() && FAgora() < fim) {
            TVirtual* proximo = Proximo();
            if (!proximo || proximo->Vence > fim) {
                FAvanca(fim - FAgora());
                break;
            }
            if (proximo->Vence > FAgora())
                FAvanca(proximo->Vence - FAgora());
            proximo->Vence = FAgora() + proximo->Intervalo();
            proximo->Tick();
        }
        return condicao();
    }
    void Roda(qint64 ms) {
        RodaAte([] { return false; }, ms);
    }
    // The timers switched on now.
    int Ligados() const {
        return static_cast<int>(std::count_if(FTimers.begin(), FTimers.end(),
                                              [](const TVirtual* t) { return t->Ligado(); }));
    }

private:
    class TVirtual : public ITemporizador {
    public:
        TVirtual(TTemporizadoresVirtuais& dono, int intervalo, std::function<void()> tick)
            : FDono(dono), FIntervalo(intervalo), FTick(std::move(tick)) {
            FDono.FTimers.push_back(this);
        }
        ~TVirtual() override { std::erase(FDono.FTimers, this); }
        void Liga() override {
            FLigado = true;
            Vence = FDono.FAgora() + FIntervalo;
            Sequencia = ++FDono.FSequencia;
        }
        void Desliga() override { FLigado = false; }
        bool Ligado() const override { return FLigado; }
        int Intervalo() const override { return FIntervalo; }
        void Tick() { FTick(); }

        qint64 Vence = 0;
        quint64 Sequencia = 0;

    private:
        TTemporizadoresVirtuais& FDono;
        int FIntervalo;
        std::function<void()> FTick;
        bool FLigado = false;
    };

    // The timer due first; of two due together, the one switched on first.
    TVirtual* Proximo() const {
        TVirtual* melhor = nullptr;
        for (TVirtual* t : FTimers)
            if (t->Ligado() && (!melhor || t->Vence < melhor->Vence ||
                                (t->Vence == melhor->Vence && t->Sequencia < melhor->Sequencia)))
                melhor = t;
        return melhor;
    }

    std::function<qint64()> FAgora;
    std::function<void(qint64)> FAvanca;
    std::vector<TVirtual*> FTimers;
    quint64 FSequencia = 0;
};

} // namespace travenix::teste
