// travenix-cli diagnose --faults --solutions: the simulator's two faults (B16B8 and B1ADC)
// checked on the cloud service in this process, logged in as the demo operator.
#include "diagnostico_cli.h"
#include "diagnostico_cli_teste.h"
#include "opcoes_cli.h"
#include "servidor_nuvem.h"

#include <QBuffer>

using namespace travenix;
using namespace travenix::teste;

namespace {

// These are the full lines the CLI prints for the simulator's two faults. B16B8's text without its
// status matches the falhas row that SetUp inserts.
const QString LinhaB16B8 = QStringLiteral(
    "B16B8 - Sensor de impacto lateral esquerdo - falha de comunicação - Verifique o aterramento "
    "da unidade de comando - Pendente");
const QString LinhaB1ADC = QStringLiteral(
    "B1ADC - Pré-tensionador do cinto esquerdo - sinal abaixo do limite - Verifique o chicote e "
    "os conectores - Presente");

// The cloud service runs in this process on FDados, and the device runs script 1003.
class SolucoesCli : public DiagnosticoCli {
protected:
    void SetUp() override {
        DiagnosticoCli::SetUp();
        Dispositivo({Script(1003)});
        FServidor.Escuta();
        // Points the CLI at this in-process service; TearDown removes the variable again.
        qputenv("TRAVENIX_SERVICE_HOST", FServidor.Endereco().toUtf8());
        // The community knows one solution for B16B8 (the fault as the list describes it, with
        // its message), liked once by another workshop.
        Sql(QStringLiteral("INSERT INTO falhas (codigo, descricao) VALUES ('B16B8', 'Sensor de "
                           "impacto lateral esquerdo - falha de comunicação - Verifique o "
                           "aterramento da unidade de comando')"));
        // The cross join gives one solution row for each row in empresas, each tied to the B16B8
        // fault.
        Sql(QStringLiteral("INSERT INTO solucoes (falha_id, empresa_id, descricao) SELECT f.id, "
                           "e.id, 'Refazer o aterramento da central' FROM falhas f, empresas e "
                           "WHERE f.codigo = 'B16B8'"));
        // The like row holds the solution's id and -1.
        Sql(QStringLiteral("INSERT INTO likes SELECT id, -1 FROM solucoes WHERE descricao = "
                           "'Refazer o aterramento da central'"));
    }
    void TearDown() override { qunsetenv("TRAVENIX_SERVICE_HOST"); }

    // Runs the query on the service's own database and returns its rows.
    std::vector<std::vector<QVariant>> Sql(const QString& consulta) {
        return FServidor.Servico().Banco().Consulta(consulta).Linhas;
    }

    // The road in this process, so the service answers while the road waits for it.
    ResultadoCli Executa(const QStringList& extras) {
        QString erro;
        const auto opcoes = LeOpcoesCli(
            QStringList{QStringLiteral("travenix-cli")} + Diagnostico(2000, 1003) +
                QStringList{QStringLiteral("--faults"), QStringLiteral("--solutions"),
                            QStringLiteral("--email"), QStringLiteral("mecanico@demo.travenix"),
                            QStringLiteral("--password"), QStringLiteral("demo1234")} +
                extras,
            erro);
        EXPECT_TRUE(opcoes) << erro;
        ResultadoCli r;
        if (!opcoes)
            return r;
        // An empty read-only buffer is the typed input, so any prompt reads end of input instead
        // of waiting.
        QByteArray nada;
        QBuffer entrada(&nada);
        entrada.open(QIODevice::ReadOnly);
        QTextStream saida(&r.Saida), erros(&r.Erros), digitado(&entrada);
        r.Codigo = ExecutaDiagnosticoCli(*opcoes, saida, erros, digitado);
        return r;
    }

