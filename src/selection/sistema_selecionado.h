#pragma once

#include "database/dm_travenix.h"
#include "selection/selecao_atual.h"

#include <vector>

namespace travenix {

// What the chosen-system tab shows about the selection's model-system pair.
struct TSistemaSelecionado {
    struct TAdaptador {
        qint64 Id = 0;
        QString Nome;
        QString Imagem; // full path of the picture
    };
    // Connector and adapters were read (a failing statement leaves the tab as it was).
    bool Lido = false;
    // The connector location tab: hidden, a text without picture, or a picture.
    bool Localizacao = false;
    QString TextoLocalizacao;
    QString ImagemLocalizacao; // full path, empty with the text
    // None, one or two; the tabs read "Adaptador", or "Adaptador 1" and "Adaptador 2".
    std::vector<TAdaptador> Adaptadores;
    QString TituloAdaptador1;
    QString TituloAdaptador2;
    // Option buttons: faults, actuators, adjustments, parameters.
    bool Falhas = false;
    bool Atuadores = false;
    bool Ajustes = false;
    bool Parametros = false;
};

// Reads the connector location and the adapters of the pair (pictures under the data folder);
// the option buttons follow the association groups already in the selection.
TSistemaSelecionado DescreveSistema(TDmTravenix& dm, const TSelecaoAtual& selecao,
                                    const QString& pastaDados);

// Only the option buttons, for when reading the pair failed.
void HabilitaOpcoes(TSistemaSelecionado& sistema, const TSelecaoAtual& selecao);

} // namespace travenix
