/*
 * Runs the cloud-report command: it logs in to Norvia with --email and --password, then either
 * builds the report of a diagnosis record from the recently tested systems history or opens a
 * stored report by id, prints it, and e-mails it when --send-to is given. A terminal view stands
 * in for the report screen: it answers every question yes, gives --send-to whenever an address is
 * asked for, and keeps failure and confirmation flags. The runner reads those flags after each
 * logic call. The exit code is SaidaOk only when every step succeeded and the view saw no failure.
 */
#include "relatorio_nuvem_cli.h"

#include "base_cli.h"
#include "cloud/login/sessao_norvia.h"
#include "cloud/relatorio/logica_relatorio.h"
#include "common/falha.h"
#include "context/program_context.h"
#include "selection/ultimos_sistemas.h"

namespace travenix {

namespace {

// The report screen on the terminal: the report as lines, every message a failure unless it
// is the e-mail's success, every question answered yes, the address asked is --send-to.
class TVistaRelatorioCli : public TVistaRelatorio {
public:
    TVistaRelatorioCli(QTextStream& saida, QTextStream& erros, const QString& enviarPara)
        : FSaida(saida), FErros(erros), FEnviarPara(enviarPara) {}

    void Status(const QString&) override {}
    void EscondeStatus() override {}
    // Any message key other than the e-mail success counts as a failure and sets Falhou. A failure
    // reported only through the view still ends in SaidaFalhaComando.
    void Mensagem(const QString&, const QString& chave, const QString& detalhe) override {
        if (chave == QStringLiteral("RelatorioEnviadoPorEmail")) {
            FSaida << "sent to " << FEnviarPara.toLower() << '\n';
            return;
        }
        Falhou = true;
        EscreveFalhaCli(FErros, chave);
        if (!detalhe.isEmpty())
            FErros << "travenix-cli: the service answered: " << detalhe << '\n';
    }
    void Pergunta(const QString&, const QString&, const QString&, std::function<void()> aoSim,
                  std::function<void()>) override {
        aoSim();
    }
    void MostraRelatorio(const TTelaRelatorio& tela) override {
        FSaida << tela.Titulo << '\n' << "company: " << tela.NomeEmpresa << '\n';
        if (tela.ClienteVisivel)
            FSaida << "customer: " << tela.NomeCliente << '\n';
        for (const TLinhaRelatorio& linha : tela.Linhas) {
            FSaida << "fault: " << linha.Falha << '\n';
            if (!linha.Solucao.isEmpty())
                FSaida << "  solution: " << linha.Solucao << '\n';
        }
    }
    void PedeEmail(const QString&, const QString&, std::function<void(const QString&)> aoOk,
                   std::function<void()>) override {
        aoOk(FEnviarPara);
    }
    // Only records that a confirmation was requested. The runner calls ConfirmaEmail afterwards,
    // and only if this was called during EnviarEmail.
    void IniciaConfirmacaoEmail() override { ConfirmacaoPendente = true; }
    void Fecha() override {}

    bool Falhou = false;
    bool ConfirmacaoPendente = false;

private:
    QTextStream& FSaida;
    QTextStream& FErros;
    QString FEnviarPara;
};

// Builds and stores the record's report; the history keeps the id once stored.
bool RelatorioDoHistorico(TLogicaRelatorio& logica, const QString& diagId, QString& falha) {
    const QString arquivo = Contexto().PastaDados + ArquivoUltTestados;
    TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
    CarregaHistorico(historico, arquivo);
    TClassDiagnostico* registro = RegistroHistorico(historico, diagId);
    if (!registro) {
        falha = QStringLiteral("no diagnosis ") + diagId + QStringLiteral(" in ") + arquivo;
        return false;
    }
    // Keeps the id from before building, so the history file is rewritten only when building
    // changed it. An unchanged id skips the write.
    const QString antes = registro->RelatorioID();
    // On a false return `falha` stays empty, because the reason reaches the user through the
    // view's Mensagem.
    if (!logica.RelatorioDoDiagnostico(*registro, static_cast<int>(registro->SP()),
                                       registro->Firmware()))
        return false;
    if (registro->RelatorioID() != antes && !historico.SaveToFileIni(arquivo)) {
        falha = QStringLiteral("the history could not be written: ") + arquivo;
        return false;
    }
    return true;
}

} // namespace

int ExecutaRelatorioNuvemCli(const TOpcoesCli& opcoes, QTextStream& saida, QTextStream& erros) {
    QString falha;
    bool ok = false;
    // A Falha thrown during base preparation, login or report logic ends here. Its text is printed
    // and the exit code is the failure code.
    try {
        PreparaBaseCli(opcoes.Base);
        TClass_RestLib rest;
        TVistaRelatorioCli vista(saida, erros, opcoes.EnviarPara);
        TEstadoLoginNorvia login;
        if (!TSessaoNorvia(rest, vista, login).LoginNorvia(opcoes.Email, opcoes.Senha)) {
            falha = QStringLiteral("no login to Norvia as ") + opcoes.Email;
        } else {
            TLogicaRelatorio logica(rest, vista, login);
            // With an empty --open the history path uses --diag. Otherwise the stored report is
            // opened by its id.
            ok = opcoes.AbrirRelatorio.isEmpty()
                     ? RelatorioDoHistorico(logica, opcoes.Diagnostico, falha)
                     : logica.AbreRelatorioSalvo(opcoes.AbrirRelatorio);
            // A call can return true while the view still reported a failure, so both must hold.
            ok = ok && !vista.Falhou;
            if (ok)
                saida << "report: " << logica.Atual()->ID() << '\n';
            if (ok && !opcoes.EnviarPara.isEmpty()) {
                logica.EnviarEmail();
                if (vista.ConfirmacaoPendente)
                    logica.ConfirmaEmail();
                // `ok` was already true here, so the e-mail result depends only on whether the
                // view saw a failure.
                ok = !vista.Falhou;
            }
        }
    } catch (const Falha& erro) {
        falha = erro.Texto();
    }
    if (!falha.isEmpty())
        EscreveFalhaCli(erros, falha);
    saida.flush();
    erros.flush();
    return ok ? SaidaOk : SaidaFalhaComando;
}

} // namespace travenix
