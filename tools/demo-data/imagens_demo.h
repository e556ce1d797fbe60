#pragma once

#include <QByteArray>
#include <QString>

namespace travenix {

// The demo catalogue's pictures, plainly demo artwork, as PNG bytes. The same text always gives
// the same bytes. Text is drawn with the system's fonts, so a QGuiApplication must exist (the
// generator's program creates one on the offscreen platform).

// A connector location "LOC_GEN_<local>.png": a car seen from above with the spot marked.
QByteArray ImagemLocalizacao(const QString& local);

// An adapter picture: a connector with the adapter's name.
QByteArray ImagemAdaptador(const QString& nome);

} // namespace travenix
