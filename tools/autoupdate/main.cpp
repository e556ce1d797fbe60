// travenix-autoupdate: replaces the program by the version described in "info_autoupdate.json"
// (the argument, or the file next to this program, where the program leaves it).
#include "autoupdate/atualizador.h"
#include "common/falha.h"
#include "janela_atualizador.h"
#include "update/http_lib.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <cstdio>

using namespace travenix;

namespace {

// After a good update the window closes by itself; a failure stays for the user to read.
constexpr int FechaAposSucessoMs = 3000;

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList argumentos = QApplication::arguments();
    const QString arquivoInfo = argumentos.size() > 1 ? argumentos.at(1)
                                                      : QApplication::applicationDirPath() +
                                                            QStringLiteral("/info_autoupdate.json");
    TClassExeAutoUpdate info;
    try {
        info = TClassExeAutoUpdate::LeArquivo(arquivoInfo);
    } catch (const Falha& falha) {
        std::fprintf(stderr, "%s\n", falha.Texto().toUtf8().constData());
        return 1;
    }
    TJanelaAtualizador janela(info.FNomeApp);
    janela.show();
    TClassHttpLib http;
    TRelogioReal relogio;
    TAtualizador atualizador(http, janela, relogio);
    // Tests cut the updater between the two moves of the swap; this gives them the time.
    const int pausa = qEnvironmentVariableIntValue("TRAVENIX_AUTOUPDATE_PAUSA_TROCA_MS");
    if (pausa > 0)
        atualizador.SetEntreMovimentos(
            [pausa] { QThread::msleep(static_cast<unsigned long>(pausa)); });
    QTimer::singleShot(0, &janela, [&] {
        if (atualizador.Executa(info))
            QTimer::singleShot(FechaAposSucessoMs, &app, &QApplication::quit);
        std::printf("%s\n", janela.Texto().toUtf8().constData());
        std::fflush(stdout);
    });
    return app.exec();
}
