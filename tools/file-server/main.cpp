// travenix-file-server: the maker's file server on 127.0.0.1. Prints its address on the first
// line, then serves the folder until SIGINT or SIGTERM.

#include "comandos_servidor_arquivos.h"
#include "common/falha.h"
#include "encerramento_sinal.h"
#include "opcoes_servidor_arquivos.h"
#include "servidor_arquivos.h"
#include "servidor_controle.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>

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
        for (const QString& comando : opcoes.Comandos) {
            const QString resposta = comandos.Executa(comando);
            if (resposta != QLatin1String("ok"))
                throw Falha(QStringLiteral("--") + comando + QStringLiteral(": ") + resposta);
        }
        std::unique_ptr<TServidorControle> controle;
        if (!opcoes.Controle.isEmpty()) {
            controle = std::make_unique<TServidorControle>(
                [&comandos](const QString& linha) { return comandos.Executa(linha); });
            controle->Escuta(opcoes.Controle);
        }
        servidor.Escuta(opcoes.Porta);
        // The printed address tells whoever started us that the server is ready.
        EscreveLinha(stdout, servidor.Endereco());
        return app.exec();
    } catch (const Falha& erro) {
        EscreveLinha(stderr, QStringLiteral("travenix-file-server: ") + erro.Texto());
        return 2;
    }
}
