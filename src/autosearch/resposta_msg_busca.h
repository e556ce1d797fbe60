#pragma once

#include <optional>

namespace travenix {

// The button the automatic search presses for the device's message (the user is never asked):
// the known confirmations first, then the second button, then the first; nothing when the
// message has no button (its title then becomes the line's status).
std::optional<int> RespostaMsgBusca(int ATextoID, int ABtn1ID, int ABtn2ID);

} // namespace travenix
