// Traces one line and then crashes, so a test can look at what reached the disk.
#include "trace/debug.h"

#include <QCoreApplication>
#include <csignal>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    travenix::TContextoPrograma contexto;
    contexto.PastaLogs = QString::fromLocal8Bit(argv[1]);
    contexto.DebugAtivo = true;
    travenix::TDebugPrograma debug(contexto);
    debug.Text(QString::fromLocal8Bit(argv[2]));
    std::raise(SIGKILL); // no handler, no unwinding, no flush at exit
}
