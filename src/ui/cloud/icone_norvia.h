#pragma once

#include <QPixmap>
#include <QSize>

namespace travenix {

// The headers' Norvia service icon: "NVon" while a company is logged in, "NVoff" otherwise;
// empty before the pictures are loaded. The screens refresh it every second.
QPixmap IconeNorvia(const QSize& tamanho);

} // namespace travenix
