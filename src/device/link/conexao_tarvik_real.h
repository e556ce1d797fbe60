#pragma once

#include "device/protocol/conexao_tarvik.h"

namespace travenix {

// The command engine's link over the program's device connection (serial and Bluetooth).
TFabricaConexaoTarvik FabricaConexaoTarvik();

} // namespace travenix
