#include "app/frm_inicial.h"
#include "app/startup/etapa_online_programa.h"
#include "database/banco_programa.h"
#include "i18n/dicionario.h"
#include "trace/debug.h"
#include "ui/busca/abre_busca_falhas.h"
#include "ui/diagnosis/busca_detalhes.h"
#include "ui/images/dm_images.h"
#include "versao/versao_arquivo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <exception>
#include <memory>

using namespace travenix;

namespace {

struct Opcoes {
    bool Janela = false;
};

// The options the program takes; --help and --version come from the parser itself.
QCommandLineOption DeclaraOpcoes(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Travenix"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption janela(
        QStringLiteral("windowed"),
        QStringLiteral("A normal window (1280x800, or less to fit the screen) instead of full "
                       "screen"));
    parser.addOption(janela);
    return janela;
}

// --help and --version answer before any screen is sought, so they work without a display (the
// package checks run them so). Everything else, errors included, is left to LeOpcoes, after
// QApplication has taken its own options out.
void RespondeSemTela(int& argc, char** argv) {
    const QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    DeclaraOpcoes(parser);
    if (!parser.parse(QCoreApplication::arguments()))
        return;
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
}

Opcoes LeOpcoes(const QApplication& app) {
    QCommandLineParser parser;
    const QCommandLineOption janela = DeclaraOpcoes(parser);
    parser.process(app);
    return {parser.isSet(janela)};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Travenix"));
    // The stamp, not the compiled macro: a build whose stamp was rewritten reports its new version.
    QCoreApplication::setApplicationVersion(VersaoArquivo());
    RespondeSemTela(argc, argv);
    QApplication app(argc, argv);
    const Opcoes opcoes = LeOpcoes(app);

    std::unique_ptr<TfrmInicial> frmInicial;
    try {
        CriaDmTravenix();
        CriaDmImages();
        DefineFabricaEtapaOnline(
            [](TTelaInicial& tela) { return std::make_unique<TEtapaOnlinePrograma>(tela); });
        // The fault search screen is made on its first search: the browser starts only then.
        DefineBuscaDetalhes([](QWidget* pai, const QString& montadora, const QString& modelo,
                               const QString& descricao, const QString& falha) {
            AbreBuscaFalhas(pai, montadora, modelo, descricao, falha);
        });
        frmInicial = std::make_unique<TfrmInicial>(opcoes.Janela);
    } catch (const std::exception& erro) {
        DebugText(QString::fromUtf8(erro.what()));
        DebugSave(QStringLiteral("CreatesErro"));
        return 1;
    }

    frmInicial->Exibe();
    const int resultado = QApplication::exec();
    frmInicial.reset();
    LiberaDmImages();
    LiberaDmTravenix();
    TDicionario::Finaliza();
    return resultado;
}
