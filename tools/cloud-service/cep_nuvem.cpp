/*
 * Answers postal-code lookups from a fixed table of three demo codes. The ws route checks that the
 * path holds eight digits followed by "json", then looks the code up in the table. A known code
 * gets the address object, an unknown code gets {"erro": true}, and a malformed path gets 400.
 */
#include "cep_nuvem.h"

#include "cloud/raizes_servico.h"
#include "rotas_nuvem.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace travenix {

namespace {

struct TCepDemo {
    const char* Cep;
    const char* Logradouro;
    const char* Bairro;
    const char* Localidade;
    const char* Uf;
};

const TCepDemo CepsDemo[] = {
    {"01001000", "Praça da Sé", "Sé", "São Paulo", "SP"},
    {"20040020", "Avenida Rio Branco", "Centro", "Rio de Janeiro", "RJ"},
    {"30130010", "Praça Sete de Setembro", "Centro", "Belo Horizonte", "MG"},
};

// The table holds UTF-8 literals with accented letters, so they are decoded as UTF-8 rather than
// Latin-1.
QString Texto(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

void RegistraCep(TRotasNuvem& rotas) {
    rotas.Adiciona(PrefixoCep, "GET", QStringLiteral("ws"), [](const TPedidoNuvem& pedido) {
        // Static, so the pattern is compiled only once. The anchors reject longer input such as
        // nine digits.
        static const QRegularExpression OitoDigitos(QStringLiteral("^[0-9]{8}$"));
        const QString cep = pedido.Parte(1);
        // The path must have the shape "ws/01001000/json". Both the digits and the "json" segment
        // are checked before any lookup.
        if (!OitoDigitos.match(cep).hasMatch() || pedido.Parte(2) != QLatin1String("json"))
            return TRespostaNuvem{400, "Bad Request", "text/plain"};
        for (const TCepDemo& demo : CepsDemo) {
            if (cep != QLatin1String(demo.Cep))
                continue;
            // The code is returned with a hyphen after the fifth digit, so "01001000" becomes
            // "01001-000".
            return JsonPuro(QJsonObject{{QStringLiteral("cep"), cep.left(5) + u'-' + cep.mid(5)},
                                        {QStringLiteral("logradouro"), Texto(demo.Logradouro)},
                                        {QStringLiteral("complemento"), QString()},
                                        {QStringLiteral("bairro"), Texto(demo.Bairro)},
                                        {QStringLiteral("localidade"), Texto(demo.Localidade)},
                                        {QStringLiteral("uf"), Texto(demo.Uf)}});
        }
        // A well-formed code that is not in the table still gets 200, with only the erro flag set.
        return JsonPuro(QJsonObject{{QStringLiteral("erro"), true}});
    });
}

} // namespace travenix
