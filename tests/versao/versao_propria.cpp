// Prints the running program's own stamp.
#include "versao/versao_arquivo.h"

#include <cstdio>

int main() {
    std::puts(travenix::VersaoArquivo().toLatin1().constData());
    return 0;
}
