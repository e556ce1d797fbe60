// Not a test: pictures of the diagnosis screen at one window size, for a person to look at:
// the question, the countdown, each tab, the faults read, the service icon on, the system
// information and the model-year popup.
// Usage (under Xvfb or offscreen): diagnostico_vitrine OUT_DIR WIDTH HEIGHT
#include "cloud/login/estado_login.h"
#include "ui/diagnosis/botao_aba.h"
#include "ui/toolkit/frame_entrada_dados.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/frm_status.h"
#include "ui/toolkit/input_dados.h"
#include "ui/toolkit/popup_entrada_dados.h"
#include "ui/toolkit/retangulo.h"
#include "vitrine_diagnostico.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace travenix;

namespace {

class Vitrine : public teste::TVitrineDiagnostico {
public:
    Vitrine(const teste::TPedidoVitrine& pedido, int sistema)
        : TVitrineDiagnostico(pedido, QStringLiteral("hub"), 3500, sistema) {
        Tela.Frm->DownloadDoSistema({}, Tela.Selecao.AdaptadorProg);
    }
    void Aba(const char* botao) {
        emit Tela.Frm->findChild<TBotaoAba*>(QString::fromLatin1(botao))->Clicado();
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = teste::TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    {
        // System 525 asks the model year.
        Vitrine ano(*pedido, 525);
        if (!ano.Tela.RodaAte([] { return PopupEntradaDados() && PopupEntradaDados()->Visible(); },
                              20000))
            return 1;
        ano.Foto(QStringLiteral("ano"));
    }
    Vitrine v(*pedido, 1000);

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
