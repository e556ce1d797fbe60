// Not a test: pictures of the update panel over the selection screen mid-run, for a person to
// look at. Usage (under Xvfb or offscreen): atualizacao_vitrine OUT_DIR WIDTH HEIGHT
#include "ui/selection/ambiente_tela_selecao.h"
#include "ui/selection/frm_selecao.h"
#include "ui/update/frm_atualizacao.h"
#include "update/texto_titulo.h"

#include <QApplication>

using namespace travenix;

namespace {

void Foto(QWidget& tela, const QString& pasta, const QString& nome) {
    QApplication::processEvents();
    tela.grab().save(pasta + u'/' + nome + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const int largura = atoi(argv[2]);
    const int altura = atoi(argv[3]);
    teste::AmbienteTelaSelecao ambiente;
    CalculaEscala(Contexto(), largura, altura);

    TfrmSelecao frm(nullptr);
    frm.resize(largura, altura);
    frm.ShowModalidades();
    TfrmAtualizacao atualizacao(*DmTravenix());
    atualizacao.AplicaEscala(Contexto().FatorEscala);
    atualizacao.SetObjPai(&frm);
    atualizacao.Coloca();

    atualizacao.TituloAtualizacao(TextoTitulo(QStringLiteral("InserindoTabela"), {3, 7}, 1));
    atualizacao.TituloArquivo(TextoTitulo(QStringLiteral("InserindoArquivo"), {2, 5}, 1));
    atualizacao.PorcentagemAtualizacao(40);
    atualizacao.PorcentagemArquivo(75);
    Foto(frm, pasta, QStringLiteral("01_inserindo_tabela"));

    atualizacao.TituloAtualizacao(
        TextoTitulo(QStringLiteral("BaixandoArquivoFLX"), {120, 1483}, 1));
    atualizacao.TituloArquivo(TextoTitulo(QStringLiteral("BaixandoNomeArquivo"),
                                          {QStringLiteral("00123_flx_7128171145767219210.zip")},
                                          0));
    atualizacao.PorcentagemAtualizacao(8);
    atualizacao.PorcentagemArquivo(100);
    Foto(frm, pasta, QStringLiteral("02_baixando_pacote"));

    atualizacao.Remove();
    Foto(frm, pasta, QStringLiteral("03_sem_painel"));
    return 0;
}
