#pragma once

#include "actuators/disposicao_atuador.h"
#include "launch/mensagem_dispositivo.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

namespace travenix {

// One live parameter line of the test: the title (with its unit) and the value shown.
struct TLinhaParamTeste {
    quint32 ID = 0;
    QString Titulo;
    bool operator==(const TLinhaParamTeste&) const = default;
};

// What the actuator and adjustment screen's logic needs from its widget (or from a terminal).
// Sizes are logical units. Keys are dictionary keys; texts are shown as given. The dialogs do
// not block: answers arrive in the callbacks.
class TVistaAtuadorAjuste : public TVistaMensagemDispositivo {
public:
    // The whole screen.
    virtual QSizeF TamanhoTela() const = 0;

    // The test's title, its parameter lines (values empty) and the captions of its buttons,
    // in the order the buttons are shown; a click on button i reaches ComandoBotao(i).
    virtual void Monta(const QString& ATitulo, const QList<TLinhaParamTeste>& AParametros,
                       const QStringList& ABotoes) = 0;
    virtual void Dispoe(const TDisposicaoAtuador& ADisposicao) = 0;
    // The value shown on the line of parameter AID.
    virtual void ValorParametro(quint32 AID, const QString& AValor) = 0;
    // The status line under the title (the signalling status blinks it).
    virtual void LinhaStatus(const QString& ATexto) = 0;
    virtual void LinhaStatusVisivel(bool AVisivel) = 0;
    // The command buttons one by one, and the button layer as a whole (the signalling status
    // takes the layer away for two seconds without touching the buttons).
    virtual void BotoesHabilitados(bool AHabilitados) = 0;
    virtual void CamadaBotoesHabilitada(bool AHabilitada) = 0;

    // The status box with a key.
    virtual void Status(const QString& AChave) = 0;
    // Closes the status box alone.
    virtual void FechaStatus() = 0;
    // Closes the status box and the information box.
    virtual void EscondeMensagemStatus() = 0;
    // Closes the status box, the message dialog and the information box.
    virtual void EscondeMensagens() = 0;
    // A message dialog by its keys; AAoConfirmar (if any) runs once it is closed.
    virtual void Mensagem(const QString& ATitulo, const QString& AChave,
                          std::function<void()> AAoConfirmar) = 0;
    // Whether a message or question dialog is on screen now.
    virtual bool MensagemVisivel() const = 0;

    // The data-entry popup over the screen: ATipo 1 takes hexadecimal digits, 2 letters and
    // digits, AQtd characters at most. OK and Cancel both answer (Cancel with "").
    virtual void PedeDados(const QString& ACaption, const QString& APrompt, int ATipo, int AQtd,
                           std::function<void(const QString& AValor)> AAoResponder) = 0;
    // Takes the data-entry popup off the screen.
    virtual void FechaPedeDados() = 0;
};

} // namespace travenix
