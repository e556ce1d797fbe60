#include "device/protocol/lista_frame.h"

#include <QScopedValueRollback>

namespace travenix {

void TTypeListaFrame::ApagarPrimeiroFrame(bool _TrataProximo) {
    if (FFrames.isEmpty())
        return;
    FFrames.removeFirst();
    if (!_TrataProximo)
        return;
    FProximoPendente = true;
    if (FTratando)
        return; // the outer call hands the next frame on
    while (FProximoPendente && !FFrames.isEmpty() && FEvent_TrataFrame) {
        FProximoPendente = false;
        const QScopedValueRollback tratando(FTratando, true);
        FEvent_TrataFrame();
    }
}

bool TTypeListaFrame::BuscaComando(const QString& _Value) const {
    for (const TTypeFrameTarvik& frame : FFrames)
        if (FrameComando(frame).contains(_Value))
            return true;
    return false;
}

} // namespace travenix
