// Renders every dialog kind and the data-entry popup over a stand-in screen at the usual
// screen sizes and writes PNGs, for looking at them as a user would:
//   toolkit_vitrine <output folder>
#include "context/program_context.h"
#include "i18n/dicionario.h"
#include "support/espera_eventos.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/edit_entrada.h"
#include "ui/toolkit/frame_entrada_dados.h"
#include "ui/toolkit/frame_float_button.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/input_dados.h"
#include "ui/toolkit/overlay.h"
#include "ui/toolkit/popup_entrada_dados.h"
#include "ui/toolkit/tema.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTextStream>
#include <functional>

using namespace travenix;

namespace {

using teste::ProcessaEventos;

// Describes a screen size with the FatorEscala used for it; Nome becomes part of the file name.
struct Tamanho {
    const char* Nome;
    int Largura;
    int Altura;
    float Escala;
};

// Describes a named scene; Monta opens one dialog or overlay over the screen widget it is given.
struct Cena {
    const char* Nome;
    std::function<void(QWidget* tela)> Monta;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The output folder defaults to the current directory, and mkpath also creates any missing
    // parents.
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(pasta);
    // Loads the program's own dictionary file from the source tree, so the pictures show real
    // translations.
    TDicionario::Inicializa(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/i18n/dic_travenix_msgs.ini"),
                            QStringLiteral("PT"));

    // A callback that ignores the result, for the dialogs that need one.
    const auto nada = [](QObject*, int) {
    };
    const std::vector<Cena> cenas = {
        {"ok",
         [&](QWidget*) {
             ControllerMensagemShow("Falha",
                                    "Não foi possível abrir o banco de dados de "
                                    "veículos. Verifique a instalação e tente novamente.",
                                    nada);
         }},
        {"confirmacao",
         [&](QWidget*) {
             ControllerConfirmacaoShow("Atencao", "Deseja realmente encerrar o aplicativo?", nada);
         }},
        {"botoes2",
         [&](QWidget*) {
             ControllerMensagemBotoesShow("Atencao", "Escolha como conectar ao Tarvik:", "USB",
                                          "Bluetooth", "U", "B", {});
         }},
        {"botoes1",
         [&](QWidget*) {
             ControllerMensagemBotoesShow("Atencao", "Atualização disponível para o sistema.",
                                          "Atualizar agora", "", "A", "", {});
         }},
        {"informacao",
         [&](QWidget*) {
             ControllerMensagemStatusShow("Verificando a comunicação com o Tarvik.");
         }},
        {"status",
         [&](QWidget*) {
             ControllerStatusShow("Conectando ao banco de dados...");
         }},
        {"popup",
         [&](QWidget* tela) {
             InputPlaca(tela, "Placa", "Digite a placa do veículo:", 100, Tema::CorPrimariaEscura,
                        Tema::CorPrimaria, {});
             // Waits for the slide-in to finish before filling the edit.
             ProcessaEventos(400);
             PopupEntradaDados()->Frame()->Edit()->setText("ABC1D23");
         }},
        {"popup_email",
         [&](QWidget* tela) {
             InputEmail(tela, "Email", "Digite o e-mail para onde enviar o relatório:", 100,
                        Tema::CorPrimariaEscura, Tema::CorPrimaria, {});
             ProcessaEventos(400);
             PopupEntradaDados()->Frame()->Edit()->setText("oficina@exemplo.com.br");
         }},
        {"popup_aviso",
         [&](QWidget* tela) {
             InputAno(tela, "Ano", "Digite o ano do veículo:", 100, Tema::CorPrimariaEscura,
                      Tema::CorPrimaria, {});
             ProcessaEventos(400);
             PopupEntradaDados()->Frame()->Edit()->setText("1989");
             // Submitting a year out of range brings up the warning, so this picture shows the
             // popup with its warning.
             PopupEntradaDados()->Frame()->ImgOkClick();
         }},
        {"float",
         [&](QWidget* tela) {
             MostraFrameFloatButton(tela, {});
         }},
    };
    const Tamanho tamanhos[] = {{"1920x1080", 1920, 1080, 1.65f},
                                {"1366x768", 1366, 768, 1.4f},
                                {"800x1280", 800, 1280, 1.2f}};

    QTextStream saida(stdout);
    for (const Tamanho& tamanho : tamanhos) {
        // The scale and the dialog settings are set once per size, before any scene is shown, with
        // a margin of 100.
        Contexto().FatorEscala = tamanho.Escala;
        ControllerConfiguraMensagens(Tema::CorPrimariaEscura, Tema::CorPrimaria, tamanho.Escala,
                                     100);
        ControllerConfiguraStatus(Tema::CorStatusInicio, Tema::CorStatusFim, tamanho.Escala, 100);
        for (const Cena& cena : cenas) {
            // A new window for each scene, destroyed at the end of the loop body, and registered
            // as the overlay host before the scene is built.
            QWidget janela;
            janela.resize(tamanho.Largura, tamanho.Altura);
            janela.setObjectName("janela");
            janela.setStyleSheet(
                "#janela { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                "stop:0 #f0f4f8, stop:1 #9fb8cc); } QLabel { background: #dde6ee; }");
            auto* tela = new QLabel("Tela de seleção de veículos", &janela);
            tela->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            tela->setStyleSheet("background: transparent; font-size: 40px; color: #1b1b1b;");
            // The label fills the window and serves as the screen the popup attaches to.
            tela->setGeometry(janela.rect());
            janela.show();
            DefineHospedeOverlays(&janela);
            cena.Monta(tela);
            // Lets the animations finish before the window is grabbed.
            ProcessaEventos(400);
            const QString arquivo =
                QStringLiteral("%1/%2_%3.png").arg(pasta, tamanho.Nome, cena.Nome);
            janela.grab().save(arquivo);
            saida << arquivo << "\n";
            // Closes every dialog and frees the popup and float button while the window still
            // exists, then processes events briefly so deferred deletions run.
            ControllerHideMensagens();
            FormMensagemInfo().Fecha();
            LiberaPopupEntradaDados();
            LiberaFrameFloatButton();
            ProcessaEventos(10);
        }
    }
    return 0;
}
