#pragma once

#include <QString>
#include <functional>

namespace travenix {

// What every live-parameter screen shows while the device reads continuously: the wait
// banner, the device's own messages, notices and the measured rate. Status keys are dictionary
// keys; texts are shown as given. The dialogs do not block.
class TVistaContinuo {
public:
    virtual ~TVistaContinuo() = default;

    // Values received per second.
    virtual void TaxaAmostras(int AValoresPorSegundo) = 0;

    virtual void Status(const QString& AChave) = 0;
    // Closes the status box and the information box.
    virtual void EscondeStatus() = 0;
    // A device message without buttons (closed by EscondeStatus).
    virtual void Informacao(const QString& ATexto) = 0;
    // A device message with one or two buttons (an empty second caption: one); the pressed
    // button answers with its tag.
    virtual void PerguntaBotoes(const QString& ATitulo, const QString& ATexto,
                                const QString& ABotao1, const QString& ATag1,
                                const QString& ABotao2, const QString& ATag2,
                                std::function<void(const QString& ATag)> AAoEscolher) = 0;
    virtual void Mensagem(const QString& ATitulo, const QString& ATexto) = 0;
};

} // namespace travenix
