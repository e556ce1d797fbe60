/*
 * Tests the cloud service's report routes on a fixture server that holds three reports, each
 * stored by PUT before every test. The tests read a report back whole, search by text, by date
 * range and by recency, send reports by e-mail, and look at the customer and vehicle tables.
 * Relatorio builds a report's JSON body in compact form. Ids reduces a search answer to its
 * ordered ids, or to the single status word the service sends instead. Counts and orders expected
 * below all assume the three reports SetUp stores.
 */
#include "cliente_nuvem_teste.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"

#include <QJsonArray>
#include <QJsonObject>

namespace travenix {
namespace {

using teste::EnvelopeTexto;

// A report as the program sends it: company, customer with the selected vehicle, one section
// with one fault and its solution.
QByteArray Relatorio(const QString& id, const QString& dataSql, const QString& placa,
                     const QString& cliente, const QString& modelo) {
    // The vehicle is flagged as selected and sits in the customer's vehicle list;
    // ClienteEVeiculosGuardados expects one vehicle row per stored report, joined to its customer.
    const QJsonObject veiculo{{"iD", 0},
                              {"pLACA", placa},
                              {"mONTADORA_STR", "Volkar"},
                              {"mODELO_STR", modelo},
                              {"selecionado", true}};
    // The angle brackets in the description let the e-mail test check that the HTML body escapes
    // them as entities.
    const QJsonObject falha{{"fALHA_PC", "P0100"},
                            {"dESCRICAO", "MAF <mau> funcionamento"},
                            {"solucao", QJsonObject{{"iD", "1"}, {"descricao", "Limpar"}}}};
    // The section id is the report id with "001" appended, so report 240201001 gets section
    // 240201001001.
    const QJsonObject secao{{"iD", id + "001"},
                            {"sISTEMA_STR", "Injeção"},
                            {"listaFalhas", QJsonObject{{"ownsObjects", true},
                                                        {"listHelper", QJsonArray{1}},
                                                        {"items", QJsonArray{falha}}}}};
    // "data" is the same in every report, so the date-range searches can only tell the reports
    // apart by "dataSQL". The upper-case e-mail is expected back in lower case, in the outbox and
    // in the customers table.
    const QJsonObject relatorio{
        {"iD", id},
        {"data", "01/02/2024"},
        {"dataSQL", dataSql},
        {"nr_Serie", 100234},
        {"empresa", QJsonObject{{"iD", 1}, {"nome_Fantasia", "Oficina Demonstração"}}},
        {"cliente", QJsonObject{{"eMAIL", "Cliente@Exemplo.br"},
                                {"nOME", cliente},
                                {"listaVeiculos", QJsonObject{{"ownsObjects", true},
                                                              {"listHelper", QJsonArray{1}},
                                                              {"items", QJsonArray{veiculo}}}}}},
        {"listaLogs", QJsonObject{{"ownsObjects", true},
                                  {"listHelper", QJsonArray{1}},
                                  {"items", QJsonArray{secao}}}}};
    return QJsonDocument(relatorio).toJson(QJsonDocument::Compact);
}

// Gives each test a running cloud service that already holds three reports from company 1.
class RelatoriosNuvemTeste : public teste::ServicoNuvemFixture {
protected:
    void SetUp() override {
        // The base fixture's SetUp runs first because Grava sends its requests through the base
        // fixture's Pede.
        ServicoNuvemFixture::SetUp();
        // Both reports with the customer "Ana Souza" are 240201001 and 240410001. The plate
        // fragment "abc" matches only ABC-1234, and the model text "gol" matches Gol and Golf but
        // not Polo.
        Grava("240201001", "2024-02-01", "ABC-1234", "Ana Souza", "Gol");
        Grava("240315001", "2024-03-15", "XYZ-9876", "Bruno Lima", "Polo");
        Grava("240410001", "2024-04-10", "ABD-1111", "Ana Souza", "Golf");
    }
    void Grava(const QString& id, const QString& data, const QString& placa, const QString& cliente,
               const QString& modelo) {
        // An ASSERT inside a helper returns only from Grava, so a failed store is recorded as
        // fatal while SetUp goes on to the next Grava call.
        ASSERT_EQ(
            Pede("PUT", PrefixoServico + "Relatorio", Relatorio(id, data, placa, cliente, modelo))
                .Corpo,
            EnvelopeTexto("OK"));
    }
    // The ids of a search's answer, in order; "VAZIO" when it says so.
    QStringList Ids(const QString& caminho) {
        // The answer's "result" array holds one value: a string such as VAZIO or ERRO when nothing
        // can be listed, otherwise an object whose "items" are the reports.
        const QJsonValue x = Get(PrefixoServico + caminho).Json()[QStringLiteral("result")][0];
        if (x.isString())
            return {x.toString()};
        QStringList ids;
        for (const QJsonValue& item : x[QStringLiteral("items")].toArray())
            ids << item[QStringLiteral("iD")].toString();
        return ids;
    }
};

// A stored report comes back equal, as a JSON object, to the body that was sent. An unknown id
// answers VAZIO, and a body without a company is refused with ERRO.
TEST_F(RelatoriosNuvemTeste, LidoComoFoiGravado) {
    const QJsonValue lido =
        Get(PrefixoServico + "Relatorio/240315001").Json()[QStringLiteral("result")][0];
    EXPECT_EQ(lido.toObject(), QJsonDocument::fromJson(Relatorio("240315001", "2024-03-15",
                                                                 "XYZ-9876", "Bruno Lima", "Polo"))
                                   .object());
    EXPECT_EQ(Get(PrefixoServico + "Relatorio/404").Corpo, EnvelopeTexto("VAZIO"));
    EXPECT_EQ(Pede("PUT", PrefixoServico + "Relatorio", R"({"iD":"1"})").Corpo,
              EnvelopeTexto("ERRO"))
        << "no company";
}

// Each path names company 1, a search text and the field it is matched against, and the ids are
// expected newest first. COR is not a searchable field, so it gives ERRO, and company 2 has no
// reports, so it gives VAZIO.
TEST_F(RelatoriosNuvemTeste, BuscasPorTextoDataEUltimos) {
    const struct {
        QString Caminho;
        QStringList Ids;
    } casos[] = {
        {"GetListaRelatorios/1/abc/PLACA", {"240201001"}},
        {"GetListaRelatorios/1/ana/CLIENTE", {"240410001", "240201001"}},
        {"GetListaRelatorios/1/volkar%20gol/VEICULO", {"240410001", "240201001"}},
        {"GetListaRelatorios/1/zzz/PLACA", {"VAZIO"}},
        {"GetListaRelatorios/1/abc/COR", {"ERRO"}},
        {"GetListaRelatoriosPorData/1/2024-02-01/2024-03-31", {"240315001", "240201001"}},
        {"GetListaRelatoriosPorData/1/2025-01-01/2025-12-31", {"VAZIO"}},
        {"GetUltimosRelatorios/1", {"240410001", "240315001", "240201001"}},
        {"GetUltimosRelatorios/2", {"VAZIO"}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Ids(caso.Caminho), caso.Ids) << caso.Caminho;
}

// Loop values 10 to 31 add 22 reports. For i = 31 the id is "2405" + "31" + "001" = 240531001 and
// the day is 31 − 9 = 22, zero-padded. Together with the three seeded reports that makes 25 for
// company 1, but only 20 are answered, and the newest comes first.
TEST_F(RelatoriosNuvemTeste, UltimosSaoNoMaximoVinte) {
    for (int i = 10; i < 32; ++i)
        Grava(QStringLiteral("2405%1").arg(i) + QStringLiteral("001"),
              QStringLiteral("2024-05-%1").arg(i - 9, 2, 10, QLatin1Char('0')),
              QStringLiteral("AAA-00%1").arg(i), QStringLiteral("C"), QStringLiteral("M"));
    const QStringList ids = Ids(QStringLiteral("GetUltimosRelatorios/1"));
    ASSERT_EQ(ids.size(), 20);
    EXPECT_EQ(ids.first(), QStringLiteral("240531001"));
}

// A GET with an unknown id sends nothing. A GET with a known id mails to the decoded address in
// the path. A PUT both stores the report and mails it to its customer, whose address arrives
// lower-cased. The test expects the GET's message as the first file in the outbox.
TEST_F(RelatoriosNuvemTeste, EnviadoPorEmailVaiParaACaixaDeSaidaComOHtml) {
    EXPECT_EQ(Get(PrefixoServico + "RelatorioPorEmail/404/a@b.br").Corpo, EnvelopeTexto("VAZIO"));
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Get(PrefixoServico + "RelatorioPorEmail/240201001/dono%40frota.br").Corpo,
              EnvelopeTexto("OK"));
    EXPECT_EQ(Pede("PUT", PrefixoServico + "RelatorioPorEmail",
                   Relatorio("240501001", "2024-05-01", "QQQ-1234", "Caio", "Up"))
                  .Corpo,
              EnvelopeTexto("OK"));
    const QStringList mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 2);
    const QString primeira = teste::LeArquivo(QDir(Outbox()).filePath(mensagens[0]));
    EXPECT_TRUE(primeira.startsWith(QStringLiteral("Para: dono@frota.br\n"))) << primeira;
    // The description "MAF <mau> funcionamento" must come out HTML-escaped inside a list item.
    EXPECT_TRUE(primeira.contains(QStringLiteral("<li>P0100 - MAF &lt;mau&gt; funcionamento")))
        << primeira;
    EXPECT_TRUE(primeira.contains(QStringLiteral("Solução: Limpar")));
    const QString segunda = teste::LeArquivo(QDir(Outbox()).filePath(mensagens[1]));
    EXPECT_TRUE(segunda.startsWith(QStringLiteral("Para: cliente@exemplo.br\n"))) << segunda;
    EXPECT_EQ(Ids(QStringLiteral("GetListaRelatorios/1/QQQ/PLACA")),
              QStringList{QStringLiteral("240501001")})
        << "stored as well";
}

// The three seeded reports give three vehicle rows, ordered by plate, so row 0 is ABC-1234 and row
// 2 is XYZ-9876.
TEST_F(RelatoriosNuvemTeste, ClienteEVeiculosGuardados) {
    const auto linhas = FServidor->Servico().Banco().Consulta(QStringLiteral(
        "SELECT c.email, c.nome, v.placa FROM clientes c JOIN veiculos v ON v.cliente_id = c.id "
        "ORDER BY v.placa"));
    ASSERT_EQ(linhas.Linhas.size(), 3u);
    EXPECT_EQ(linhas.Linhas[0][0].toString(), QStringLiteral("cliente@exemplo.br"));
    EXPECT_EQ(linhas.Linhas[2][2].toString(), QStringLiteral("XYZ-9876"));
}

} // namespace
} // namespace travenix
