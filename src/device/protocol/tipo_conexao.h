#pragma once

namespace travenix {

// The transport kind of the device link.
enum TTypeConexao { tcUSB, tcBluetooth, tcNone };

} // namespace travenix
