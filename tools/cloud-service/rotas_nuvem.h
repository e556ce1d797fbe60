#pragma once

#include "pedido_nuvem.h"

#include <QHash>
#include <functional>

namespace travenix {

using TAtendeNuvem = std::function<TRespostaNuvem(const TPedidoNuvem&)>;

// Which call answers which request: root, method and the call's name (TPedidoNuvem::Nome).
class TRotasNuvem {
public:
    void Adiciona(const QString& raiz, const QByteArray& metodo, const QString& nome,
                  TAtendeNuvem atende);
    // The call's answer; 404 for a call no root knows.
    TRespostaNuvem Atende(const TPedidoNuvem& pedido) const;

private:
    QHash<QString, TAtendeNuvem> FRotas;
};

} // namespace travenix
