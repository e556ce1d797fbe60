#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace travenix {

class TEscala;

// The Norvia screen's pieces, scaled: an edit (digits only for the number-pad ones), a caption
// and a flat button showing one of the screen's pictures.
QLineEdit* CriaEditNorvia(const QString& nome, int limite, bool numerico, const TEscala& e,
                          QWidget* pai);
QLabel* CriaRotuloNorvia(const QString& nome, const QString& texto, const TEscala& e, QWidget* pai);
QPushButton* CriaBotaoImagemNorvia(const QString& nome, const QString& imagem, double lado,
                                   const TEscala& e, QWidget* pai);

} // namespace travenix
