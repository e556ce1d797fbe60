/*
 * Hooks the device's keep-alive stop and start events for one screen, so the screen's flag follows
 * them and the stop also gets its answer.
 */
#include "launch/pausa_keep_alive.h"

#include "device/protocol/tarvik.h"
#include "trace/debug.h"

namespace travenix {

void LigaPausaKeepAlive(TClass_Tarvik& ATarvik, bool& AParado, const QString& ARastroStop,
                        const QString& ARastroStart) {
    // The hooks hold the device and the flag by reference, so both must outlive them; the two
    // trace texts are captured by value.
    ATarvik.SetEvent_StopKeepAlive([&ATarvik, &AParado, ARastroStop] {
        AParado = true;
        DebugText(ARastroStop);
        ATarvik.RespondeAck(QStringLiteral("4A"));
    });
    ATarvik.SetEvent_StartKeepAlive([&AParado, ARastroStart] {
        AParado = false;
        DebugText(ARastroStart);
    });
}

} // namespace travenix
