// travenix-cloud-service: the Norvia service, the portal and the usage history on 127.0.0.1.
// Prints its address on the first line, then serves until SIGINT or SIGTERM.

#include "comandos_iniciais.h"
#include "comandos_servico_nuvem.h"
#include "common/falha.h"
#include "encerramento_sinal.h"
#include "opcoes_servico_nuvem.h"
#include "semente_nuvem.h"
#include "servidor_nuvem.h"

#include <QCoreApplication>
#include <cstdio>

using namespace travenix;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!EncerraComSinais(app))
        return 2;
    try {
        const TOpcoesServicoNuvem opcoes = LeOpcoesServicoNuvem(app.arguments().mid(1));
        if (opcoes.Ajuda) {
            EscreveLinha(stdout, opcoes.TextoAjuda);
            return 0;
        }
        TServidorNuvem servidor(opcoes.Dados);
        // The demo's Norvia screen has reports to list and search.
        SemeiaRelatoriosDemo(servidor.Servico().Banco());
        // Listening first: "offline" at start keeps the port it will come back to.
        servidor.Escuta(opcoes.Porta);
        TComandosServicoNuvem comandos(servidor);
        const TExecutaComando executa = [&comandos](const QString& linha) {
            return comandos.Executa(linha);
        };
        ExecutaComandosIniciais(opcoes.Comandos, executa);
        const auto controle = AbreControle(opcoes.Controle, executa);
        // The printed address tells whoever started us that the service is ready.
        EscreveLinha(stdout, servidor.Endereco());
        return app.exec();
    } catch (const Falha& erro) {
        EscreveLinha(stderr, QStringLiteral("travenix-cloud-service: ") + erro.Texto());
        return 2;
    }
}
