#pragma once

#include "ui/toolkit/popup_base.h"

#include <QPointer>

class QLabel;

namespace travenix {

class TImagemIcone;

// What the diagnosis works on: vehicle and system, adapter, the device's script version and
// the control unit's identification, one line each, in a panel the user closes.
class TPopupInfoSistema : public TClassPopupBase {
public:
    TPopupInfoSistema();

    // Slides the panel in over the given screen, sized for the program's scale.
    void Mostra(QWidget* tela, const QString& texto);
    void Fecha();
    QString Texto() const;

private:
    void AplicaEscala();

    QPointer<QWidget> FConteudo;
    QLabel* lblTituloInfo;
    QLabel* lblInfoSistema;
    TImagemIcone* imgFechar;
};

} // namespace travenix
