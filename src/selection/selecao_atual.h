#pragma once

#include "database/catalogo_filtros.h"
#include "selection/item_lista.h"

#include <QDate>
#include <QString>

namespace travenix {

class TClassDiagnostico;

// What the user has chosen on the selection screen, read by the device connection, the
// diagnosis screens, the automatic search and the reports. One program-wide instance; going
// back keeps the fields, a new choice overwrites them.
struct TSelecaoAtual {
    qint64 MontadoraID = 0;
    QString MontadoraDesc;
    qint64 GrupoID = 0;
    QString GrupoDesc;
    qint64 ModeloID = 0;
    QString ModeloDesc;
    qint64 ModeloFlx = 0;
    qint64 ModeloCF = 0;
    QString SiglaID;
    QString SiglaDesc;
    qint64 SistemaID = 0;
    QString SistemaSimplesDesc;
    QString SistemaDesc;
    QString De;
    QString Ate;
    qint64 AdaptadorID = 0;
    QString AdaptadorDesc;
    QString AdaptadorProg;
    qint64 IDAssociacao = 0;
    qint64 IDGrupoFalhas = 0;
    qint64 IDGrupoFalhasGen = 0;
    qint64 IDGrupoParametros = 0;
    qint64 IDGrupoVisualGraph = 0;
    qint64 IDGrupoAjustes = 0;
    qint64 IDGrupoAtuadores = 0;
    QString IconeCategoria;
    QString ArquivoFlx;
    quint32 NrSerie = 0;
    quint32 ServicePack = 0;
    QString VersaoFirmware;
    // Rows of each list loaded without search text: a list showing fewer is a filtered one.
    int QtdMontadoras = 0;
    int QtdGrupos = 0;
    int QtdModelos = 0;
    int QtdCategorias = 0;
    int QtdSistemas = 0;

    // Make abbreviation, then " - " group, " " model and " - " category abbreviation, as far
    // as they are chosen.
    QString Breadcrumb(bool comGrupo, bool comModelo, bool comCategoria) const;
    // The fixed generic OBD system (make 48), its years running to the current year.
    void DefineGenerico(const QDate& hoje);
    // The association groups of the model-system pair (unchanged when the pair is unknown).
    void CarregaGruposAssociacao(TDmTravenix& dm, const TOpcoesCatalogo& opcoes);
    // Every selection field of a history or candidate record.
    void CopiaDe(const TClassDiagnostico& diagnostico);
    // The parts of a catalogue row that a click on it chooses.
    void Aplica(const TLinhaCatalogo& linha);
};

TSelecaoAtual& SelecaoAtual();

} // namespace travenix
