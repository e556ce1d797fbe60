#include "servico_nuvem.h"

#include "api_core_nuvem.h"
#include "busca_nuvem.h"
#include "cep_nuvem.h"
#include "cloud/raizes_servico.h"
#include "common/falha.h"
#include "empresa_nuvem.h"
#include "login_nuvem.h"
#include "relatorios_nuvem.h"

#include <QDir>

namespace travenix {

TServicoNuvem::TServicoNuvem(const QString& pasta)
    : FBanco(pasta), FCaixa(QDir(pasta).filePath(QStringLiteral("outbox"))) {
    RegistraLogin(FRotas, FBanco, FCaixa);
    RegistraEmpresa(FRotas, FBanco);
    RegistraRelatorios(FRotas, FBanco, FCaixa);
    RegistraApiCore(FRotas, FBanco);
    RegistraPortalEHistorico(FRotas, FBanco);
    RegistraBusca(FRotas);
    RegistraCep(FRotas);
}

std::optional<TPedidoNuvem> TServicoNuvem::Pedido(const QByteArray& metodo, const QUrl& url,
                                                  const QByteArray& corpo) {
    // Still encoded: a Base64 parameter may hold "/" (%2F), which must not split it.
    const QString caminho = url.path(QUrl::FullyEncoded);
    for (const QString& raiz : {PrefixoPortalCore, PrefixoServicoCore, PrefixoServico,
                                PrefixoPortalServico, PrefixoHistorico, PrefixoBusca, PrefixoCep}) {
        if (!caminho.startsWith(raiz))
            continue;
        TPedidoNuvem pedido{raiz, metodo, {}, QUrlQuery(url), corpo};
        QString resto = caminho.mid(raiz.size());
        // The client joins root and a resource such as "/Usuario" with one "/".
        while (resto.startsWith(QLatin1Char('/')))
            resto.remove(0, 1);
        for (const QString& parte : resto.split(QLatin1Char('/')))
            pedido.Partes << QUrl::fromPercentEncoding(parte.toUtf8());
        return pedido;
    }
    return std::nullopt;
}

TRespostaNuvem TServicoNuvem::Atende(const TPedidoNuvem& pedido) {
    TRespostaNuvem resposta;
    try {
        FBanco.EmTransacao([&] { resposta = FRotas.Atende(pedido); });
    } catch (const Falha& erro) {
        return {400, erro.Texto().toUtf8(), "text/plain; charset=utf-8"};
    }
    return resposta;
}

TRespostaNuvem RespostaErro(const TPedidoNuvem& pedido) {
    if (pedido.Raiz == PrefixoServico || pedido.Raiz == PrefixoPortalServico ||
        pedido.Nome() == QLatin1String("hist_sw"))
        return Envelope(QStringLiteral("ERRO"));
    // The bare and raw answers have no error value of their own: a failed request is what
    // the client reads as "ERRO" there.
    return {500, "ERRO", "text/plain; charset=utf-8"};
}

} // namespace travenix
