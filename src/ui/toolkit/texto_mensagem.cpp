/*
 * Resolves dialog and status texts through the dictionary and derives panel heights from them. The
 * message path applies the blank rule first, while the status path always translates. Both panel
 * heights share one text-height formula built from MedidasMensagem.
 */
#include "ui/toolkit/texto_mensagem.h"

#include "i18n/dicionario.h"
#include "i18n/formata_texto.h"

#include <exception>

namespace travenix {

namespace {

QString TraduzFormatando(const QString& Text, const std::optional<QVariantList>& Args) {
    try {
        const QString traduzido = Traduz(Text);
        return Args ? FormataTexto(traduzido, *Args) : traduzido;
    } catch (const std::exception&) {
        return Text;
    }
}

QString AplicaRegraDoBranco(const QString& Text, const std::optional<QVariantList>& Args) {
    // An empty text is also kept as given, so it never becomes a dictionary lookup key.
    if (Text.contains(u' ') || Text.isEmpty())
        return Text;
    return TraduzFormatando(Text, Args);
}

double AlturaTexto(const QString& textoResolvido) {
    using namespace MedidasMensagem;
    // This is ceiling division: 31 characters give (31+29)/30 = 2 lines. An empty text gives 0
    // lines but is still 0+24+44+20+10 = 98 high.
    const auto linhas = (textoResolvido.size() + CaracteresPorLinha - 1) / CaracteresPorLinha;
    return double(linhas) * AlturaLinha + AlturaLinha + AlturaTitulo + MargemTextoTopo +
           MargemTextoBase;
}

} // namespace

QString ResolveTextoMensagem(const QString& Text, const std::optional<QVariantList>& Args,
                             const QString& Extra) {
    QString texto = AplicaRegraDoBranco(Text, Args);
    if (!Extra.isEmpty())
        texto += u'\n' + AplicaRegraDoBranco(Extra, std::nullopt);
    return texto;
}

QString ResolveTextoStatus(const QString& Text, const std::optional<QVariantList>& Args) {
    return TraduzFormatando(Text, Args);
}

double AlturaPainelMensagem(const QString& textoResolvido) {
    using namespace MedidasMensagem;
    return AlturaTexto(textoResolvido) + AlturaBotoes + MargemBaseBotoes;
}

double AlturaPainelInformacao(const QString& textoResolvido) {
    return AlturaTexto(textoResolvido);
}

} // namespace travenix
