// travenix-demo-data: writes the demo catalogue, installed (--out) or as the maker's file server
// offers it (--publish).
#include "common/falha.h"
#include "gerador_demo.h"
#include "programa_publicado.h"
#include "versao_demo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

using namespace travenix;

namespace {

// Printed to stderr, with exit code 2, whenever the options fail the checks in main.
const char Uso[] = "uso: travenix-demo-data (--out DIR | --publish DIR) [--versao 1|2] "
                   "[--scale N] [--textos DIR]\n"
                   "       [--programa-novo DIR --versao-programa X.Y.Z.W] (com --publish)\n";

// Prints the counts of the generated or published catalogue and the elapsed seconds, for example
// 2500 ms as "2.5 s".
void MostraResumo(const TResumoDemo& r, qint64 milissegundos) {
    std::printf("montadoras %d, modelos %d, sistemas %d, associações %d, falhas %lld\n"
                "arquivos SQL %d (%lld bytes), banco %lld bytes, pacotes %d (%lld bytes), "
                "imagens %d\n"
                "tempo %.1f s\n",
                r.Montadoras, r.Modelos, r.Sistemas, r.Associacoes,
                static_cast<long long>(r.Falhas), r.ArquivosSql, static_cast<long long>(r.BytesSql),
                static_cast<long long>(r.BytesBanco), r.Pacotes,
                static_cast<long long>(r.BytesPacotes), r.Imagens,
                static_cast<double>(milissegundos) / 1000.0);
}

} // namespace

// Returns 0 on success, 2 for invalid options and 1 when generation or publication throws Falha,
// after printing its text.
int main(int argc, char* argv[]) {
    // The pictures' captions need fonts, which need a GUI application; no screen is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this line, because the application reads it when it
    // is constructed.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Gera o catálogo de demonstração: instalado em DIR/files (banco, "
        "conf.json, arquivos SQL, pacotes de script, imagens) ou publicado como "
        "o servidor de arquivos o oferece em DIR/travenix/files e DIR/travenix/exe."));
    parser.addHelpOption();
    const QCommandLineOption saida(QStringLiteral("out"),
                                   QStringLiteral("Pasta de saída (catálogo instalado)."),
                                   QStringLiteral("DIR"));
    const QCommandLineOption publicacao(QStringLiteral("publish"),
                                        QStringLiteral("Pasta raiz do servidor de arquivos."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption versao(QStringLiteral("versao"),
                                    QStringLiteral("Versão do catálogo (1 ou 2)."),
                                    QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption escala(
        QStringLiteral("scale"),
        QStringLiteral("Multiplica montadoras, modelos e grupos de falhas."), QStringLiteral("N"),
        QStringLiteral("1"));
    // Defaults to the texts folder the build names in TRAVENIX_DEMO_TEXTOS.
    const QCommandLineOption textos(QStringLiteral("textos"),
                                    QStringLiteral("Pasta dos textos escritos à mão."),
                                    QStringLiteral("DIR"), QStringLiteral(TRAVENIX_DEMO_TEXTOS));
    const QCommandLineOption programaNovo(
        QStringLiteral("programa-novo"),
        QStringLiteral("Instalação (pasta com bin/) publicada como versão nova do programa."),
        QStringLiteral("DIR"));
    const QCommandLineOption versaoPrograma(QStringLiteral("versao-programa"),
                                            QStringLiteral("Versão do programa publicado."),
                                            QStringLiteral("X.Y.Z.W"));
    parser.addOptions({saida, publicacao, versao, escala, textos, programaNovo, versaoPrograma});
    // QCommandLineParser::process handles --help and unknown options itself and exits the program,
    // so the checks below see only known options.
    parser.process(app);

    bool escalaOk = false, versaoOk = false;
    const int n = parser.value(escala).toInt(&escalaOk);
    const int v = parser.value(versao).toInt(&versaoOk);
    if (parser.isSet(saida) == parser.isSet(publicacao) || !escalaOk || n < 1 || !versaoOk ||
        v < 1 || v > TVersaoDemo::UltimaVersao ||
        parser.isSet(programaNovo) != parser.isSet(versaoPrograma) ||
        (parser.isSet(programaNovo) && !parser.isSet(publicacao))) {
        std::fputs(Uso, stderr);
        return 2;
    }
    try {
        QElapsedTimer relogio;
        relogio.start();
        const TResumoDemo r =
            parser.isSet(saida) ? GeraDemo(parser.value(saida), parser.value(textos), n, v)
                                : PublicaDemo(parser.value(publicacao), parser.value(textos), n, v);
        // The new program is published only after the catalogue, into the exe folder under the
        // same root, so the timer covers both.
        if (parser.isSet(programaNovo))
            PublicaProgramaNovo(QDir(parser.value(publicacao)).absolutePath() +
                                    QStringLiteral("/travenix/exe/"),
                                parser.value(programaNovo), parser.value(versaoPrograma));
        MostraResumo(r, relogio.elapsed());
        return 0;
    } catch (const Falha& erro) {
        // Falha texts are QString, so they are converted to UTF-8 before printing.
        std::fprintf(stderr, "%s\n", erro.Texto().toUtf8().constData());
        return 1;
    }
}
