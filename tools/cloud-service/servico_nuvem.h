#pragma once

#include "banco_nuvem.h"
#include "caixa_saida.h"
#include "pedido_nuvem.h"
#include "rotas_nuvem.h"

#include <QUrl>
#include <optional>

namespace travenix {

// The service without its HTTP: the five roots' calls over the database and the outbox.
class TServicoNuvem {
public:
    // pasta holds norvia.db and outbox/. Throws Falha.
    explicit TServicoNuvem(const QString& pasta);

    // The request below one of the roots, each path segment decoded; none for a path outside
    // them.
    static std::optional<TPedidoNuvem> Pedido(const QByteArray& metodo, const QUrl& url,
                                              const QByteArray& corpo);
    // Runs the call in one transaction; a call that fails (an unreadable body, a database
    // error) changes nothing and is answered 400 with the reason.
    TRespostaNuvem Atende(const TPedidoNuvem& pedido);

    TBancoNuvem& Banco() { return FBanco; }

private:
    TBancoNuvem FBanco;
    TCaixaSaida FCaixa;
    TRotasNuvem FRotas;
};

// The "ERRO" answer in the style of the request's root: the envelope where there is one
// (server-method roots, hist_sw), else HTTP 500 with the text "ERRO".
TRespostaNuvem RespostaErro(const TPedidoNuvem& pedido);

} // namespace travenix
