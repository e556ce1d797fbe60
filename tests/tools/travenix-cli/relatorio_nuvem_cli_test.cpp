// travenix-cli cloud-report on the local cloud service in this process: a history record's
// report stored, printed and e-mailed, its id written to the history; a stored report opened.
#include "base_cli.h"
#include "cloud/relatorio_norvia_teste.h"
#include "cloud/rest/chamadas_relatorio.h"
#include "context/program_context.h"
#include "relatorio_nuvem_cli.h"
#include "selection/ultimos_sistemas.h"
#include "support/temp_base.h"

#include <gtest/gtest.h>

namespace travenix::teste {
namespace {

// Codigo starts at -1 and Executa overwrites it with the command's return value; Saida and Erros
// gather what the command writes to its output and error streams.
struct ResultadoCli {
    int Codigo = -1;
    QString Saida;
    QString Erros;
};

// Each test gets a new fixture: a temporary base holding the message dictionary and a history with
// one diagnosis, on top of the cloud bench that BancadaNuvem sets up.
class RelatorioNuvemCli : public BancadaNuvem {
protected:
    void SetUp() override {
        BancadaNuvem::SetUp();
        // A fatal failure here stops SetUp, and gtest then skips the test body.
        ASSERT_TRUE(FBase.isValid());
        // The dictionary is copied from the source tree into the temporary base before
        // PreparaBaseCli is pointed at that base.
        GravaArquivo(FBase.filePath(QStringLiteral("dic_travenix_msgs.ini")),
                     LeBytes(QStringLiteral(TRAVENIX_SOURCE_DIR) +
                             QStringLiteral("/data/i18n/dic_travenix_msgs.ini")));
        PreparaBaseCli(FBase.path());
        TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
        auto d = DiagnosticoComFalhas({QStringLiteral("P0100|Sensor de fluxo de ar")});
        // The id must be read before d is moved into the list, because d is empty after the move;
        // the tests pass it as --diag.
        FDiagId = d->DiagID();
        historico.Add(std::move(d));
        // The history goes to the file that Historico() names, which is where RelatorioNoHistorico
        // reads it back after the command runs.
        ASSERT_TRUE(historico.SaveToFileIni(Historico()));
    }

    QString Historico() const { return Contexto().PastaDados + ArquivoUltTestados; }
    // Reloads the history from disk on every call, so it sees what the command wrote there.
    QString RelatorioNoHistorico() const {
        TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
        CarregaHistorico(historico, Historico());
        // Gives "?" when the list does not hold exactly one record, so a lost or duplicated record
        // fails both the id check and the empty-string check.
        return historico.Count() == 1 ? historico.Items(0)->RelatorioID() : QStringLiteral("?");
    }

    // Every run is cloud-report on this base with the demo credentials; the arguments then
    // override single options.
    ResultadoCli Executa(const QStringList& argumentos) {
        TOpcoesCli opcoes;
        opcoes.Comando = QStringLiteral("cloud-report");
        opcoes.Base = FBase.path();
        opcoes.Email = EmailDemo;
        opcoes.Senha = SenhaDemo;
        // Reads flag and value in pairs and drops a trailing flag with no value. Any flag other
        // than --diag, --open or --password sets EnviarPara. For example, {"--diag", id,
        // "--send-to", "x"} sets Diagnostico at i=0 and EnviarPara at i=2.
        for (qsizetype i = 0; i + 1 < argumentos.size(); i += 2) {
            const QString& v = argumentos[i + 1];
            (argumentos[i] == QStringLiteral("--diag")       ? opcoes.Diagnostico
             : argumentos[i] == QStringLiteral("--open")     ? opcoes.AbrirRelatorio
             : argumentos[i] == QStringLiteral("--password") ? opcoes.Senha
                                                             : opcoes.EnviarPara) = v;
        }
        ResultadoCli r;
        QTextStream saida(&r.Saida), erros(&r.Erros);
        r.Codigo = ExecutaRelatorioNuvemCli(opcoes, saida, erros);
        return r;
    }

