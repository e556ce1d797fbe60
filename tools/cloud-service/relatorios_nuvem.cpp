/*
 * Stores diagnostic reports sent as JSON, lists and searches them per company, and mails them as
 * HTML through the outbox. GravaRelatorio first upserts the report's customer and vehicles. It
 * then writes the whole report as compact JSON beside the columns the searches use: date, plate,
 * vehicle text and customer name. Reads return the stored JSON unchanged inside the envelope; an
 * empty result answers "VAZIO" and rejected input "ERRO". The routes capture banco and caixa by
 * reference.
 */
#include "relatorios_nuvem.h"

#include "banco_nuvem.h"
#include "caixa_saida.h"
#include "cloud/raizes_servico.h"
#include "registro_nuvem.h"
#include "rotas_nuvem.h"

#include "json/json_form.h"
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace travenix {

namespace {

// How many reports GetUltimosRelatorios returns.
constexpr int LimiteUltimos = 20;

// A nested object such as FCliente; a missing or non-object member gives an empty object.
QJsonObject Sub(const QJsonObject& objeto, const char* campo) {
    return MembroJson(objeto, QString::fromLatin1(campo)).toObject();
}

QString Texto(const QJsonObject& objeto, const char* campo) {
    return TextoMembro(objeto, QString::fromLatin1(campo));
}

// The vehicle the report is about: the customer's selected one, else the first.
QJsonObject VeiculoDoRelatorio(const QJsonObject& relatorio) {
    // The selection is read as a JSON boolean. When no vehicle is selected the first is used, and
    // when there are none the result is an empty object.
    const QJsonArray veiculos =
        ItensListaJson(MembroJson(Sub(relatorio, "FCliente"), QStringLiteral("FListaVeiculos")));
    for (const QJsonValue& veiculo : veiculos)
        if (MembroJson(veiculo.toObject(), QStringLiteral("FSelecionado")).toBool())
            return veiculo.toObject();
    return veiculos.isEmpty() ? QJsonObject() : veiculos.first().toObject();
}

QString TextoVeiculo(const QJsonObject& relatorio) {
    QJsonObject origem = VeiculoDoRelatorio(relatorio);
    // When the vehicle has no make, the first log section supplies make, model group and model.
    if (Texto(origem, "FMONTADORA_STR").isEmpty())
        origem =
            ItensListaJson(MembroJson(relatorio, QStringLiteral("FListaLogs"))).first().toObject();
    // simplified removes the gaps left by empty parts: make "VW", no group and model "Gol" give
    // "VW Gol".
    return QStringList{Texto(origem, "FMONTADORA_STR"), Texto(origem, "FGRUPO_MODELO_STR"),
                       Texto(origem, "FMODELO_STR")}
        .join(QLatin1Char(' '))
        .simplified();
}

// Keeps the customer and their vehicles, known by e-mail and plate.
void GravaCliente(TBancoNuvem& banco, const QJsonObject& cliente) {
    const QString email = Texto(cliente, "FEMAIL").trimmed().toLower();
    // Without an e-mail, neither the customer nor their vehicles are stored.
    if (email.isEmpty())
        return;
    // The upsert may update an existing row instead of inserting one, so the id is read back by
    // e-mail afterwards.
    banco.Consulta(QStringLiteral("INSERT INTO clientes (email, cpf, nome) VALUES (%1, %2, %3) "
                                  "ON CONFLICT (email) DO UPDATE SET cpf = excluded.cpf, "
                                  "nome = excluded.nome")
                       .arg(Sql(email), Sql(Texto(cliente, "FCPF")), Sql(Texto(cliente, "FNOME"))));
    const qint64 id =
        Celula(banco.Consulta(
                   QStringLiteral("SELECT id FROM clientes WHERE email = %1").arg(Sql(email))))
            .toLongLong();
    for (const QJsonValue& item :
         ItensListaJson(MembroJson(cliente, QStringLiteral("FListaVeiculos")))) {
        const QJsonObject v = item.toObject();
        // Vehicles without a plate are skipped.
        if (Texto(v, "FPLACA").isEmpty())
            continue;
        banco.Consulta(
            QStringLiteral("INSERT OR REPLACE INTO veiculos (cliente_id, placa, chassi, montadora, "
                           "grupo_modelo, modelo, ano) VALUES (%1, %2, %3, %4, %5, %6, %7)")
                .arg(Sql(id), Sql(Texto(v, "FPLACA")), Sql(Texto(v, "FCHASSI")),
                     Sql(Texto(v, "FMONTADORA_STR")), Sql(Texto(v, "FGRUPO_MODELO_STR")),
                     Sql(Texto(v, "FMODELO_STR")), Sql(InteiroMembro(v, QStringLiteral("FANO")))));
    }
}

} // namespace

bool GravaRelatorio(TBancoNuvem& banco, const QJsonObject& relatorio) {
    const QString id = Texto(relatorio, "FID");
    const qint64 empresa = InteiroMembro(Sub(relatorio, "FEmpresa"), QStringLiteral("FID"));
    // A report needs its own FID and a positive FEmpresa FID; otherwise nothing is written, not
    // even the customer.
    if (id.isEmpty() || empresa <= 0)
        return false;
    const QJsonObject cliente = Sub(relatorio, "FCliente");
    GravaCliente(banco, cliente);
    // Plate, vehicle text and customer name are copied into columns so the searches filter without
    // parsing json. gravado, in UTC with milliseconds, orders reports that share a date.
    banco.Consulta(
        QStringLiteral("INSERT OR REPLACE INTO relatorios (id, empresa_id, data, placa, veiculo, "
                       "cliente, json, gravado) VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
            .arg(Sql(id), Sql(empresa), Sql(Texto(relatorio, "FDataSQL")),
                 Sql(Texto(VeiculoDoRelatorio(relatorio), "FPLACA")), Sql(TextoVeiculo(relatorio)),
                 Sql(Texto(cliente, "FNOME")),
                 Sql(QString::fromUtf8(QJsonDocument(relatorio).toJson(QJsonDocument::Compact))),
                 Sql(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs))));
    return true;
}

namespace {

QJsonObject LeRelatorio(TBancoNuvem& banco, const QString& id) {
    // An unknown id gives an invalid cell, then an empty text and so an empty object, which
    // callers answer as "VAZIO".
    return QJsonDocument::fromJson(
               Celula(banco.Consulta(
                          QStringLiteral("SELECT json FROM relatorios WHERE id = %1").arg(Sql(id))))
                   .toString()
                   .toUtf8())
        .object();
}

// The reports of a company matching a condition, newest first, as a list in the envelope.
TRespostaNuvem Lista(TBancoNuvem& banco, qint64 empresa, const QString& condicao, int limite = -1) {
    // A limit of -1 means no limit in SQLite, so only GetUltimosRelatorios caps the list. The
    // condition is pasted into the SQL, so callers build it from Sql literals and fixed column
    // names.
    const TResultadoSqlite linhas =
        banco.Consulta(QStringLiteral("SELECT json FROM relatorios WHERE empresa_id = %1 AND (%2) "
                                      "ORDER BY data DESC, gravado DESC LIMIT %3")
                           .arg(empresa)
                           .arg(condicao)
                           .arg(limite));
    // No match answers "VAZIO" rather than an empty list.
    if (linhas.Linhas.empty())
        return Envelope(QStringLiteral("VAZIO"));
    QJsonArray itens;
    for (const auto& linha : linhas.Linhas)
        itens.append(QJsonDocument::fromJson(linha.at(0).toString().toUtf8()).object());
    return Envelope(ListaJson(itens));
}

void EnviaRelatorio(TCaixaSaida& caixa, const QJsonObject& relatorio, const QString& email) {
    // The subject carries the company's trade name, the text carries the report id and date, and
    // RelatorioHtml is passed as the last part.
    caixa.Envia(email,
                QStringLiteral("Relatório de diagnóstico - ") +
                    Texto(Sub(relatorio, "FEmpresa"), "FNome_Fantasia"),
                QStringLiteral("Segue o relatório ") + Texto(relatorio, "FID") +
                    QStringLiteral(" do diagnóstico de ") + Texto(relatorio, "FData") +
                    QLatin1Char('.'),
                RelatorioHtml(relatorio));
}

TRespostaNuvem Ok(bool ok) {
    return Envelope(ok ? QStringLiteral("OK") : QStringLiteral("ERRO"));
}

} // namespace

QString RelatorioHtml(const QJsonObject& relatorio) {
    // Every value taken from the report is escaped before it enters the HTML.
    const auto e = [](const QString& texto) {
        return texto.toHtmlEscaped();
    };
    const QJsonObject empresa = Sub(relatorio, "FEmpresa");
    QString html = QStringLiteral("<html><body><h1>") + e(Texto(empresa, "FNome_Fantasia")) +
                   QStringLiteral("</h1><p>Relatório ") + e(Texto(relatorio, "FID")) +
                   QStringLiteral(" - ") + e(Texto(relatorio, "FData")) + QLatin1Char(' ') +
                   e(Texto(relatorio, "FHora")) + QStringLiteral("</p><p>Cliente: ") +
                   e(Texto(Sub(relatorio, "FCliente"), "FNOME")) + QStringLiteral(" - ") +
                   e(TextoVeiculo(relatorio)) + QLatin1Char(' ') +
                   e(Texto(VeiculoDoRelatorio(relatorio), "FPLACA")) + QStringLiteral("</p>");
    // One heading per log section and one list item per fault; the solution line appears only when
    // FSolucao has a description.
    for (const QJsonValue& secao :
         ItensListaJson(MembroJson(relatorio, QStringLiteral("FListaLogs")))) {
        html += QStringLiteral("<h2>") + e(Texto(secao.toObject(), "FSISTEMA_STR")) +
                QStringLiteral("</h2><ul>");
        for (const QJsonValue& falha :
             ItensListaJson(MembroJson(secao.toObject(), QStringLiteral("FListaFalhas")))) {
            const QJsonObject f = falha.toObject();
            const QString solucao = Texto(Sub(f, "FSolucao"), "FDescricao");
            html += QStringLiteral("<li>") + e(Texto(f, "FFALHA_PC")) + QStringLiteral(" - ") +
                    e(Texto(f, "FDESCRICAO")) +
                    (solucao.isEmpty() ? QString() : QStringLiteral("<br>Solução: ") + e(solucao)) +
                    QStringLiteral("</li>");
        }
        html += QStringLiteral("</ul>");
    }
    return html + QStringLiteral("</body></html>");
}

void RegistraRelatorios(TRotasNuvem& rotas, TBancoNuvem& banco, TCaixaSaida& caixa) {
    rotas.Adiciona(PrefixoServico, "PUT", QStringLiteral("Relatorio"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // A body that is not JSON makes CorpoJson throw Falha before anything is
                       // written.
                       return Ok(GravaRelatorio(banco, ObjetoJson(pedido.CorpoJson())));
                   });
    rotas.Adiciona(PrefixoServico, "PUT", QStringLiteral("RelatorioPorEmail"),
                   [&banco, &caixa](const TPedidoNuvem& pedido) {
                       const QJsonObject relatorio = ObjetoJson(pedido.CorpoJson());
                       const QString email = Texto(Sub(relatorio, "FCliente"), "FEMAIL");
                       // The address must contain '@' and the report must be saved before anything
                       // is mailed; either failure answers "ERRO".
                       if (!email.contains(u'@') || !GravaRelatorio(banco, relatorio))
                           return Ok(false);
                       EnviaRelatorio(caixa, relatorio, email.toLower());
                       return Ok(true);
                   });
    rotas.Adiciona(
        PrefixoServico, "GET", QStringLiteral("Relatorio"), [&banco](const TPedidoNuvem& pedido) {
            const QJsonObject relatorio = LeRelatorio(banco, pedido.Parte(1));
            return relatorio.isEmpty() ? Envelope(QStringLiteral("VAZIO")) : Envelope(relatorio);
        });
    rotas.Adiciona(PrefixoServico, "GET", QStringLiteral("RelatorioPorEmail"),
                   [&banco, &caixa](const TPedidoNuvem& pedido) {
                       const QJsonObject relatorio = LeRelatorio(banco, pedido.Parte(1));
                       const QString email = pedido.Parte(2).trimmed().toLower();
                       // The report is read back by the id in segment 1 and sent to the address in
                       // segment 2.
                       if (relatorio.isEmpty() || !email.contains(u'@'))
                           return Envelope(QStringLiteral("VAZIO"));
                       EnviaRelatorio(caixa, relatorio, email);
                       return Ok(true);
                   });
    rotas.Adiciona(PrefixoServico, "GET", QStringLiteral("GetListaRelatoriosPorData"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // Segment 1 is the company id; segments 2 and 3 bound data, inclusive at
                       // both ends.
                       return Lista(banco, pedido.Parte(1).toLongLong(),
                                    QStringLiteral("data BETWEEN %1 AND %2")
                                        .arg(Sql(pedido.Parte(2)), Sql(pedido.Parte(3))));
                   });
    rotas.Adiciona(PrefixoServico, "GET", QStringLiteral("GetListaRelatorios"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // Only these three search fields are accepted, mapped to fixed column
                       // names, so segment 3 never reaches the SQL as text; any other answers
                       // "ERRO".
                       static const QHash<QString, QString> Colunas = {
                           {QStringLiteral("VEICULO"), QStringLiteral("veiculo")},
                           {QStringLiteral("PLACA"), QStringLiteral("placa")},
                           {QStringLiteral("CLIENTE"), QStringLiteral("cliente")}};
                       const QString coluna = Colunas.value(pedido.Parte(3).toUpper());
                       if (coluna.isEmpty())
                           return Envelope(QStringLiteral("ERRO"));
                       // A case-insensitive substring search: the term "gol" matches the vehicle
                       // "VW Gol".
                       return Lista(banco, pedido.Parte(1).toLongLong(),
                                    QStringLiteral("instr(lower(%1), lower(%2)) > 0")
                                        .arg(coluna, Sql(pedido.Parte(2))));
                   });
    rotas.Adiciona(PrefixoServico, "GET", QStringLiteral("GetUltimosRelatorios"),
                   [&banco](const TPedidoNuvem& pedido) {
                       // "1" holds for every row, so the company's newest LimiteUltimos reports
                       // come back.
                       return Lista(banco, pedido.Parte(1).toLongLong(), QStringLiteral("1"),
                                    LimiteUltimos);
                   });
}

} // namespace travenix
