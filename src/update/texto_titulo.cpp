/*
 * Turns a progress title event into text through the dictionary and the formatter.
 */
#include "update/texto_titulo.h"

#include "common/falha.h"
#include "i18n/dicionario.h"
#include "i18n/formata_texto.h"

namespace travenix {

QString TextoTitulo(const QString& chave, const QVariantList& argumentos, int ultimo) {
    if (chave.isEmpty())
        return {};
    const QString traducao = Traduz(chave);
    if (ultimo < 0)
        return traducao;
    try {
        // ultimo is an index, so ultimo = 1 passes arguments 0 and 1, and mid simply stops at the
        // list's end.
        return FormataTexto(traducao, argumentos.mid(0, ultimo + 1));
    } catch (const Falha&) {
        return traducao;
    }
}

} // namespace travenix
