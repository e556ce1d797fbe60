// travenix-cli: the Tarvik device's commands from a shell, for workshop integrators,
// scripting and our own checks.
#include "atualizacao_cli.h"
#include "busca_cli.h"
#include "comandos_cli.h"
#include "device/transport/tarvik_conexao.h"
#include "diagnostico_cli.h"
#include "opcoes_cli.h"
#include "relatorio_nuvem_cli.h"
#include "versao/versao_arquivo.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <memory>

// Parses the command line, then hands each named command to its own runner; every other command
// that passes parsing (info, crc, upload, load, faults, params, reset, set-clock) falls through to
// ExecutaCli at the end.
int main(int argc, char** argv) {
    // Only the report needs fonts, and so a (screenless) graphical application.
    const bool relatorio = std::any_of(argv, argv + argc, [](const char* argumento) {
        return std::strcmp(argumento, "--report") == 0;
    });
    // The offscreen platform lets the graphical application start where there is no display.
    if (relatorio)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only one application object is created; the unique_ptr keeps it alive until main returns, so
    // it outlives every runner below.
    const std::unique_ptr<QCoreApplication> aplicacao =
        relatorio ? std::make_unique<QGuiApplication>(argc, argv)
                  : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *aplicacao;
    QCoreApplication::setApplicationVersion(travenix::VersaoArquivo());
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    QString erro;
    const auto opcoes = travenix::LeOpcoesCli(app.arguments(), erro);
    // LeOpcoesCli also returns no options for --help or -h, with `erro` left empty; that case
    // prints the usage alone and exits with SaidaOk, while a real error prints its message first
    // and exits with SaidaUso.
    if (!opcoes) {
        if (!erro.isEmpty())
            erros << "travenix-cli: " << erro << "\n\n";
        erros << travenix::UsoCli();
        return erro.isEmpty() ? travenix::SaidaOk : travenix::SaidaUso;
    }
    if (opcoes->Comando == QStringLiteral("update"))
        return travenix::ExecutaAtualizacaoCli(*opcoes, saida, erros);
    // Only diagnose reads standard input, for the questions the command line left unanswered.
    if (opcoes->Comando == QStringLiteral("diagnose")) {
        QTextStream entrada(stdin);
        return travenix::ExecutaDiagnosticoCli(*opcoes, saida, erros, entrada);
    }
    if (opcoes->Comando == QStringLiteral("cloud-report"))
        return travenix::ExecutaRelatorioNuvemCli(*opcoes, saida, erros);
    if (opcoes->Comando == QStringLiteral("autosearch"))
        return travenix::ExecutaBuscaCli(*opcoes, saida, erros);
    // A fresh connection comes from the factory, and ExecutaCli takes ownership of it.
    return travenix::ExecutaCli(*opcoes, travenix::FabricaConexaoTarvik()(), saida, erros);
}
