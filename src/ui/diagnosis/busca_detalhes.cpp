/*
 * Holds the program's single fault-search function in a function-local static; DefineBuscaDetalhes
 * replaces it and BuscaDetalhesPrograma reads it.
 */
#include "ui/diagnosis/busca_detalhes.h"

namespace travenix {

namespace {

TBuscaDetalhes& BuscaDoPrograma() {
    static TBuscaDetalhes busca;
    return busca;
}

} // namespace

void DefineBuscaDetalhes(TBuscaDetalhes busca) {
    BuscaDoPrograma() = std::move(busca);
}

const TBuscaDetalhes& BuscaDetalhesPrograma() {
    return BuscaDoPrograma();
}

} // namespace travenix
