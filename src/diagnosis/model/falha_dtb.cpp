/*
 * Builds the combined texts of a catalogue fault, joining each complement that is not empty with "
 * - ".
 */
#include "diagnosis/model/falha_dtb.h"

namespace travenix {

namespace {

QString ComComplemento(const QString& texto, const QString& complemento) {
    if (complemento.isEmpty())
        return texto;
    return texto + QStringLiteral(" - ") + complemento;
}

} // namespace

QString TClassFalhaDTB::DescMsgAdic() const {
    return ComComplemento(FDescricao, FMsgAdicionalDesc);
}

QString TClassFalhaDTB::DescCompleta() const {
    // All three texts give "A - B - C"; with no additional message it is "A - C".
    return ComComplemento(DescMsgAdic(), FStatusDesc);
}

} // namespace travenix
