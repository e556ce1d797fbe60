// travenix-file-server: the maker's file server on 127.0.0.1. Prints its address on the first
// line, then serves the folder until SIGINT or SIGTERM.

#include "comandos_iniciais.h"
#include "comandos_servidor_arquivos.h"
#include "common/falha.h"
#include "encerramento_sinal.h"
#include "opcoes_servidor_arquivos.h"
#include "servidor_arquivos.h"

#include <QCoreApplication>
#include <cstdio>

using namespace travenix;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!EncerraComSinais(app))
        return 2;
    try {
        const TOpcoesServidorArquivos opcoes = LeOpcoesServidorArquivos(app.arguments().mid(1));
        if (opcoes.Ajuda) {
            EscreveLinha(stdout, opcoes.TextoAjuda);
            return 0;
        }
        TServidorArquivos servidor(opcoes.Raiz);
        TComandosServidorArquivos comandos(servidor.Falhas());
        const TExecutaComando executa = [&comandos](const QString& linha) {
            return comandos.Executa(linha);
        };
        ExecutaComandosIniciais(opcoes.Comandos, executa);
        const auto controle = AbreControle(opcoes.Controle, executa);
        servidor.Escuta(opcoes.Porta);
        // The printed address tells whoever started us that the server is ready.
        EscreveLinha(stdout, servidor.Endereco());
        return app.exec();
    } catch (const Falha& erro) {
        EscreveLinha(stderr, QStringLiteral("travenix-file-server: ") + erro.Texto());
        return 2;
    }
}
