#pragma once

#include "database/catalogo_filtros.h"

#include <vector>

namespace travenix {

struct TStatusParametro {
    QString Titulo = QStringLiteral("Status não localizado");
    QString Abreviacao = QStringLiteral("n. localiz.");
};
// Title and abbreviation of a status-type parameter value (the defaults when unknown).
TStatusParametro StatusParametro(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idStatus);

struct TMensagemDispositivo {
    QString Mensagem;
    qint64 IdBotao1 = 0;
    QString Botao1;
    qint64 IdBotao2 = 0;
    QString Botao2;
};
// The texts of a device message and its two buttons (empty when the message is unknown).
TMensagemDispositivo MensagemDispositivo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                         qint64 idMensagem, qint64 idBotao1, qint64 idBotao2);
// How the showing form arranges a message before the dialog: a lone second button moves to
// the first place, and an extra text follows the message after a blank.
TMensagemDispositivo MensagemParaMostrar(TMensagemDispositivo mensagem, const QString& textoExtra);

// Single titles; empty when there is no row.
QString TituloStatusFalha(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idStatus);
QString TituloMensagemUsuario(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idMensagem);
QString TituloMensagemAdicionalFalha(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                     qint64 idMensagem);

// One question about the vehicle that a system needs answered, with its two answers.
struct TInfoSolicitada {
    qint64 Codigo = 0;
    QString Texto;
    qint64 CodigoBotao1 = 0;
    QString Botao1;
    qint64 CodigoBotao2 = 0;
    QString Botao2;
};
std::vector<TInfoSolicitada> InfosSolicitadas(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                              qint64 idModelo, qint64 idSistema);

// The newest creation date of the database as "DD/MM/YYYY HH:NN:SS", or the text
// "exceção ao localizar data" when there is none or anything fails.
QString VersaoBancoDados(TDmTravenix& dm);

} // namespace travenix
