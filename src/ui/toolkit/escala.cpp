#include "ui/toolkit/escala.h"

#include <QtMath>
#include <algorithm>

namespace travenix {

int TEscala::operator()(double logico) const {
    return qRound(logico * FFator);
}

QFont TEscala::Fonte(double tamanhoLogico, bool negrito) const {
    QFont fonte;
    fonte.setPixelSize(std::max(1, (*this)(tamanhoLogico)));
    fonte.setBold(negrito);
    return fonte;
}

int TEscala::MargemLateral(double margem, int largura, double larguraMinima) const {
    const int limite = std::max(0, (largura - (*this)(larguraMinima)) / 2);
    return std::clamp((*this)(margem), 0, limite);
}

} // namespace travenix
