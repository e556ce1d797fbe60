// travenix-demo-data: writes the demo catalogue, its SQL files and the script packages.
#include "common/falha.h"
#include "gerador_demo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace travenix;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Gera o catálogo de demonstração em DIR/files (banco, conf.json, "
                       "arquivos SQL, pacotes de script)."));
    parser.addHelpOption();
    const QCommandLineOption saida(QStringLiteral("out"), QStringLiteral("Pasta de saída."),
                                   QStringLiteral("DIR"));
    const QCommandLineOption escala(
        QStringLiteral("scale"),
        QStringLiteral("Multiplica montadoras, modelos e grupos de falhas."), QStringLiteral("N"),
        QStringLiteral("1"));
    const QCommandLineOption textos(QStringLiteral("textos"),
                                    QStringLiteral("Pasta dos textos escritos à mão."),
                                    QStringLiteral("DIR"), QStringLiteral(TRAVENIX_DEMO_TEXTOS));
    parser.addOptions({saida, escala, textos});
    parser.process(app);

    bool ok = false;
    const int n = parser.value(escala).toInt(&ok);
    if (!parser.isSet(saida) || !ok || n < 1) {
        std::fprintf(stderr, "uso: travenix-demo-data --out DIR [--scale N] [--textos DIR]\n");
        return 2;
    }
    try {
        QElapsedTimer relogio;
        relogio.start();
        const TResumoDemo r = GeraDemo(parser.value(saida), parser.value(textos), n);
        std::printf("montadoras %d, modelos %d, sistemas %d, associações %d, falhas %lld\n"
                    "arquivos SQL %d (%lld bytes), banco %lld bytes, pacotes %d (%lld bytes)\n"
                    "tempo %.1f s\n",
                    r.Montadoras, r.Modelos, r.Sistemas, r.Associacoes,
                    static_cast<long long>(r.Falhas), r.ArquivosSql,
                    static_cast<long long>(r.BytesSql), static_cast<long long>(r.BytesBanco),
                    r.Pacotes, static_cast<long long>(r.BytesPacotes),
                    static_cast<double>(relogio.elapsed()) / 1000.0);
        return 0;
    } catch (const Falha& erro) {
        std::fprintf(stderr, "%s\n", erro.Texto().toUtf8().constData());
        return 1;
    }
}
