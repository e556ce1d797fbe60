#include "semente_nuvem.h"

#include "banco_nuvem.h"
#include "registro_nuvem.h"
#include "senha_nuvem.h"

#include <QDate>

namespace travenix {

namespace {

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

} // namespace

void SemeiaDemo(TBancoNuvem& banco) {
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    banco.Consulta(
        QStringLiteral("INSERT INTO empresas (cnpj, razao_social, nome_fantasia, email, pais, "
                       "estado, cidade, endereco, bairro, cep, numero, data_cadastro, "
                       "ult_alteracao, data_aceite) VALUES ('11222333000181', "
                       "'Oficina Demonstração Ltda', 'Oficina Demonstração', "
                       "'oficina@demo.travenix', 'Brasil', 'SP', 'São Paulo', "
                       "'Rua das Oficinas', 'Centro', '01001-000', '100', %1, %1, %1)")
            .arg(Sql(hoje)));
    const qint64 empresa = banco.UltimoId();
    for (const char* numero : {"33334444", "987654321"})
        banco.Consulta(QStringLiteral("INSERT INTO telefones (empresa_id, ddi, ddd, telefone, "
                                      "ult_alteracao, origem) VALUES (%1, '55', '11', %2, %3, "
                                      "'Norvia')")
                           .arg(Sql(empresa), Sql(QString::fromLatin1(numero)), Sql(hoje)));
    banco.Consulta(QStringLiteral("INSERT INTO equipamentos (serie, mac, empresa_id) "
                                  "VALUES (100234, '02:54:56:00:23:40', %1)")
                       .arg(empresa));
    banco.Consulta(QStringLiteral("INSERT INTO operadores (empresa_id, cpf, nome, email, senha, "
                                  "admin, login_ativo, ult_alteracao) VALUES (%1, '52998224725', "
                                  "'Mecânico Demonstração', 'mecanico@demo.travenix', %2, 'S', "
                                  "'S', %3)")
                       .arg(Sql(empresa), Sql(ResumoSenha(QStringLiteral("demo1234"))), Sql(hoje)));
    for (const TFalhaSemente& falha : FalhasSemente) {
        banco.Consulta(QStringLiteral("INSERT INTO falhas (codigo, descricao) VALUES (%1, %2)")
                           .arg(Sql(QString::fromLatin1(falha.Codigo)),
                                Sql(QString::fromUtf8(falha.Descricao))));
        const qint64 idFalha = banco.UltimoId();
        for (const auto& [texto, likes] : falha.Solucoes) {
            banco.Consulta(QStringLiteral("INSERT INTO solucoes (falha_id, empresa_id, descricao) "
                                          "VALUES (%1, %2, %3)")
                               .arg(Sql(idFalha), Sql(empresa), Sql(QString::fromUtf8(texto))));
            const qint64 solucao = banco.UltimoId();
            // Likes of other workshops of the community: ids no company of ours has.
            for (int i = 0; i < likes; ++i)
                banco.Consulta(
                    QStringLiteral("INSERT INTO likes VALUES (%1, %2)").arg(solucao).arg(-1 - i));
        }
    }
    banco.Consulta(QStringLiteral("INSERT INTO info VALUES ('semeado', %1), ('data_base', %1)")
                       .arg(Sql(hoje)));
}

} // namespace travenix
