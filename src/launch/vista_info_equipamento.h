#pragma once

#include <QList>
#include <QString>

namespace travenix {

// One line of the device information screen. Nome names its components ("lbl" + Nome for the
// value); Rotulo and Valor are shown as given.
struct TLinhaInfo {
    QString Nome;
    QString Rotulo;
    QString Valor;
};

// What the device information logic needs from its screen. Texts are shown as given; the
// message does not block.
class TVistaInfoEquipamento {
public:
    virtual ~TVistaInfoEquipamento() = default;

    virtual void MostraLinhas(const QList<TLinhaInfo>& ALinhas) = 0;
    virtual void Status(const QString& ATexto) = 0;
    virtual void EscondeStatus() = 0;
    virtual void Mensagem(const QString& ATitulo, const QString& ATexto) = 0;
};

} // namespace travenix
