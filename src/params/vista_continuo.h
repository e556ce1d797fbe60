#pragma once

#include "launch/mensagem_dispositivo.h"

#include <QString>
#include <functional>

namespace travenix {

// What every live-parameter screen shows while the device reads continuously: the wait
// banner, the device's own messages, notices and the measured rate. Status keys are dictionary
// keys; texts are shown as given. The dialogs do not block.
class TVistaContinuo : public TVistaMensagemDispositivo {
public:
    // Values received per second.
    virtual void TaxaAmostras(int AValoresPorSegundo) = 0;

    virtual void Status(const QString& AChave) = 0;
    // Closes the status box and the information box.
    virtual void EscondeStatus() = 0;
    virtual void Mensagem(const QString& ATitulo, const QString& ATexto) = 0;
};

} // namespace travenix
