// tarvik-sim: the Tarvik device on a pseudo-terminal (and on a local socket for the simulated
// Bluetooth radio, and a control socket that switches faults and the cable while it runs).
// Prints the path to open, then serves until SIGINT or SIGTERM.

#include "bomba_simulador.h"
#include "comandos_controle.h"
#include "common/falha.h"
#include "encerramento_sinal.h"
#include "linha_comando.h"
#include "servidor_controle.h"
#include "servidor_pty.h"
#include "servidor_socket.h"
#include "tarvik_simulator.h"
#include "trace/time_stamp.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <memory>

using namespace travenix;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Stopping by signal still removes the link: the loop ends and the servers clean up.
    if (!EncerraComSinais(app))
        return 2;
    try {
        const TOpcoesLinhaComando opcoes = LeLinhaComando(app.arguments().mid(1));
        if (opcoes.Ajuda) {
            EscreveLinha(stdout, opcoes.TextoAjuda);
            return 0;
        }
        TarvikSimulator simulador(opcoes.Simulador);

        QFile arquivoLog(opcoes.Log);
        QTextStream log(&arquivoLog);
        QTimer descarregaLog;
        if (!opcoes.Log.isEmpty()) {
            if (!arquivoLog.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
                throw Falha(QStringLiteral("Não foi possível abrir o log: ") + opcoes.Log);
            simulador.SetEvent_Log([&log](const QString& linha) {
                log << CarimboLinha() << QStringLiteral(": ") << linha << '\n';
            });
            QObject::connect(&descarregaLog, &QTimer::timeout, [&log] { log.flush(); });
            descarregaLog.start(200);
        }

        TBombaSimulador bomba(simulador);
        TServidorPty pty(bomba, opcoes.Link);
        const QString caminho = pty.Abre();
        std::unique_ptr<TServidorSocket> socket;
        if (!opcoes.SocketBT.isEmpty()) {
            socket = std::make_unique<TServidorSocket>(bomba);
            socket->Escuta(opcoes.SocketBT);
        }
        // The cable, pulled and put back on a timer or on command.
        const auto puxaCabo = [&] {
            pty.Fecha();
            EscreveLinha(stderr, QStringLiteral("tarvik-sim: cabo puxado"));
        };
        const auto religa = [&] {
            EscreveLinha(stdout, pty.Abre());
        };
        TComandosControle comandos(simulador, {[&] { return pty.Ativo(); }, puxaCabo, religa});
        std::unique_ptr<TServidorControle> controle;
        if (!opcoes.Controle.isEmpty()) {
            controle = std::make_unique<TServidorControle>(
                [&comandos](const QString& linha) { return comandos.Executa(linha); });
            controle->Escuta(opcoes.Controle);
        }
        // The printed path tells whoever started us that every link is ready.
        EscreveLinha(stdout, caminho);
        if (opcoes.PuxaCaboAposMs >= 0)
            QTimer::singleShot(opcoes.PuxaCaboAposMs, &app, [&] {
                puxaCabo();
                if (opcoes.ReligaAposMs >= 0)
                    QTimer::singleShot(opcoes.ReligaAposMs, &app, [&] {
                        try {
                            religa();
                        } catch (const Falha& erro) {
                            EscreveLinha(stderr, QStringLiteral("tarvik-sim: ") + erro.Texto());
                            app.exit(1);
                        }
                    });
            });

        const int resultado = app.exec();
        log.flush();
        return resultado;
    } catch (const Falha& erro) {
        EscreveLinha(stderr, QStringLiteral("tarvik-sim: ") + erro.Texto());
        return 2;
    }
}
