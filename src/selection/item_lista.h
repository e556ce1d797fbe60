#pragma once

#include <QString>
#include <QVariant>

namespace travenix {

// One catalogue row as a click writes it into the selection. Parts says which of the groups
// of fields the row sets; the other fields may still be filled for the row's text.
struct TLinhaCatalogo {
    enum TParte : unsigned { Montadora = 1, Grupo = 2, Modelo = 4, Categoria = 8, Sistema = 16 };
    unsigned Partes = 0;
    qint64 MontadoraID = 0;
    QString MontadoraDesc;
    qint64 GrupoID = 0;
    QString GrupoDesc;
    qint64 ModeloID = 0;
    QString ModeloDesc;
    QString SiglaID;
    QString SiglaDesc;
    qint64 SistemaID = 0;
    QString SistemaSimplesDesc;
    QString SistemaDesc;
    QString De;
    QString Ate;
};

// One entry of a selection list, as the screen shows it.
struct TItemLista {
    QString Texto;
    QVariant Tag;   // make, group, model or system id, or category code
    QString Imagem; // picture name, empty for none
    // The automatic-search entry on top of the categories or systems.
    bool BuscaAutomatica = false;
    TLinhaCatalogo Linha;
};

} // namespace travenix
