// Saves a large history under a file-size limit smaller than its text, so the process is
// killed by SIGXFSZ while the file is being written.
#include "historico_teste.h"

#include <QCoreApplication>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    travenix::TListaDiagnosticos lista(travenix::TTipoListaDiagnostico::ldUltimosSistemas);
    for (int n = 1; n <= 20; ++n) {
        auto diag = travenix::teste::DiagnosticoCompleto(n);
        diag->SetStatus(QString(2000, QLatin1Char('x')));
        lista.Add(std::move(diag));
    }
    const rlimit limite{16384, 16384};
    if (setrlimit(RLIMIT_FSIZE, &limite) != 0)
        return 3;
    lista.SaveToFileIni(QString::fromLocal8Bit(argv[1]));
    std::fputs("the save finished: the limit did not stop it\n", stderr);
    return 0;
}
