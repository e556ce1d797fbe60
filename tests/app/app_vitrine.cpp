// Starts the real program's start screen full screen on the current display (run it under
// Xvfb at the screen size wanted) and saves screenshots of the start picture, the selection
// stand-in and each dialog kind over it:
//   TRAVENIX_BASE_DIR=<prepared demo base>
//   xvfb-run -s "-screen 0 1920x1080x24" app_vitrine <output folder> <prefix>
#include "app/frm_inicial.h"
#include "database/banco_programa.h"
#include "support/espera_eventos.h"
#include "ui/images/dm_images.h"
#include "ui/images/imagem_lista.h"
#include "ui/selection/frm_selecao.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/input_dados.h"
#include "ui/toolkit/tema.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTextStream>
#include <functional>

using namespace travenix;

using teste::EsperaAte;
using teste::ProcessaEventos;

// Exits with 1 only when the selection screen was never made, after saving a falha_inicio picture;
// otherwise it returns 0 after the program's own finish action. The folder comes from the first
// argument (default "."), the prefix from the second (default "tela").
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString prefixo = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("tela");
    QDir().mkpath(pasta);
    QTextStream saida(stdout);
    // Runs events for 300 ms first so layout and painting settle before the grab. grabWindow(0)
    // takes the whole screen, not one widget, so dialogs over the form are in the picture. Each
    // path is flushed as soon as its file is saved.
    const auto foto = [&](const QString& nome) {
        ProcessaEventos(300);
        const QString arquivo = QStringLiteral("%1/%2_%3.png").arg(pasta, prefixo, nome);
        QGuiApplication::primaryScreen()->grabWindow(0).save(arquivo);
        saida << arquivo << "\n";
        saida.flush();
    };

    // Both data modules exist before the form is made and are freed at the end, after the form's
    // finish action has run.
    CriaDmTravenix();
    CriaDmImages();
    TfrmInicial frm;
    frm.Exibe();
    // The wait's result is not used; only a missing selection screen counts as failure, so one
    // that exists but was still hidden when the 10 s ran out goes on.
    EsperaAte([&] { return frm.FrmSelecao() && frm.FrmSelecao()->isVisible(); }, 10000);
    if (!frm.FrmSelecao()) {
        foto(QStringLiteral("falha_inicio"));
        return 1;
    }
    // Hiding the selection screen leaves the start picture behind it for the first shot; showing
    // it again gives the second.
    frm.FrmSelecao()->hide();
    foto(QStringLiteral("inicio"));
    frm.FrmSelecao()->show();
    foto(QStringLiteral("selecao"));

    // Answer callback that ignores its arguments, for dialogs whose answer does not matter here.
    const auto nada = [](QObject*, int) {
    };
    // Each scene opens one kind of dialog, and its name becomes the picture's suffix.
    const std::vector<std::pair<QString, std::function<void()>>> cenas = {
        {"mensagem",
         [&] {
             ControllerMensagemShow("AplicativoSeraEncerrado", "FalhaBancoDados", nada);
         }},
        {"confirmacao",
         [&] {
             ControllerConfirmacaoShow("Confirmacao", "ConfirmaFecharSW", nada);
         }},
        {"botoes",
         [&] {
             ControllerMensagemBotoesShow("Atencao", "Escolha como conectar ao Tarvik:", "USB",
                                          "Bluetooth", "U", "B", {});
         }},
        {"informacao",
         [&] {
             ControllerMensagemStatusShow("Verificando a comunicação com o Tarvik.");
         }},
        {"status",
         [&] {
             ControllerStatusShow("ConectandoDTB");
         }},
        {"popup",
         [&] {
             InputPlaca(frm.FrmSelecao(), "Placa", "Digite a placa do veículo:", 100,
                        Tema::CorPrimariaEscura, Tema::CorPrimaria, {});
         }},
    };
    for (const auto& [nome, mostra] : cenas) {
        mostra();
        foto(nome);
        // Every kind of dialog is closed after each picture (messages, the info form and the
        // data-entry popup), so the next scene starts over the selection screen alone.
        ControllerHideMensagens();
        FormMensagemInfo().Fecha();
        LiberaPopupEntradaDados();
    }
    // Every list picture at 64 x 64 on the screens' colours.
    {
        // A child of the screens' layer sized to the form; WA_StyledBackground makes the
        // stylesheet colour actually paint. The block scope destroys it, with the pictures
        // parented to it, before the exit.
        QWidget folha(frm.LayTelas());
        folha.setAttribute(Qt::WA_StyledBackground);
        folha.setStyleSheet(QStringLiteral("background: #006db3;"));
        folha.setGeometry(frm.rect());
        // 64 px cells on an 80 px pitch from 16. The wrap is checked after each placement: on a
        // 1920 px sheet x runs 16, 96 … 1856, then 1936 + 64 > 1920 sends it to 16 on the next
        // row, so 24 fit per row.
        int x = 16;
        int y = 16;
        for (const TListaImagens lista :
             {TListaImagens::Menu, TListaImagens::Categorias, TListaImagens::Status}) {
            for (const QString& nome : DmImages()->Nomes(lista)) {
                auto* imagem = new TImagemLista(nome, TImagemLista::Modo::Ajusta, &folha);
                imagem->SetNome(nome);
                imagem->setGeometry(x, y, 64, 64);
                x += 80;
                if (x + 64 > folha.width()) {
                    x = 16;
                    y += 80;
                }
            }
        }
        folha.show();
        folha.raise();
        foto(QStringLiteral("imagens"));
    }
    frm.acnFinalizar()->trigger();
    // A short event pass lets the finish action complete before the modules are freed.
    ProcessaEventos(100);
    LiberaDmImages();
    LiberaDmTravenix();
    return 0;
}
