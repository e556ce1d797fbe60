// Not a test: pictures of the updater's window while it works, after a success and after a
// failure, for a person to look at. Usage (under Xvfb or offscreen):
// janela_atualizador_vitrine OUT_DIR
#include "janela_atualizador.h"

#include <QApplication>

using namespace travenix;

namespace {

void Foto(QWidget& janela, const QString& pasta, const QString& nome) {
    QApplication::processEvents();
    janela.grab().save(pasta + u'/' + nome + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);

    TJanelaAtualizador janela(QStringLiteral("Travenix"));
    janela.show();
    janela.Progresso(QStringLiteral("Aguardando o programa terminar"), 75);
    Foto(janela, pasta, QStringLiteral("01_baixando"));
    janela.Final(QStringLiteral("Travenix atualizado para a versão 1.0.1.0"), true);
    Foto(janela, pasta, QStringLiteral("02_sucesso"));

    TJanelaAtualizador falhou(QStringLiteral("Travenix"));
    falhou.show();
    falhou.Progresso(QStringLiteral("Descompactando travenix-1.0.1.0.zip"), 40);
    falhou.Final(QStringLiteral("O arquivo baixado não contém o programa. A versão instalada "
                                "continua em uso."),
                 false);
    Foto(falhou, pasta, QStringLiteral("03_falha"));
    return 0;
}
