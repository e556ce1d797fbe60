/*
 * Fills the database with the demo data. SemeiaDemo inserts the company, its phones, the device,
 * the operator, and faults with solutions and likes, reading each new row's id through UltimoId
 * right after its insert so that the rows inserted next can point at it. SemeiaRelatoriosDemo
 * later reads the company and its first operator back and stores the reports built by
 * RelatorioSemente through GravaRelatorio. Report ids and the device row share the serial 100234.
 */
#include "semente_nuvem.h"

#include "banco_nuvem.h"
#include "registro_nuvem.h"
#include "relatorios_nuvem.h"
#include "senha_nuvem.h"

#include "json/json_form.h"
#include <QDate>
#include <QJsonArray>

namespace travenix {

namespace {

// One fault of the seed: its code and description go to the falhas table, and each solution is
// inserted with as many like rows as its count.
struct TFalhaSemente {
    const char* Codigo;
    const char* Descricao;
    std::initializer_list<std::pair<const char*, int>> Solucoes; // text, likes
};

// Generic codes the demo catalogue really has (data/demo-catalogue/falhas_sae.json).
const TFalhaSemente FalhasSemente[] = {
    {"P0100",
     "Circuito do sensor de fluxo de massa de ar (MAF) - mau funcionamento",
     {{"Conector do MAF oxidado: limpar os terminais e refazer a vedação.", 2},
      {"Chicote do MAF rompido junto ao filtro de ar; emendar e isolar.", 0}}},
    {"P0101",
     "Sensor de fluxo de massa de ar (MAF) - faixa/desempenho",
     {{"Entrada falsa de ar após o MAF: conferir a mangueira da admissão.", 1}}},
    {"P0102",
     "Sensor de fluxo de massa de ar (MAF) - sinal baixo",
     {{"Alimentação de 5 V do sensor ausente: verificar o fusível da injeção.", 0}}},
    {"P0112", "Sensor de temperatura do ar de admissão - sinal baixo", {}},
};

// One seeded report; a null Cliente leaves the report's customer as JSON null, and then Email,
// Placa and Ano are not read.
struct TRelatorioSemente {
    int DiasAtras;
    const char* Hora;    // "HH:mm:ss"
    const char* Cliente; // none: a report the program made without a customer
    const char* Email;
    const char* Placa;
    const char* Montadora;
    const char* Grupo;
    const char* Modelo;
    int Ano;
    const char* Falha;
};

// The reports are dated relative to the current day, so their dates move with the day the seed
// runs; the second entry has no customer.
const TRelatorioSemente RelatoriosSemente[] = {
    {2, "09:30:00", "Ana Souza", "ana.souza@exemplo.br", "ABC-1234", "FIAT", "PALIO", "PALIO 1.0",
     2012, "P0100"},
    {5, "14:10:00", nullptr, nullptr, nullptr, "FIAT", "UNO", "UNO 1.0", 0, "P0102"},
    {12, "16:45:00", "Bruno Lima", "bruno.lima@exemplo.br", "XYZ-9876", "VOLKAR", "GOL", "GOL 1.6",
     2015, "P0101"},
    {45, "08:05:00", "Carla Dias", "carla.dias@exemplo.br", "QWE-5678", "FORD", "KA", "KA 1.0",
     2018, "P0112"},
};

// Wraps a single item in the list shape that ListaJson builds, the form the report's nested lists
// take.
QJsonObject Lista(const QJsonObject& item) {
    return ListaJson(QJsonArray{item});
}

QJsonObject RelatorioSemente(const TRelatorioSemente& r, const QJsonObject& empresa,
                             const QJsonObject& operador) {
    // The report's moment: DiasAtras days before today at the clock time in Hora, so an entry with
    // 2 and "09:30:00" lands at 09:30 two days ago.
    const QDateTime momento(QDate::currentDate().addDays(-r.DiasAtras),
                            QTime::fromString(QString::fromLatin1(r.Hora)));
    // The id is date, serial and time: a report at 09:30:00 on day yyMMdd gets yyMMdd100234093000,
    // 18 characters, so two seeds differ as long as their moments differ.
    const QString id = momento.toString(QStringLiteral("yyMMdd")) + QStringLiteral("100234") +
                       momento.toString(QStringLiteral("HHmmss"));
    const QJsonObject falha{{"fALHA_PC", QString::fromLatin1(r.Falha)},
                            {"fALHA_TK", QString::fromLatin1(r.Falha)},
                            {"iNDICE", 1},
                            {"dESCRICAO", QStringLiteral("Falha registrada no diagnóstico")},
                            {"solucao", QJsonObject{{"iD", ""}, {"descricao", ""}}}};
    // id.left(12) keeps the date and the serial, dropping the time, and "001" is appended to make
    // the section's own id.
    const QJsonObject secao{{"iD", id.left(12) + QStringLiteral("001")},
                            {"iD_LOG_SW", 1},
                            {"mONTADORA_STR", QString::fromLatin1(r.Montadora)},
                            {"gRUPO_MODELO_STR", QString::fromLatin1(r.Grupo)},
                            {"mODELO_STR", QString::fromLatin1(r.Modelo)},
                            {"sISTEMA_STR", QStringLiteral("INJEÇÃO")},
                            {"listaFalhas", Lista(falha)}};
    // Stays JSON null for a report without a customer; only with a customer is a vehicle built
    // from the plate, make, group, model and year.
    QJsonValue cliente = QJsonValue::Null;
    if (r.Cliente) {
        const QJsonObject veiculo{{"iD", 0},
                                  {"pLACA", QString::fromLatin1(r.Placa)},
                                  {"mONTADORA_STR", QString::fromLatin1(r.Montadora)},
                                  {"gRUPO_MODELO_STR", QString::fromLatin1(r.Grupo)},
                                  {"mODELO_STR", QString::fromLatin1(r.Modelo)},
                                  {"aNO", r.Ano},
                                  {"selecionado", true}};
        cliente = QJsonObject{{"eMAIL", QString::fromLatin1(r.Email)},
                              {"nOME", QString::fromUtf8(r.Cliente)},
                              {"listaVeiculos", Lista(veiculo)}};
    }
    // The same moment appears twice: as dd/MM/yyyy and HH:mm:ss for display and as yyyy-MM-dd for
    // dataSQL, and nr_Serie repeats the serial embedded in the id.
    return QJsonObject{{"iD", id},
                       {"data", momento.toString(QStringLiteral("dd/MM/yyyy"))},
                       {"hora", momento.toString(QStringLiteral("HH:mm:ss"))},
                       {"dataSQL", momento.toString(QStringLiteral("yyyy-MM-dd"))},
                       {"horaSQL", momento.toString(QStringLiteral("HH:mm:ss"))},
                       {"nr_Serie", 100234},
                       {"service_Pack", 7},
                       {"firmware", QStringLiteral("3.10")},
                       {"listaLogs", Lista(secao)},
                       {"listaFalhasExtra", ListaJson(QJsonArray())},
                       {"empresa", empresa},
                       {"usuario", operador},
                       {"cliente", cliente}};
}

} // namespace

// Does nothing when the demo company is not in the database or already has any report, so calling
// it again adds no duplicates.
void SemeiaRelatoriosDemo(TBancoNuvem& banco) {
    const TResultadoSqlite empresa = banco.Consulta(
        QStringLiteral("SELECT id, razao_social, nome_fantasia, cnpj, email FROM empresas "
                       "WHERE email = 'oficina@demo.travenix'"));
    if (empresa.Linhas.empty())
        return;
    const qint64 id = Celula(empresa).toLongLong();
    if (!banco.Consulta(QStringLiteral("SELECT 1 FROM relatorios WHERE empresa_id = %1").arg(id))
             .Linhas.empty())
        return;
    // Builds the company record in the JSON shape the reports carry, from the five columns in the
    // order the query selected them.
    const QJsonObject registroEmpresa{{"iD", id},
                                      {"razao_Social", Celula(empresa, 0, 1).toString()},
                                      {"nome_Fantasia", Celula(empresa, 0, 2).toString()},
                                      {"cNPJ", Celula(empresa, 0, 3).toString()},
                                      {"email", Celula(empresa, 0, 4).toString()}};
    // The company's operator with the lowest id becomes the user recorded in every seeded report.
    const TResultadoSqlite operador = banco.Consulta(
        QStringLiteral("SELECT id, nome, email, cpf FROM operadores WHERE empresa_id = %1 "
                       "ORDER BY id LIMIT 1")
            .arg(id));
    const QJsonObject registroOperador{{"iD", Celula(operador).toLongLong()},
                                       {"nome", Celula(operador, 0, 1).toString()},
                                       {"email", Celula(operador, 0, 2).toString()},
                                       {"cPF", Celula(operador, 0, 3).toString()}};
    // Each seed carries both an id and a company, the two things GravaRelatorio needs to store a
    // report.
    for (const TRelatorioSemente& r : RelatoriosSemente)
        GravaRelatorio(banco, RelatorioSemente(r, registroEmpresa, registroOperador));
}

void SemeiaDemo(TBancoNuvem& banco) {
    // Today's ISO date is used as the registration, change and acceptance date of every row this
    // function writes.
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    banco.Consulta(
        QStringLiteral("INSERT INTO empresas (cnpj, razao_social, nome_fantasia, email, pais, "
                       "estado, cidade, endereco, bairro, cep, numero, data_cadastro, "
                       "ult_alteracao, data_aceite) VALUES ('11222333000181', "
                       "'Oficina Demonstração Ltda', 'Oficina Demonstração', "
                       "'oficina@demo.travenix', 'Brasil', 'SP', 'São Paulo', "
                       "'Rua das Oficinas', 'Centro', '01001-000', '100', %1, %1, %1)")
            .arg(Sql(hoje)));
    // Must be read right after the company insert: the phone and other inserts that follow change
    // the last id.
    const qint64 empresa = banco.UltimoId();
    // Two phone rows for the company, both with country code 55 and area code 11.
    for (const char* numero : {"33334444", "987654321"})
        banco.Consulta(QStringLiteral("INSERT INTO telefones (empresa_id, ddi, ddd, telefone, "
                                      "ult_alteracao, origem) VALUES (%1, '55', '11', %2, %3, "
                                      "'Norvia')")
                           .arg(Sql(empresa), Sql(QString::fromLatin1(numero)), Sql(hoje)));
    // Registers the device under the serial 100234, the same number the seeded reports carry in
    // their ids and nr_Serie.
    banco.Consulta(QStringLiteral("INSERT INTO equipamentos (serie, mac, empresa_id) "
                                  "VALUES (100234, '02:54:56:00:23:40', %1)")
                       .arg(empresa));
    // The password is stored as a ResumoSenha digest, never in clear, so it can only be checked
    // with SenhaConfere.
    banco.Consulta(QStringLiteral("INSERT INTO operadores (empresa_id, cpf, nome, email, senha, "
                                  "admin, login_ativo, ult_alteracao) VALUES (%1, '52998224725', "
                                  "'Mecânico Demonstração', 'mecanico@demo.travenix', %2, 'S', "
                                  "'S', %3)")
                       .arg(Sql(empresa), Sql(ResumoSenha(QStringLiteral("demo1234"))), Sql(hoje)));
    for (const TFalhaSemente& falha : FalhasSemente) {
        banco.Consulta(QStringLiteral("INSERT INTO falhas (codigo, descricao) VALUES (%1, %2)")
                           .arg(Sql(QString::fromLatin1(falha.Codigo)),
                                Sql(QString::fromUtf8(falha.Descricao))));
        // Taken before the solution inserts, which would otherwise replace the last id this
        // function reads.
        const qint64 idFalha = banco.UltimoId();
        // A fault with an empty solution list, such as the last one of the table, gets no solution
        // rows.
        for (const auto& [texto, likes] : falha.Solucoes) {
            banco.Consulta(QStringLiteral("INSERT INTO solucoes (falha_id, empresa_id, descricao) "
                                          "VALUES (%1, %2, %3)")
                               .arg(Sql(idFalha), Sql(empresa), Sql(QString::fromUtf8(texto))));
            // Read before the like rows are inserted, so every like points at this solution.
            const qint64 solucao = banco.UltimoId();
            // Likes of other workshops of the community: ids no company of ours has.
            for (int i = 0; i < likes; ++i)
                banco.Consulta(
                    QStringLiteral("INSERT INTO likes VALUES (%1, %2)").arg(solucao).arg(-1 - i));
        }
    }
    // Records that the seed ran, and the base date, both as today.
    banco.Consulta(QStringLiteral("INSERT INTO info VALUES ('semeado', %1), ('data_base', %1)")
                       .arg(Sql(hoje)));
}

} // namespace travenix
