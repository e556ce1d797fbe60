/*
 * Runs the program's update from the command line. It prepares the base folder, fetches the
 * start-up manifests, then asks TLogicaAtualizacao whether an update is pending. TPainelLinhas
 * turns the panel's title and percent callbacks into lines that print only on change, and
 * TVistaLinhas turns any message into an error line plus a failure flag. After an update run, the
 * manifests are fetched and the check repeated, so the exit status reflects what is still pending.
 * A Falha thrown inside Executa skips saving the settings and closing the data module, and the run
 * returns the failure status.
 */
#include "atualizacao_cli.h"

#include "base_cli.h"
#include "common/falha.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "i18n/dicionario.h"
#include "settings/conf_locais.h"
#include "update/atualizacao.h"
#include "update/downloads_essenciais.h"
#include "update/http_lib.h"
#include "update/logica_atualizacao.h"

namespace travenix {

namespace {

// The update panel as lines: each title when it changes, each percent when it changes (the
// file's indented under the overall one).
class TPainelLinhas : public TPainelAtualizacao {
public:
    explicit TPainelLinhas(QTextStream& saida) : FSaida(saida) {}

    void Coloca() override {}
    void Remove() override {}
    // Back to -1 and empty, so the first title or percent after a reset prints even if it equals
    // the one shown before.
    void LimpaDados() override {
        FTituloAtualizacao.clear();
        FTituloArquivo.clear();
        FPorcAtualizacao = FPorcArquivo = -1;
    }
    void TituloAtualizacao(const QString& texto) override {
        Linha(FTituloAtualizacao, texto, QString());
    }
    void TituloArquivo(const QString& texto) override {
        Linha(FTituloArquivo, texto, QStringLiteral("  "));
    }
    void PorcentagemAtualizacao(int valor) override {
        Porcentagem(FPorcAtualizacao, valor, QString());
    }
    void PorcentagemArquivo(int valor) override {
        Porcentagem(FPorcArquivo, valor, QStringLiteral("  "));
    }

private:
    // Only a change prints; an empty title is remembered but writes nothing, so a later return to
    // the previous title prints again.
    void Linha(QString& atual, const QString& texto, const QString& recuo) {
        if (texto == atual)
            return;
        atual = texto;
        if (!texto.isEmpty())
            Escreve(recuo + texto);
    }
    void Porcentagem(int& atual, int valor, const QString& recuo) {
        if (valor == atual)
            return;
        atual = valor;
        // e.g. 40 on the file percent prints "  40%".
        Escreve(recuo + QString::number(valor) + u'%');
    }
    void Escreve(const QString& linha) {
        FSaida << linha << '\n';
        // Flushed on each line, so progress shows while the run goes on.
        FSaida.flush();
    }

    QTextStream& FSaida;
    QString FTituloAtualizacao;
    QString FTituloArquivo;
    int FPorcAtualizacao = -1;
    int FPorcArquivo = -1;
};

// The messages of the update run go to the error stream; any of them means a failure.
class TVistaLinhas : public TVistaVerificacao {
public:
    explicit TVistaLinhas(QTextStream& erros) : FErros(erros) {}

    void Status(const QString&) override {}
    void EscondeStatus() override {}
    // Title and text go through Traduz; carriage returns in the detail become spaces before
    // trimming.
    void Mensagem(const QString& titulo, const QString& texto, const QString& detalhe) override {
        FErros << "travenix-cli: " << Traduz(titulo) << ": " << Traduz(texto);
        if (!detalhe.isEmpty())
            FErros << " (" << QString(detalhe).replace(u'\r', u' ').trimmed() << ')';
        FErros << '\n';
        // Any message marks the run failed, even if the update logic carries on.
        FFalhou = true;
    }
    // The command line never runs the check that asks.
    void Confirma(const QString&, const QString&, std::function<void()>,
                  std::function<void()> aoNao) override {
        // Only the "no" branch runs, and only if it was given.
        if (aoNao)
            aoNao();
    }
    bool Falhou() const { return FFalhou; }

private:
    QTextStream& FErros;
    bool FFalhou = false;
};

int Executa(const TOpcoesCli& opcoes, QTextStream& saida, QTextStream& erros) {
    PreparaBaseCli(opcoes.Base);
    const TContextoPrograma& ctx = Contexto();

    // An earlier run that broke off may have left only the new package lists.
    MoveListasInstaladasFaltantes(ctx.PastaZips);
    TClassHttpLib& http = HttpLibPrograma();
    // Reused after the update run; a missing essential file throws Falha, which ends the run with
    // the failure status.
    const auto baixaManifestos = [&] {
        const TDownloadsEssenciais baixados = BaixaArquivosEssenciais(
            http, [&saida](const QString& texto) { saida << texto << '\n'; });
        if (baixados.Faltando)
            throw Falha(*baixados.Faltando);
        if (!baixados.Antigos.isEmpty())
            saida << TextoArquivosAntigos(baixados.Antigos) << '\n';
    };
    baixaManifestos();

    TDmTravenix& dm = AbreCatalogoCli();

    TPainelLinhas painel(saida);
    TLogicaAtualizacao logica(painel, dm);
    // The check as the program runs it: a fresh manager on the manifests just fetched.
    const auto verifica = [&] {
        logica.IniciaTela(&http);
        return logica.Atualizacao()->TemAtualizacao();
    };
    // This first check decides which of the three branches runs below.
    const bool temAtualizacao = verifica();
    int codigo = SaidaOk;
    if (opcoes.SoVerifica) {
        saida << (temAtualizacao ? "update available" : "up to date") << '\n';
        // Only the --check mode gives a separate exit status for an update that is still
        // available.
        codigo = temAtualizacao ? SaidaTemAtualizacao : SaidaOk;
    } else if (!temAtualizacao) {
        saida << "up to date\n";
    } else {
        TVistaLinhas vista(erros);
        logica.Atualiza(vista);
        // Whatever the next check would still find was not applied.
        baixaManifestos();
        // The run counts as incomplete if any message was shown or the repeated check still finds
        // an update.
        if (vista.Falhou() || verifica()) {
            erros << "travenix-cli: the update is incomplete; the next run fetches the rest\n";
            codigo = SaidaFalhaComando;
        } else {
            saida << "updated\n";
        }
    }
    SalvaConfLocais(ctx.PastaBase);
    dm.EncerraDataModule();
    return codigo;
}

} // namespace

int ExecutaAtualizacaoCli(const TOpcoesCli& opcoes, QTextStream& saida, QTextStream& erros) {
    // Stays the failure status if Executa throws.
    int codigo = SaidaFalhaComando;
    try {
        codigo = Executa(opcoes, saida, erros);
    } catch (const Falha& falha) {
        erros << "travenix-cli: " << falha.Texto() << '\n';
    }
    saida.flush();
    erros.flush();
    return codigo;
}

} // namespace travenix
