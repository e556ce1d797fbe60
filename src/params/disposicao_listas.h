#pragma once

#include "params/vista_param_lista.h"

namespace travenix {

// Which of the two lists show and how wide: a list shows only when it has lines; the graph
// list takes the left half and the plain list the rest, and a plain list alone keeps to the
// left half.
TDisposicaoListas DisposicaoListas(bool temCVG, bool temSVG);

} // namespace travenix