    QTemporaryDir FBase;
    QString FDiagId;
};

TEST_F(RelatorioNuvemCli, GuardaImprimeEnviaEAnotaOHistorico) {
    // Counts the mails sent before this run, so DestinosDesde sees only the ones this command
    // sent.
    const qsizetype antes = Mensagens().size();
    const ResultadoCli r = Executa({QStringLiteral("--diag"), FDiagId, QStringLiteral("--send-to"),
                                    QStringLiteral("Dono@Carro.com")});
    ASSERT_EQ(r.Codigo, SaidaOk) << r.Erros.toStdString();
    const QString id = RelatorioNoHistorico();
    // The new report id starts with today's date in yyMMdd form.
    EXPECT_TRUE(id.startsWith(QDate::currentDate().toString(QStringLiteral("yyMMdd"))));
    EXPECT_TRUE(r.Saida.contains(QStringLiteral("fault: P0100 - SENSOR DE FLUXO DE AR\n")))
        << r.Saida.toStdString();
    EXPECT_TRUE(r.Saida.contains(QStringLiteral("report: ") + id + u'\n'));
    // The address was given in mixed case, and the command prints and sends it in lowercase.
    EXPECT_TRUE(r.Saida.endsWith(QStringLiteral("sent to dono@carro.com\n")));
    EXPECT_EQ(DestinosDesde(antes), QStringLiteral("dono@carro.com"));
    // Reads the stored report back through REST to check that it holds the single log with fault
    // P0100.
    const auto guardado = GetRelatorio(Rest(), id);
    ASSERT_TRUE(guardado && guardado->ListaLogs().size() == 1);
    EXPECT_EQ(guardado->ListaLogs()[0].ListaFalhas().at(0).FALHA_PC(), QStringLiteral("P0100"));

    // Opened again by its id: the same lines, no new report.
    const ResultadoCli aberto = Executa({QStringLiteral("--open"), id});
    ASSERT_EQ(aberto.Codigo, SaidaOk) << aberto.Erros.toStdString();
    // section(..., 0, 0) keeps everything before the first "sent to", so opening the report prints
    // the first run's lines without the e-mail line.
    EXPECT_EQ(aberto.Saida, r.Saida.section(QStringLiteral("sent to"), 0, 0));
}

TEST_F(RelatorioNuvemCli, FalhasSaemComCodigo1EOHistoricoFicaSemId) {
    // Makes the service fail its report calls; the failure shows up as the key
    // FalhaSalvarRelatorio.
    Servidor().Falhas().LigaErro(QStringLiteral("Relatorio"));
    ResultadoCli r = Executa({QStringLiteral("--diag"), FDiagId});
    EXPECT_EQ(r.Codigo, SaidaFalhaComando);
    EXPECT_TRUE(r.Erros.contains(QStringLiteral("FalhaSalvarRelatorio"))) << r.Erros.toStdString();
    EXPECT_FALSE(r.Saida.contains(QStringLiteral("report: ")));
    // The empty id, rather than "?", shows that the record is still in the history but has no
    // report id.
    EXPECT_EQ(RelatorioNoHistorico(), QString());
    // Clears the forced error so each following case fails only for its own reason.
    Servidor().Falhas().LimpaTodas();

    r = Executa({QStringLiteral("--open"), QStringLiteral("1")});
    EXPECT_EQ(r.Codigo, SaidaFalhaComando);
    EXPECT_TRUE(r.Erros.contains(QStringLiteral("Relatório não localizado")));

    r = Executa({QStringLiteral("--diag"), QStringLiteral("999")});
    EXPECT_EQ(r.Codigo, SaidaFalhaComando);
    EXPECT_TRUE(r.Erros.contains(QStringLiteral("no diagnosis 999")));

    r = Executa({QStringLiteral("--diag"), FDiagId, QStringLiteral("--password"),
                 QStringLiteral("errada")});
    EXPECT_EQ(r.Codigo, SaidaFalhaComando);
    EXPECT_TRUE(r.Erros.contains(QStringLiteral("no login to Norvia")));

    // The service stays offline for the rest of this test.
    Servidor().SetOffline(true);
    r = Executa({QStringLiteral("--diag"), FDiagId});
    EXPECT_EQ(r.Codigo, SaidaFalhaComando);
    EXPECT_EQ(RelatorioNoHistorico(), QString());
}

} // namespace
} // namespace travenix::teste
