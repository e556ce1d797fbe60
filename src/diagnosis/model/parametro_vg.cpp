/*
 * Writes a visual-graph parameter's scale limits as text, using the parameter's own number format
 * from FormatoStr.
 */
#include "diagnosis/model/parametro_vg.h"

#include "diagnosis/model/formato_parametro.h"

namespace travenix {

QString TClassParametroVG::LimInfFormatado() const {
    return FormataNumero(FLimiteInferior, FormatoStr());
}

QString TClassParametroVG::LimSupFormatado() const {
    return FormataNumero(FLimiteSuperior, FormatoStr());
}

} // namespace travenix
