/*
 * Registers the cloud service's core, portal and history routes on the router. Each route is a
 * lambda holding a reference to the database: it runs SQL and builds a response. Arguments come
 * from the numbered path parts of the request, and an operation a route does not know answers
 * NaoEncontrado. The database must outlive the router, since the lambdas keep only a reference to
 * it.
 */
#include "api_core_nuvem.h"

#include "banco_nuvem.h"
#include "cloud/raizes_servico.h"
#include "registro_nuvem.h"
#include "rotas_nuvem.h"

#include "json/json_form.h"
#include <QDateTime>
#include <QJsonArray>

namespace travenix {

namespace {

// UTC timestamp in ISO 8601 form, stored as the moment of terms answers, accesses and usage
// records.
QString Agora() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

TRespostaNuvem Termo(TBancoNuvem& banco, qint64 empresa, const QString& termo,
                     const QString& operacao) {
    const QString onde =
        QStringLiteral("empresa_id = %1 AND termo = %2").arg(empresa).arg(Sql(termo));
    // Both operations write the answer, 1 for Aceitar and 0 for Recusar, with the current time.
    // INSERT OR REPLACE replaces any row that clashes with the new one on a unique key.
    if (operacao == QLatin1String("Aceitar") || operacao == QLatin1String("Recusar")) {
        banco.Consulta(QStringLiteral("INSERT OR REPLACE INTO termos VALUES (%1, %2, %3, %4)")
                           .arg(Sql(empresa), Sql(termo))
                           .arg(operacao == QLatin1String("Aceitar") ? 1 : 0)
                           .arg(Sql(Agora())));
        return JsonPuro(true);
    }
    const TResultadoSqlite linha =
        banco.Consulta(QStringLiteral("SELECT aceito FROM termos WHERE %1").arg(onde));
    // True when the company has answered the term at all, whether it accepted or refused.
    if (operacao == QLatin1String("ExisteRegistroTermo"))
        return JsonPuro(!linha.Linhas.empty());
    if (operacao == QLatin1String("TermoAceito"))
        return JsonPuro(Celula(linha).toInt() == 1);
    return NaoEncontrado();
}

// Current like count of one solution, read again after each change.
qint64 Likes(TBancoNuvem& banco, qint64 solucao) {
    return Celula(
               banco.Consulta(
                   QStringLiteral("SELECT count(*) FROM likes WHERE solucao_id = %1").arg(solucao)))
        .toLongLong();
}

// A fault's solutions, most liked first, each with its company's legal name (the name the
// client gives its own new ones) and whether the asking company likes it.
TRespostaNuvem Solucoes(TBancoNuvem& banco, qint64 empresa, qint64 falha) {
    // Ties in like count are ordered by id, so the list order is stable. A solution with no
    // matching company row gets an empty name through the LEFT JOIN and coalesce.
    const TResultadoSqlite linhas = banco.Consulta(
        QStringLiteral("SELECT s.id, s.descricao, coalesce(e.razao_social, ''), "
                       "(SELECT count(*) FROM likes l WHERE l.solucao_id = s.id) AS n, "
                       "EXISTS (SELECT 1 FROM likes l WHERE l.solucao_id = s.id AND "
                       "l.empresa_id = %1) FROM solucoes s LEFT JOIN empresas e ON "
                       "e.id = s.empresa_id WHERE s.falha_id = %2 ORDER BY n DESC, s.id")
            .arg(empresa)
            .arg(falha));
    QJsonArray solucoes;
    // FINDICE is the 1-based position in this sorted list, not a stored value.
    int indice = 0;
    for (const auto& linha : linhas.Linhas)
        solucoes.append(TEscritorJson()
                            .Campo(u"FID", linha[0].toLongLong())
                            .Campo(u"FDESCRICAO", linha[1].toString())
                            .Campo(u"FNOME_EMPRESA", linha[2].toString())
                            .Campo(u"FLIKES", linha[3].toLongLong())
                            .Campo(u"FLIKED", linha[4].toLongLong() != 0)
                            .Campo(u"FINDICE", ++indice)
                            .Objeto());
    return JsonPuro(solucoes);
}

// AddLike / RemoveLike of a company (each company likes a solution at most once); answers the
// new count, 0 for a solution not of that fault.
TRespostaNuvem Like(TBancoNuvem& banco, const TPedidoNuvem& pedido) {
    // Path parts: 2 is the company, 3 the fault, 4 the solution and 5 the operation. Text that is
    // not a number converts to 0 under QString::toLongLong.
    const qint64 empresa = pedido.Parte(2).toLongLong();
    const qint64 solucao = pedido.Parte(4).toLongLong();
    // A solution that does not belong to the given fault answers 0 before the operation is looked
    // at, so an unknown operation there is not reported as not found.
    if (banco
            .Consulta(QStringLiteral("SELECT 1 FROM solucoes WHERE id = %1 AND falha_id = %2")
                          .arg(solucao)
                          .arg(pedido.Parte(3).toLongLong()))
            .Linhas.empty())
        return JsonPuro(0);
    const QString operacao = pedido.Parte(5);
    // OR IGNORE turns a conflicting insert into no change instead of an error, and RemoveLike
    // without a like deletes nothing. Either way, the current count is returned.
    if (operacao == QLatin1String("AddLike"))
        banco.Consulta(QStringLiteral("INSERT OR IGNORE INTO likes VALUES (%1, %2)")
                           .arg(solucao)
                           .arg(empresa));
    else if (operacao == QLatin1String("RemoveLike"))
        banco.Consulta(QStringLiteral("DELETE FROM likes WHERE solucao_id = %1 AND "
                                      "empresa_id = %2")
                           .arg(solucao)
                           .arg(empresa));
    else
        return NaoEncontrado();
    return JsonPuro(Likes(banco, solucao));
}

TRespostaNuvem NovaSolucao(TBancoNuvem& banco, qint64 falha, const QJsonObject& corpo) {
    const QString descricao = TextoMembro(corpo, QStringLiteral("FDESCRICAO")).trimmed();
    const qint64 empresa = InteiroMembro(corpo, QStringLiteral("FEMPRESA_ID"));
    // A blank description, or a fault id with no row in falhas, answers 400 with an empty body,
    // and nothing is inserted.
    if (descricao.isEmpty() ||
        banco.Consulta(QStringLiteral("SELECT 1 FROM falhas WHERE id = %1").arg(falha))
            .Linhas.empty())
        return {400, {}, "application/json"};
    banco.Consulta(QStringLiteral("INSERT INTO solucoes (falha_id, empresa_id, descricao) "
                                  "VALUES (%1, %2, %3)")
                       .arg(Sql(falha), Sql(empresa), Sql(descricao)));
    // The reply echoes the trimmed description and the new row id from UltimoId, with bonus and
    // likes starting at 0.
    return JsonPuro(TEscritorJson()
                        .Campo(u"FID", banco.UltimoId())
                        .Campo(u"FDESCRICAO", descricao)
                        .Campo(u"FEMPRESA_ID", empresa)
                        .Campo(u"FBONUS", 0)
                        .Campo(u"FLIKES", 0)
                        .Objeto());
}

// The solution counts of the asked faults, found by code; a code the service has not seen
// yet is learnt, so that solutions can be written for it.
TRespostaNuvem QtdSolucoes(TBancoNuvem& banco, const QJsonValue& corpo) {
    QJsonArray respostas;
    // A body that is not an array yields an empty array, so the answer is empty. Items without a
    // code are skipped and get no entry in the answer, so there can be fewer answers than items.
    for (const QJsonValue& item : corpo.toArray()) {
        const QJsonObject falha = item.toObject();
        const QString codigo = TextoMembro(falha, QStringLiteral("FFALHA_PC")).trimmed();
        if (codigo.isEmpty())
            continue;
        banco.Consulta(QStringLiteral("INSERT OR IGNORE INTO falhas (codigo, sistema_id, sistema, "
                                      "descricao) VALUES (%1, %2, %3, %4)")
                           .arg(Sql(codigo),
                                Sql(InteiroMembro(falha, QStringLiteral("FSISTEMA_ID"))),
                                Sql(TextoMembro(falha, QStringLiteral("FSISTEMA_STR"))),
                                Sql(TextoMembro(falha, QStringLiteral("FFALHA_DESC")))));
        // qtd_travenix rises by one for every item that asks about the code, including the request
        // that first learns it.
        banco.Consulta(QStringLiteral("UPDATE falhas SET qtd_travenix = qtd_travenix + 1 "
                                      "WHERE codigo = %1")
                           .arg(Sql(codigo)));
        const TResultadoSqlite linha = banco.Consulta(
            QStringLiteral("SELECT f.id, f.descricao, (SELECT count(*) FROM solucoes s WHERE "
                           "s.falha_id = f.id) FROM falhas f WHERE f.codigo = %1")
                .arg(Sql(codigo)));
        // Cells are read from row 0: the id, the stored description and the solution count.
        respostas.append(TEscritorJson()
                             .Campo(u"FID", Celula(linha, 0, 0).toLongLong())
                             .Campo(u"FFALHA_PC", codigo)
                             .Campo(u"FFALHA_DESC", Celula(linha, 0, 1).toString())
                             .Campo(u"FQTD_SOLUCOES", Celula(linha, 0, 2).toLongLong())
                             .Objeto());
    }
    return JsonPuro(respostas);
}

// Answers with the plain text true or false rather than a JSON body.
TRespostaNuvem TextoBooleano(bool valor) {
    return TextoPuro(valor ? "true" : "false");
}

} // namespace

void RegistraApiCore(TRotasNuvem& rotas, TBancoNuvem& banco) {
    rotas.Adiciona(PrefixoServicoCore, "GET", QStringLiteral("LogAcesso"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // Only LogAcesso/Save is handled. Parts 3 to 5 are the company, serial and
                       // system, stored as integers with the current UTC time, and the answer is
                       // an empty text body.
                       if (pedido.Parte(2) != QLatin1String("Save"))
                           return NaoEncontrado();
                       banco.Consulta(QStringLiteral("INSERT INTO acessos (empresa_id, serie, "
                                                     "sistema, momento) VALUES (%1, %2, %3, %4)")
                                          .arg(pedido.Parte(3).toLongLong())
                                          .arg(pedido.Parte(4).toLongLong())
                                          .arg(pedido.Parte(5).toLongLong())
                                          .arg(Sql(Agora())));
                       return TextoPuro({});
                   });
    rotas.Adiciona(PrefixoServicoCore, "GET", QStringLiteral("TermosUso"),
                   [&banco](const TPedidoNuvem& pedido) {
                       return Termo(banco, pedido.Parte(2).toLongLong(), pedido.Parte(3),
                                    pedido.Parte(4));
                   });
    rotas.Adiciona(PrefixoServicoCore, "GET", QStringLiteral("Solucoes"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // Five or more path parts select the like route, which reads its operation
                       // from part 5. With fewer parts, parts 2 and 3 give the company and the
                       // fault for the list.
                       if (pedido.Partes.size() > 4)
                           return Like(banco, pedido);
                       return Solucoes(banco, pedido.Parte(2).toLongLong(),
                                       pedido.Parte(3).toLongLong());
                   });
    rotas.Adiciona(PrefixoServicoCore, "POST", QStringLiteral("Solucoes"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // Part 2 is the fault; the company and the description come from the JSON
                       // body.
                       return NovaSolucao(banco, pedido.Parte(2).toLongLong(),
                                          ObjetoJson(pedido.CorpoJson()));
                   });
    rotas.Adiciona(PrefixoServicoCore, "POST", QStringLiteral("Falhas"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // Only the QtdSolucoes operation in part 3 is handled, and part 2 is not
                       // read.
                       if (pedido.Parte(3) != QLatin1String("QtdSolucoes"))
                           return NaoEncontrado();
                       return QtdSolucoes(banco, pedido.CorpoJson());
                   });
}

void RegistraPortalEHistorico(TRotasNuvem& rotas, TBancoNuvem& banco) {
    rotas.Adiciona(PrefixoPortalCore, "GET", QStringLiteral("GER_COMPACTFLASH"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // True only when the device with the serial in part 2 has log_habilitado
                       // equal to 1 and part 3 asks LogHabilitado. Any other question answers
                       // false rather than not found.
                       return TextoBooleano(
                           Celula(banco.Consulta(QStringLiteral("SELECT log_habilitado FROM "
                                                                "equipamentos WHERE serie = %1")
                                                     .arg(pedido.Parte(2).toLongLong())))
                                   .toInt() == 1 &&
                           pedido.Parte(3) == QLatin1String("LogHabilitado"));
                   });
    rotas.Adiciona(PrefixoPortalCore, "GET", QStringLiteral("JsonConverter"),
                   [&banco](const TPedidoNuvem& pedido) {
                       if (pedido.Parte(2) != QLatin1String("localDbDate"))
                           return NaoEncontrado();
                       // Returns the stored data_base value from info as raw UTF-8 text.
                       return TextoPuro(
                           Celula(banco.Consulta(QStringLiteral(
                                      "SELECT valor FROM info WHERE chave = 'data_base'")))
                               .toString()
                               .toUtf8());
                   });
    rotas.Adiciona(
        PrefixoHistorico, "GET", QStringLiteral("hist_sw"), [&banco](const TPedidoNuvem& pedido) {
            // Each query parameter is fully percent-decoded and passed through Sql before the
            // insert. An absent parameter reads as an empty string.
            const auto valor = [&pedido](const char* nome) {
                return Sql(
                    pedido.Consulta.queryItemValue(QString::fromLatin1(nome), QUrl::FullyDecoded));
            };
            banco.Consulta(QStringLiteral("INSERT INTO uso (sw, serie, service_pack, "
                                          "firmware, versao, qtd, momento) VALUES "
                                          "(%1, %2, %3, %4, %5, %6, %7)")
                               .arg(valor("sw"), valor("nrserie"), valor("servicepack"),
                                    valor("fw"), valor("vsw"), valor("qtd"), Sql(Agora())));
            return Envelope(QStringLiteral("OK"));
        });
    rotas.Adiciona(PrefixoHistorico, "GET", QStringLiteral("dthora"), [](const TPedidoNuvem&) {
        // Uses local time, unlike the UTC of the stored records, written as twelve digits in
        // yyMMddhhmmss order.
        return TextoPuro(
            QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmss")).toUtf8());
    });
}

} // namespace travenix
