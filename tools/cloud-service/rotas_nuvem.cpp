/*
 * Each route is stored under one hash key made by Chave from root, method and call name, so
 * Adiciona and Atende must build the key the same way to meet.
 */
#include "rotas_nuvem.h"

namespace travenix {

namespace {
QString Chave(const QString& raiz, const QByteArray& metodo, const QString& nome) {
    return raiz + QLatin1Char(' ') + QString::fromLatin1(metodo) + QLatin1Char(' ') + nome;
}
} // namespace

void TRotasNuvem::Adiciona(const QString& raiz, const QByteArray& metodo, const QString& nome,
                           TAtendeNuvem atende) {
    // QHash::insert replaces any handler already stored under the same key, so the last
    // registration of a call wins.
    FRotas.insert(Chave(raiz, metodo, nome), std::move(atende));
}

TRespostaNuvem TRotasNuvem::Atende(const TPedidoNuvem& pedido) const {
    const auto rota = FRotas.constFind(Chave(pedido.Raiz, pedido.Metodo, pedido.Nome()));
    // No handler under the key gives NaoEncontrado; otherwise the handler's answer is returned
    // unchanged.
    return rota == FRotas.constEnd() ? NaoEncontrado() : (*rota)(pedido);
}

} // namespace travenix
