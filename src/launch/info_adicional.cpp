/*
 * Holds one device question taken from its catalogue record, with the codes kept as ints; the
 * command text is looked up by the question's code.
 */
#include "launch/info_adicional.h"

#include "database/catalogo_nomes.h"

namespace travenix {

TClassInfoAdicional::TClassInfoAdicional(const TInfoSolicitada& info)
    : FCodigo(static_cast<int>(info.Codigo)), FTexto(info.Texto),
      FBtn1Cod(static_cast<int>(info.CodigoBotao1)), FBtn2Cod(static_cast<int>(info.CodigoBotao2)),
      FBtn1Texto(info.Botao1), FBtn2Texto(info.Botao2) {}

QString TClassInfoAdicional::Comando() const {
    return CodigoInfoSolicitada(FCodigo);
}

} // namespace travenix
