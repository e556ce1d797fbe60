#pragma once

class QObject;

namespace travenix {

// Translates a screen's components with the form dictionary: a component whose object name
// is a key of it gets that key's text (label and button text, edit prompt, group title,
// action text); a widget whose name is not a key has its own components translated.
// Does nothing without a form dictionary or a current language.
void TraduzForm(QObject* tela);

} // namespace travenix
