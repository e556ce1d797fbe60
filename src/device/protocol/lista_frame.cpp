/*
 * Removes frames from the queue and hands the next one to the frame handler without recursion, and
 * searches queued frames by text.
 */
#include "device/protocol/lista_frame.h"

#include <QScopedValueRollback>

namespace travenix {

void TTypeListaFrame::ApagarPrimeiroFrame(bool ATrataProximo) {
    if (FFrames.isEmpty())
        return;
    FFrames.removeFirst();
    if (!ATrataProximo)
        return;
    FProximoPendente = true;
    if (FTratando)
        return; // the outer call hands the next frame on
    // Each pass clears the flag first. Only a handler that removes again with ATrataProximo sets
    // it back and earns another pass.
    while (FProximoPendente && !FFrames.isEmpty() && FEvent_TrataFrame) {
        FProximoPendente = false;
        const QScopedValueRollback tratando(FTratando, true);
        FEvent_TrataFrame();
    }
}

bool TTypeListaFrame::BuscaComando(const QString& AValue) const {
    for (const TTypeFrameTarvik& frame : FFrames)
        if (FrameComando(frame).contains(AValue))
            return true;
    return false;
}

} // namespace travenix
