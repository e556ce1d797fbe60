#pragma once

#include "catalogo_demo.h"

namespace travenix {

// The demo catalogue of one version, so that an installed catalogue can be updated from a
// published newer one. Version 1 is the catalogue of the hand-written texts; version 2 applies
// their TVersao2Demo: a new creation record, reworded texts of some SAE codes, a new model with
// new systems (numbered after all others, so the other rows and packages stay as they were),
// and new revisions of some packages.
class TVersaoDemo {
public:
    // Throws Falha for a version other than 1 or 2 and for changes that name unknown entries.
    TVersaoDemo(const QString& pastaTextos, int escala, int versao);
    TVersaoDemo(const TVersaoDemo&) = delete;
    TVersaoDemo& operator=(const TVersaoDemo&) = delete;

    const TCatalogoDemo& Catalogo() const { return FCatalogo; }

    static constexpr int UltimaVersao = 2;

private:
    TTextosDemo FTextos; // the catalogue refers to them: declared first, built first
    TCatalogoDemo FCatalogo;
};

} // namespace travenix
