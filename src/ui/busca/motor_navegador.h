#pragma once

namespace travenix {

// Call before the first browser is made. Run as root (the demo on a bare machine, CI), the
// engine refuses to start inside its sandbox and stops the whole program: there the sandbox
// is switched off, unless QTWEBENGINE_DISABLE_SANDBOX already says what to do.
void PreparaMotorNavegador();

} // namespace travenix