    QTemporaryDir FDados;
    // Members are built in declaration order, so FDados already exists when the server takes its
    // path.
    TServidorNuvem FServidor{FDados.path()};
};

TEST_F(SolucoesCli, EachFaultSaysWhetherTheCommunityKnowsSolutionsAndListsThem) {
    const ResultadoCli r = Executa({});
    ASSERT_EQ(r.Codigo, 0) << r.Erros << r.Saida;
    // Keeps only the text between the "faults read" line and the next timed line ("\n <n> ms "),
    // which is the cloud part of the output.
    const QString norvia = r.Saida.section(QStringLiteral("faults read\n"), 1)
                               .section(QRegularExpression(QStringLiteral("\n *\\d+ ms  ")), 0, 0);
    EXPECT_EQ(norvia, QStringLiteral("known solutions: ") + LinhaB16B8 + u'\n' +
                          QStringLiteral("no solutions: ") + LinhaB1ADC + u'\n' +
                          QStringLiteral("solutions for B16B8:\n"
                                         "  1. Refazer o aterramento da central (Oficina "
                                         "Demonstração Ltda, 1 likes)"))
        << r.Saida;
    EmOrdem(Fases(r.Saida), {QStringLiteral("faults read"), QStringLiteral("diagnosis ended")});
    // The service learnt the fault it did not know.
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT count(*) FROM falhas WHERE codigo = 'B1ADC'"))[0][0].toInt(), 1);
}

TEST_F(SolucoesCli, ALikeAndANewSolutionOnTheChosenFaultReachTheService) {
    // The fault is named in lowercase on purpose; it must still select B16B8.
    const ResultadoCli r =
        Executa({QStringLiteral("--fault"), QStringLiteral("b16b8"), QStringLiteral("--like"),
                 QStringLiteral("1"), QStringLiteral("--add-solution"),
                 QStringLiteral("Trocar o sensor de impacto")});
    ASSERT_EQ(r.Codigo, 0) << r.Erros << r.Saida;
    EXPECT_TRUE(r.Saida.contains(QStringLiteral(
        "liked\n  1. Refazer o aterramento da central (Oficina Demonstração Ltda, 2 likes, "
        "liked)\nsolution stored\nsolutions for B16B8:\n")))
        << r.Saida;
    EXPECT_TRUE(r.Saida.contains(
        QStringLiteral(". Trocar o sensor de impacto (Oficina Demonstração Ltda, 0 likes)\n")))
        << r.Saida;
    // The row inserted in SetUp plus this run's like makes two.
    EXPECT_EQ(Sql(QStringLiteral("SELECT count(*) FROM likes l JOIN solucoes s ON s.id = "
                                 "l.solucao_id WHERE s.descricao LIKE 'Refazer%'"))[0][0]
                  .toInt(),
              2);
    EXPECT_EQ(Sql(QStringLiteral("SELECT f.codigo FROM solucoes s JOIN falhas f ON f.id = "
                                 "s.falha_id WHERE s.descricao = 'Trocar o sensor de impacto'")),
              (std::vector<std::vector<QVariant>>{{QStringLiteral("B16B8")}}));

    // Liked again: the like is taken back.
    const ResultadoCli de = Executa({QStringLiteral("--fault"), QStringLiteral("B16B8"),
                                     QStringLiteral("--like"), QStringLiteral("1")});
    ASSERT_EQ(de.Codigo, 0) << de.Erros << de.Saida;
    EXPECT_TRUE(de.Saida.contains(QStringLiteral("unliked\n  1. Refazer")));
}

// The faults are printed whatever the cloud does; its failure ends the road with exit code 1
// and its key, after the diagnosis ended on the device.
TEST_F(SolucoesCli, CloudFailuresKeepTheFaultsAndEndWithTheirKey) {
    struct Caso {
        bool Offline;
        QStringList Extras;
        QString Falha;
    };
    const Caso casos[] = {
        {true, {}, QStringLiteral("ServidorOffline")},
        {false,
         {QStringLiteral("--fault"), QStringLiteral("P0100")},
         QStringLiteral("no fault P0100 listed")},
        {false,
         {QStringLiteral("--password"), QStringLiteral("errada")},
         QStringLiteral("no login to Norvia")},
    };
    // Each case sets the offline flag itself, so the first case's offline state does not carry
    // over to the next one.
    for (const Caso& caso : casos) {
        FServidor.SetOffline(caso.Offline);
        const ResultadoCli r = Executa(caso.Extras);
        EXPECT_EQ(r.Codigo, SaidaFalhaComando) << caso.Falha << r.Saida;
        EXPECT_TRUE(r.Erros.contains(caso.Falha)) << r.Erros;
        // The fault line is printed no matter how the cloud step fails.
        EXPECT_TRUE(r.Saida.contains(LinhaB16B8 + u'\n')) << r.Saida;
        EmOrdem(Fases(r.Saida), {QStringLiteral("faults read"), QStringLiteral("diagnosis ended")});
    }
}

} // namespace
