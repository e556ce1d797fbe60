/*
 * Looks up display texts in the catalogue: status titles, device messages with their buttons,
 * fault status and extra fault titles, the questions a pair needs answered, and the database
 * creation date. opcoes.Coluna turns a prefix such as TITULO_ into the column actually read.
 * Missing rows give the struct defaults or empty strings. MensagemParaMostrar only rearranges a
 * message that has already been read.
 */
#include "database/catalogo_textos.h"

#include "common/falha.h"

namespace travenix {

namespace {

// The statement must alias its column as TITULO, and only the first row is read. No row gives a
// null QString.
QString TituloUnico(TDmTravenix& dm, const QString& sql) {
    const auto query = dm.Search(sql);
    return query->IsEmpty() ? QString() : query->FieldByName(QStringLiteral("TITULO")).AsString();
}

} // namespace

TStatusParametro StatusParametro(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idStatus) {
    const auto query = dm.Search(
        QStringLiteral("SELECT S.ID_STATUS, ") + opcoes.Coluna(QStringLiteral("S.TITULO_")) +
        QStringLiteral(" AS TITULO, ") + opcoes.Coluna(QStringLiteral("S.ABREV_")) +
        QStringLiteral(" AS ABREV FROM STATUS_PARAMETROS S WHERE "
                       "S.ID_STATUS = ") +
        QString::number(idStatus));
    // The default-constructed struct carries the "Status não localizado" texts.
    if (query->IsEmpty())
        return {};
    return {query->FieldByName(QStringLiteral("TITULO")).AsString(),
            query->FieldByName(QStringLiteral("ABREV")).AsString()};
}

TMensagemDispositivo MensagemDispositivo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                         qint64 idMensagem, qint64 idBotao1, qint64 idBotao2) {
    const QString titulo = opcoes.Coluna(QStringLiteral("TITULO_"));
    // %1 appears twice, as the literal id and inside the subselect. For n 1 and id 12 it gives "12
    // AS BTN1_ID, (SELECT B.<title> FROM MSG_USUARIO B WHERE B.ID_MSGUSER = 12) AS BTN1_TITULO".
    // An unknown button id leaves only that title empty.
    const auto botao = [&](int n, qint64 id) {
        return QStringLiteral("%1 AS BTN%2_ID, (SELECT B.%3 FROM MSG_USUARIO B WHERE "
                              "B.ID_MSGUSER = %1) AS BTN%2_TITULO")
            .arg(QString::number(id), QString::number(n), titulo);
    };
    const auto query =
        dm.Search(QStringLiteral("SELECT M.ID_MSGUSER AS MSG_ID, M.") + titulo +
                  QStringLiteral(" AS MSG_TITULO, ") + botao(1, idBotao1) + QStringLiteral(", ") +
                  botao(2, idBotao2) + QStringLiteral(" FROM MSG_USUARIO M WHERE M.ID_MSGUSER = ") +
                  QString::number(idMensagem));
    // Only a missing message empties the result. The button ids returned are the ones passed in,
    // not ones read back.
    if (query->IsEmpty())
        return {};
    return {query->FieldByName(QStringLiteral("MSG_TITULO")).AsString(), idBotao1,
            query->FieldByName(QStringLiteral("BTN1_TITULO")).AsString(), idBotao2,
            query->FieldByName(QStringLiteral("BTN2_TITULO")).AsString()};
}

TMensagemDispositivo MensagemParaMostrar(TMensagemDispositivo mensagem, const QString& textoExtra) {
    // When Botao1 is empty and Botao2 is "OK" with id 5, the result has Botao1 "OK" with id 5, and
    // the second button is cleared to id 0 and empty text. When both are empty, nothing moves.
    if (mensagem.Botao1.isEmpty() && !mensagem.Botao2.isEmpty()) {
        mensagem.IdBotao1 = mensagem.IdBotao2;
        mensagem.Botao1 = mensagem.Botao2;
        mensagem.IdBotao2 = 0;
        mensagem.Botao2.clear();
    }
    if (!textoExtra.isEmpty())
        mensagem.Mensagem += u' ' + textoExtra;
    return mensagem;
}

