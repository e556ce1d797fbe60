#pragma once

#include <QString>
#include <cstdint>

class QPushButton;
class QWidget;

namespace travenix {

// A screen's push button: named for the tests and the style sheets, never taking the keyboard
// focus (the screens are driven by touch and mouse), with the hand cursor.
QPushButton* CriaBotao(const QString& nome, const QString& texto, QWidget* pai);

// A theme colour (ARGB) as a style sheet writes it, its alpha kept.
QString CorCss(std::uint32_t argb);

} // namespace travenix
