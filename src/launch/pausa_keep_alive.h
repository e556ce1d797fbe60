#pragma once

#include <QString>

namespace travenix {

class TClass_Tarvik;

// While the device works on the vehicle it stops its keep-alive, and the screen's waits pause
// until it starts it again. Hooks both events for one screen: the stop is acknowledged ("4A"),
// each is traced under the screen's own text, and `parado` follows them.
void LigaPausaKeepAlive(TClass_Tarvik& ATarvik, bool& AParado, const QString& ARastroStop,
                        const QString& ARastroStart);

} // namespace travenix