QString TituloStatusFalha(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idStatus) {
    return TituloUnico(dm, QStringLiteral("SELECT SF.") + opcoes.Coluna(QStringLiteral("TITULO_")) +
                               QStringLiteral(" AS TITULO FROM STATUS_FALHA SF WHERE "
                                              "SF.ID_STATUS_FALHA = ") +
                               QString::number(idStatus));
}

QString TituloMensagemUsuario(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idMensagem) {
    return TituloUnico(dm, QStringLiteral("SELECT M.") + opcoes.Coluna(QStringLiteral("TITULO_")) +
                               QStringLiteral(" AS TITULO FROM MSG_USUARIO M WHERE "
                                              "M.ID_MSGUSER = ") +
                               QString::number(idMensagem));
}

QString TituloMensagemAdicionalFalha(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                     qint64 idMensagem) {
    return TituloUnico(dm, QStringLiteral("SELECT MF.") + opcoes.Coluna(QStringLiteral("TITULO_")) +
                               QStringLiteral(" AS TITULO FROM MSG_ADIC_FALHAS MF WHERE "
                                              "MF.ID_MSG = ") +
                               QString::number(idMensagem));
}

std::vector<TInfoSolicitada> InfosSolicitadas(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                              qint64 idModelo, qint64 idSistema) {
    const QString titulo = opcoes.Coluna(QStringLiteral("TITULO_"));
    // Each option's title is fetched by the option id held in the given INF column. An id with no
    // OPCOES_INFO_SOLICITADA row gives an empty title.
    const auto opcao = [&](const QString& coluna, const QString& nome) {
        return QStringLiteral("(SELECT O.%1 FROM OPCOES_INFO_SOLICITADA O WHERE O.ID_OPCAO = "
                              "INF.%2) AS %3")
            .arg(titulo, coluna, nome);
    };
    const auto query = dm.Search(
        QStringLiteral("SELECT INF.ID_INFO, INF.") + titulo +
        QStringLiteral(" AS TIT_INFO, INF.OPCAO_1, INF.OPCAO_2, ") +
        opcao(QStringLiteral("OPCAO_1"), QStringLiteral("TIT_OPCAO_01")) + QStringLiteral(", ") +
        opcao(QStringLiteral("OPCAO_2"), QStringLiteral("TIT_OPCAO_02")) +
        QStringLiteral(" FROM ASSOC_INFO_SOLICITADA AIS, INFO_SOLICITADA INF WHERE "
                       "AIS.ID_MODELO = %1 AND AIS.ID_SISTEMA = %2 AND INF.ID_INFO = AIS.ID_INFO")
            .arg(idModelo)
            .arg(idSistema));
    std::vector<TInfoSolicitada> infos;
    // There is no ORDER BY, so the questions come in whatever order the database returns the
    // joined rows.
    for (; !query->Eof(); query->Next())
        infos.push_back({query->FieldByName(QStringLiteral("ID_INFO")).AsInteger(),
                         query->FieldByName(QStringLiteral("TIT_INFO")).AsString(),
                         query->FieldByName(QStringLiteral("OPCAO_1")).AsInteger(),
                         query->FieldByName(QStringLiteral("TIT_OPCAO_01")).AsString(),
                         query->FieldByName(QStringLiteral("OPCAO_2")).AsInteger(),
                         query->FieldByName(QStringLiteral("TIT_OPCAO_02")).AsString()});
    return infos;
}

QString VersaoBancoDados(TDmTravenix& dm) {
    // An empty table and a Falha raised by the query both end in the fixed fallback text.
    try {
        const auto query =
            dm.Search(QStringLiteral("SELECT createDate FROM registroDeCriacao order by id desc "
                                     "limit 1"));
        if (query->IsEmpty())
            throw Falha(QStringLiteral("data não encontrada"));
        return query->FieldByName(QStringLiteral("createDate"))
            .AsDateTime()
            .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    } catch (const Falha&) {
        return QStringLiteral("exceção ao localizar data");
    }
}

} // namespace travenix
