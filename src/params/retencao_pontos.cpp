#include "params/retencao_pontos.h"

#include <algorithm>

namespace travenix {

namespace {

// Points go in batches once the oldest is this much past the span: one bulk removal from the
// chart every few seconds instead of a removal with every point.
constexpr double FolgaSeg = 5;

} // namespace

TRetencaoPontos::TRetencaoPontos(double ARetencaoSeg, double AJanelaSeg)
    : FRetencaoSeg(std::max(ARetencaoSeg, AJanelaSeg)) {}

int TRetencaoPontos::Adiciona(double ASeg) {
    FTempos.push_back(ASeg);
    const double limite = ASeg - FRetencaoSeg;
    if (FTempos.front() >= limite - FolgaSeg)
        return 0;
    int descartar = 0;
    while (FTempos.front() < limite) {
        FTempos.pop_front();
        ++descartar;
    }
    return descartar;
}

} // namespace travenix
