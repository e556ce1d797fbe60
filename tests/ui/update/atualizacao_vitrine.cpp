// Not a test: pictures of the update panel over the selection screen mid-run, for a person to
// look at. Usage (under Xvfb or offscreen): atualizacao_vitrine OUT_DIR WIDTH HEIGHT
#include "support/vitrine.h"
#include "ui/selection/ambiente_tela_selecao.h"
#include "ui/selection/frm_selecao.h"
#include "ui/update/frm_atualizacao.h"
#include "update/texto_titulo.h"

#include <QApplication>

using namespace travenix;

namespace {

// Pending events are processed first so layout and paint changes reach the widget before grab()
// renders it to the PNG.
void Foto(QWidget& tela, const QString& pasta, const QString& nome) {
    QApplication::processEvents();
    tela.grab().save(pasta + u'/' + nome + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = teste::TPedidoVitrine::Le(argc, argv);
    // Exit code 2 means the command-line arguments could not be read.
    if (!pedido)
        return 2;
    teste::AmbienteTelaSelecao ambiente;
    // The scale comes from the requested picture size and must be computed before the screens are
    // built and scaled.
    CalculaEscala(Contexto(), pedido->Largura, pedido->Altura);

    TfrmSelecao frm(nullptr);
    frm.resize(pedido->Largura, pedido->Altura);
    frm.ShowModalidades();
    TfrmAtualizacao atualizacao(*DmTravenix());
    // The panel takes the same scale factor, so it matches the selection screen underneath.
    atualizacao.AplicaEscala(Contexto().FatorEscala);
    atualizacao.SetObjPai(&frm);
    // SetObjPai must come before Coloca, which lays the panel over the selection screen.
    atualizacao.Coloca();

    // First picture: inserting phase, with the overall bar at 40 and the file bar at 75.
    atualizacao.TituloAtualizacao(TextoTitulo(QStringLiteral("InserindoTabela"), {3, 7}, 1));
    atualizacao.TituloArquivo(TextoTitulo(QStringLiteral("InserindoArquivo"), {2, 5}, 1));
    atualizacao.PorcentagemAtualizacao(40);
    atualizacao.PorcentagemArquivo(75);
    Foto(frm, pedido->Pasta, QStringLiteral("01_inserindo_tabela"));

    // Second picture: downloading phase, with a long zip name to show how the file title handles
    // it.
    atualizacao.TituloAtualizacao(
        TextoTitulo(QStringLiteral("BaixandoArquivoFLX"), {120, 1483}, 1));
    atualizacao.TituloArquivo(TextoTitulo(QStringLiteral("BaixandoNomeArquivo"),
                                          {QStringLiteral("00123_flx_7128171145767219210.zip")},
                                          0));
    atualizacao.PorcentagemAtualizacao(8);
    atualizacao.PorcentagemArquivo(100);
    Foto(frm, pedido->Pasta, QStringLiteral("02_baixando_pacote"));

    // After Remove, the third picture shows the selection screen with no panel.
    atualizacao.Remove();
    Foto(frm, pedido->Pasta, QStringLiteral("03_sem_painel"));
    return 0;
}
