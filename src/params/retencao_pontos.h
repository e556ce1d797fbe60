#pragma once

#include <deque>

namespace travenix {

// How far back a live chart keeps its points: a fixed span of time, so a long session does not
// grow without bound. Every series gets one point per plotted time, so the times alone say
// how many points to let go.
class TRetencaoPontos {
public:
    // Never shorter than the visible window: what is on screen must stay.
    TRetencaoPontos(double ARetencaoSeg, double AJanelaSeg);

    double RetencaoSeg() const { return FRetencaoSeg; }
    // A point plotted at ASeg; gives how many of the oldest points to drop now (0 mostly).
    int Adiciona(double ASeg);
    void Limpa() { FTempos.clear(); }
    int Qtd() const { return static_cast<int>(FTempos.size()); }
    // The oldest time kept; only with points kept.
    double MaisAntigo() const { return FTempos.front(); }

private:
    double FRetencaoSeg;
    std::deque<double> FTempos;
};

} // namespace travenix
