// travenix-cli: the Tarvik device's commands from a shell, for workshop integrators,
// scripting and our own checks.
#include "atualizacao_cli.h"
#include "comandos_cli.h"
#include "device/transport/tarvik_conexao.h"
#include "diagnostico_cli.h"
#include "opcoes_cli.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    QString erro;
    const auto opcoes = travenix::LeOpcoesCli(app.arguments(), erro);
    if (!opcoes) {
        if (!erro.isEmpty())
            erros << "travenix-cli: " << erro << "\n\n";
        erros << travenix::UsoCli();
        return erro.isEmpty() ? travenix::SaidaOk : travenix::SaidaUso;
    }
    if (opcoes->Comando == QStringLiteral("update"))
        return travenix::ExecutaAtualizacaoCli(*opcoes, saida, erros);
    if (opcoes->Comando == QStringLiteral("diagnose")) {
        QTextStream entrada(stdin);
        return travenix::ExecutaDiagnosticoCli(*opcoes, saida, erros, entrada);
    }
    return travenix::ExecutaCli(*opcoes, travenix::FabricaConexaoTarvik()(), saida, erros);
}
