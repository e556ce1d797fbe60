// travenix-file-server: the maker's file server on 127.0.0.1. Prints its address on the first
// line, then serves the folder until SIGINT or SIGTERM.

#include "comandos_servidor_arquivos.h"
#include "common/falha.h"
#include "opcoes_servidor_arquivos.h"
#include "servidor_arquivos.h"
#include "servidor_controle.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace travenix;

namespace {

int FPipeSinal[2] = {-1, -1};

void AoSinal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto escrito = ::write(FPipeSinal[1], &byte, 1);
}

void Escreve(FILE* saida, const QString& texto) {
    std::fputs((texto + QLatin1Char('\n')).toLocal8Bit().constData(), saida);
    std::fflush(saida);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (::pipe(FPipeSinal) != 0)
        return 2;
    QSocketNotifier sinais(FPipeSinal[0], QSocketNotifier::Read);
    QObject::connect(&sinais, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, AoSinal);
    std::signal(SIGTERM, AoSinal);
    try {
        const TOpcoesServidorArquivos opcoes = LeOpcoesServidorArquivos(app.arguments().mid(1));
        if (opcoes.Ajuda) {
            Escreve(stdout, opcoes.TextoAjuda);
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
        Escreve(stdout, servidor.Endereco());
        return app.exec();
    } catch (const Falha& erro) {
        Escreve(stderr, QStringLiteral("travenix-file-server: ") + erro.Texto());
        return 2;
    }
}
