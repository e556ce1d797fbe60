#pragma once

#include "common/eventos.h"
#include "device/protocol/frame.h"

#include <QList>

namespace travenix {

// The queue of received frames, first in first out, worked through by the command engine.
class TTypeListaFrame {
public:
    int Count() const { return static_cast<int>(FFrames.size()); }
    bool IsEmpty() const { return FFrames.isEmpty(); }
    const TTypeFrameTarvik& Items(int i) const { return FFrames.at(i); }
    const TTypeFrameTarvik& operator[](int i) const { return Items(i); }
    void Add(const TTypeFrameTarvik& frame) { FFrames.append(frame); }
    void Clear() { FFrames.clear(); }

    // Removes the first frame; with ATrataProximo, hands each remaining frame to
    // Event_TrataFrame before returning. A call made from inside that handler only removes:
    // the outermost call keeps handing frames on, so a burst of frames never deepens the stack.
    void ApagarPrimeiroFrame(bool ATrataProximo);
    // True when the code-and-data text of some queued frame contains AValue.
    bool BuscaComando(const QString& AValue) const;

    void SetEvent_TrataFrame(TNotifyEvent evento) { FEvent_TrataFrame = std::move(evento); }

private:
    QList<TTypeFrameTarvik> FFrames;
    TNotifyEvent FEvent_TrataFrame;
    bool FTratando = false;        // Event_TrataFrame is running
    bool FProximoPendente = false; // a nested removal asked for the next frame
};

} // namespace travenix
