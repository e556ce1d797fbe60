// A stand-in for the program in the updater's tests, stamped like every program: "--version"
// prints its version; otherwise it appends its version to the file PROGRAMA_CARIMBADO_REGISTRO
// names and stays up for "--espera MS" (3000 by default), as a program that started well.
#include "versao/versao_arquivo.h"

#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char* argv[]) {
    const QByteArray versao = travenix::VersaoArquivo().toLatin1();
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", versao.constData());
        return 0;
    }
    int esperaMs = 3000;
    if (argc > 2 && std::strcmp(argv[1], "--espera") == 0)
        esperaMs = std::atoi(argv[2]);
    QFile registro(QString::fromLocal8Bit(qgetenv("PROGRAMA_CARIMBADO_REGISTRO")));
    if (registro.open(QIODevice::Append))
        registro.write(versao + '\n');
    registro.close();
    std::this_thread::sleep_for(std::chrono::milliseconds(esperaMs));
    return 0;
}
