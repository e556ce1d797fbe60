/*
 * Each list gets a position only when it has lines; SVG takes the second slot only when CVG also
 * shows.
 */
#include "params/disposicao_listas.h"

namespace travenix {

TDisposicaoListas DisposicaoListas(bool temCVG, bool temSVG) {
    TDisposicaoListas d;
    if (temCVG)
        d.CVG = {true, 0, 0.5};
    if (temSVG)
        d.SVG = temCVG ? TPosicaoLista{true, 0.5, 0.5} : TPosicaoLista{true, 0, 0.5};
    return d;
}

} // namespace travenix
