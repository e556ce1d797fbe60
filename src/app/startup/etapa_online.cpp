/*
 * Keeps one process-wide stage maker in a function-local static and builds stages from it, giving
 * null while none is registered.
 */
#include "app/startup/etapa_online.h"

namespace travenix {

namespace {

TFabricaEtapaOnline& Fabrica() {
    static TFabricaEtapaOnline fabrica;
    return fabrica;
}

} // namespace

void DefineFabricaEtapaOnline(TFabricaEtapaOnline fabrica) {
    Fabrica() = std::move(fabrica);
}

std::unique_ptr<TEtapaOnline> CriaEtapaOnline(TTelaInicial& tela) {
    return Fabrica() ? Fabrica()(tela) : nullptr;
}

} // namespace travenix
