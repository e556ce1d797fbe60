#include "encerramento_sinal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <unistd.h>

namespace travenix {

namespace {

// A signal handler may only write: the byte wakes the event loop through the pipe.
int FPipeSinal[2] = {-1, -1};

void AoSinal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto escrito = ::write(FPipeSinal[1], &byte, 1);
}

} // namespace

bool EncerraComSinais(QCoreApplication& app) {
    if (::pipe(FPipeSinal) != 0)
        return false;
    auto* sinais = new QSocketNotifier(FPipeSinal[0], QSocketNotifier::Read, &app);
    QObject::connect(sinais, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, AoSinal);
    std::signal(SIGTERM, AoSinal);
    return true;
}

void EscreveLinha(FILE* saida, const QString& texto) {
    std::fputs((texto + QLatin1Char('\n')).toLocal8Bit().constData(), saida);
    std::fflush(saida);
}

} // namespace travenix
