// Not a test: pictures of the diagnosis screen at one window size, for a person to look at:
// the question, the countdown, each tab, the faults read, the service icon on, the system
// information and the model-year popup.
// Usage (under Xvfb or offscreen): diagnostico_vitrine OUT_DIR WIDTH HEIGHT
#include "cloud/login/estado_login.h"
#include "tela_diagnostico.h"
#include "ui/diagnosis/botao_aba.h"
#include "ui/toolkit/frame_entrada_dados.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/frm_status.h"
#include "ui/toolkit/input_dados.h"
#include "ui/toolkit/popup_entrada_dados.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextStream>

using namespace travenix;

namespace {

void ProcessaEventos(int ms) {
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class Vitrine {
public:
    Vitrine(const QString& pasta, int largura, int altura, int sistema)
        : FPasta(pasta), FTamanho(QStringLiteral("%1x%2").arg(largura).arg(altura)),
          Tela(largura, altura, 3500, sistema) {
        CalculaEscala(Contexto(), largura, altura);
        const float escala = Contexto().FatorEscala;
        ControllerConfiguraMensagens(Tema::CorPrimariaEscura, Tema::CorPrimaria, escala, 100);
        ControllerConfiguraStatus(Tema::CorStatusInicio, Tema::CorStatusFim, escala, 100);
        Tela.Frm->DownloadDoSistema({}, Tela.Selecao.AdaptadorProg);
    }

    void Foto(const QString& nome) {
        ProcessaEventos(400);
        const QString arquivo = QStringLiteral("%1/hub_%2_%3.png").arg(FPasta, nome, FTamanho);
        Tela.Host.grab().save(arquivo);
        QTextStream(stdout) << arquivo << "\n";
    }
    void Aba(const char* botao) {
        emit Tela.Frm->findChild<TBotaoAba*>(QString::fromLatin1(botao))->Clicado();
    }

    QString FPasta, FTamanho;
    teste::TelaDiagnostico Tela;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const int largura = atoi(argv[2]);
    const int altura = atoi(argv[3]);
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    {
        // System 525 asks the model year.
        Vitrine ano(pasta, largura, altura, 525);
        if (!ano.Tela.RodaAte([] { return PopupEntradaDados() && PopupEntradaDados()->Visible(); },
                              20000))
            return 1;
        ano.Foto(QStringLiteral("ano"));
    }
    Vitrine v(pasta, largura, altura, 1000);

    if (!v.Tela.RodaAte([] { return ControllerMensagemVisivel(); }, 20000))
        return 1;
    v.Foto(QStringLiteral("pergunta"));
    emit FormMensagem().findChild<TRetangulo*>(QStringLiteral("retBtn01"))->Clicado();
    const auto status = [] {
        return FormStatus().Visivel()
                   ? FormStatus().findChild<QLabel*>(QStringLiteral("lblStatus"))->text()
                   : QString();
    };
    if (!v.Tela.RodaAte([&] { return status().startsWith(QStringLiteral("Aguardando")); }, 5000))
        return 1;
    v.Foto(QStringLiteral("contagem"));
    if (!v.Tela.RodaAte([] { return !FormStatus().Visivel(); }, 10000))
        return 1;
    v.Tela.Roda(2500);
    v.Foto(QStringLiteral("falhas"));
    v.Tela.Frm->findChild<QPushButton*>(QStringLiteral("retSolicitaFalhas"))->click();
    if (!v.Tela.RodaAte([] { return !FormStatus().Visivel(); }, 5000))
        return 1;
    v.Foto(QStringLiteral("falhas_lidas"));
    v.Aba("btnGridParam");
    v.Foto(QStringLiteral("parametros"));
    v.Aba("btnGridAtu");
    v.Tela.Frm->findChild<QListWidget*>(QStringLiteral("ltvAtuador"))->setCurrentRow(1);
    v.Foto(QStringLiteral("atuadores"));
    v.Aba("btnGridAju");
    v.Foto(QStringLiteral("ajustes"));
    // The header's service icon once a Norvia company is logged in.
    LoginNorviaAtual().Empresa.emplace();
    v.Tela.Roda(1000);
    v.Foto(QStringLiteral("norvia_on"));
    LoginNorviaAtual().Descarrega();
    v.Aba("btnGridFalhas");
    v.Tela.Frm->findChild<QPushButton*>(QStringLiteral("imgInfoSis"))->click();
    v.Foto(QStringLiteral("infosis"));
    return 0;
}
