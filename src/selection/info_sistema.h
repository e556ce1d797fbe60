#pragma once

#include "database/catalogo_filtros.h"
#include "selection/selecao_atual.h"

#include <QStringList>

namespace travenix {

// The information lists of the chosen system behind the four option buttons.
enum class TTipoInfo { Falhas, Atuadores, Ajustes, Parametros };

struct TInfoSistema {
    TTipoInfo Tipo = TTipoInfo::Falhas;
    QString Titulo;     // upper-case list title
    QStringList Linhas; // titles in upper case; a parameter's unit as the catalogue writes it
    QString Total;      // the total line
    bool Busca = false; // only the faults are searched (by fault code)
};

// The status text shown while the list loads ("ListandoFalhas", ...).
QString StatusInfo(TTipoInfo tipo);

// The list of the chosen system with its title and total (0 when the list is empty).
TInfoSistema CarregaInfo(TTipoInfo tipo, TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                         const TSelecaoAtual& selecao);

// What a click on an entry shows: the text, with a blank added to a one-word text so that the
// message shows it as it is instead of looking it up in the dictionary.
QString TextoMensagemInfo(const QString& linha);

} // namespace travenix
