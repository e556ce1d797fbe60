#pragma once

#include <QString>

namespace travenix {

// What the automatic search's logic needs from its widget (or from a terminal). Result rows
// are found by their tag, the candidate's system number; the footer row has none. Texts are
// shown as given (the logic translates them).
class TVistaBuscaAutomatica {
public:
    virtual ~TVistaBuscaAutomatica() = default;

    // The information bar: the make, and the group with the model.
    virtual void Cabecalho(const QString& AMontadora, const QString& AModelo) = 0;
    // Clears the result list (its rows stay painted while probing: each shows how far its
    // system got).
    virtual void LimpaLista() = 0;
    virtual void ListaHabilitada(bool AHabilitada) = 0;
    // Appends a row for the system and selects it.
    virtual void AdicionaLinha(int ASistemaID, const QString& ATexto) = 0;
    // The second line of the system's row; the screen repaints at once.
    virtual void StatusLinha(int ASistemaID, const QString& ATexto) = 0;
    // The picture at the end of the system's row by its name ("icon_ok", "icon_nok").
    virtual void ImagemLinha(int ASistemaID, const QString& AImagem) = 0;
    // Takes the system's row away (no row of that tag: nothing happens).
    virtual void RemoveLinha(int ASistemaID) = 0;
    // Appends the footer row and selects it.
    virtual void Rodape(const QString& ATexto) = 0;
    // The floating stop button over the list; its click reaches PararBusca.
    virtual void BotaoParar(bool AVisivel) = 0;
    // The status box with a key, and its closing.
    virtual void Status(const QString& AChave) = 0;
    virtual void EscondeStatus() = 0;
    // Brings the screen to the front.
    virtual void Mostra() = 0;
};

} // namespace travenix
