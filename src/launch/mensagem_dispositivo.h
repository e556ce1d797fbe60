#pragma once

#include <QString>
#include <functional>

namespace travenix {

class TClass_Tarvik;
class TDmTravenix;
struct TOpcoesCatalogo;

// What a screen needs to show the device's own messages (frames 52h, 57h and 58h). The dialogs
// do not block: the pressed button answers through the callback.
class TVistaMensagemDispositivo {
public:
    virtual ~TVistaMensagemDispositivo() = default;

    // A message without buttons, in the information box (a text with a blank is shown as given).
    virtual void Informacao(const QString& ATexto) = 0;
    // A text with one or two buttons of its own (an empty second caption: one button); the
    // pressed button answers with its tag.
    virtual void PerguntaBotoes(const QString& ATitulo, const QString& ATexto,
                                const QString& ABotao1, const QString& ATag1,
                                const QString& ABotao2, const QString& ATag2,
                                std::function<void(const QString& ATag)> AAoEscolher) = 0;
};

// Shows the device's message with the catalogue's texts: without buttons in the information
// box, with buttons as a question whose answer goes back to the device (50h and the button's
// code). AAoFalhar gets the error text when that answer could not be sent.
void MostraMensagemDispositivo(TClass_Tarvik& ATarvik, TDmTravenix& ADm,
                               const TOpcoesCatalogo& AOpcoes, TVistaMensagemDispositivo& AVista,
                               int ATextoID, int ABtn1ID, int ABtn2ID, const QString& ATextoExtra,
                               std::function<void(const QString& AErro)> AAoFalhar);

} // namespace travenix
