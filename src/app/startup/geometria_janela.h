#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace travenix {

// The size of the normal (non full-screen) window when the screen has room for it.
inline constexpr QSize TamanhoMaximoJanela(1280, 800);

// Where the normal window's inside goes on a screen whose usable area (without panels and
// docks) is `disponivel`, the window's frame adding `moldura` around it: at most
// TamanhoMaximoJanela, the frame never larger than that area, and centred in it.
QRect GeometriaJanela(const QRect& disponivel, const QMargins& moldura = {});

} // namespace travenix
