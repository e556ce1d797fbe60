/*
 * Sets the engine's environment variable when the effective user id is 0 and the variable is
 * unset.
 */
#include "ui/busca/motor_navegador.h"

#include <QByteArray>
#include <unistd.h>

namespace travenix {

void PreparaMotorNavegador() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace travenix
