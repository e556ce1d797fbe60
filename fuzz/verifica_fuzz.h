#pragma once

#include <cstdlib>

namespace travenix::fuzz {

// A broken invariant ends the run at once, so libFuzzer keeps the input that broke it.
inline void Verifica(bool condicao) {
    if (!condicao)
        std::abort();
}

} // namespace travenix::fuzz
