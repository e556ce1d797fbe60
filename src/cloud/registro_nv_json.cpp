/*
 * Narrows a reader's integer member to int, raising Falha with the member's name when the value
 * falls outside int's range.
 */
#include "cloud/registro_nv_json.h"

#include "common/falha.h"

#include <limits>

namespace travenix {

int Inteiro32(const TLeitorJson& leitor, QStringView nomeCampo, int padrao) {
    const qint64 valor = leitor.Inteiro(nomeCampo, padrao);
    if (valor < std::numeric_limits<int>::min() || valor > std::numeric_limits<int>::max())
        throw Falha(
            QStringLiteral("Valor inválido no membro \"%1\"").arg(NomeMembroJson(nomeCampo)));
    return static_cast<int>(valor);
}

} // namespace travenix
