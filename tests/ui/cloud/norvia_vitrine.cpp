// Not a test: pictures of the Norvia screen's pages (company, operator, reports) over a window
// of the given size, for a person to look at, against the local service in this process with
// its demo reports.
// Usage (under Xvfb): norvia_vitrine OUT_DIR WIDTH HEIGHT
#include "cloud/login/sessao_norvia.h"
#include "i18n/dicionario.h"
#include "semente_nuvem.h"
#include "servidor_nuvem.h"
#include "support/vitrine.h"
#include "ui/cloud/dialogos_norvia.h"
#include "ui/cloud/frm_norvia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

using namespace travenix;

namespace {

void Foto(QWidget& janela, const teste::TPedidoVitrine& pedido, const QString& pagina) {
    teste::FotoVitrine(janela, pedido.Arquivo(QStringLiteral("norvia_") + pagina));
}

void Clica(QWidget* frm, const char* nome) {
    frm->findChild<QAbstractButton*>(QString::fromLatin1(nome))->click();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = teste::TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    teste::TBaseVitrine base;
    TDicionario::Inicializa(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/i18n/dic_travenix_msgs.ini"),
                            QStringLiteral("PT"));
    CalculaEscala(Contexto(), pedido->Largura, pedido->Altura);
    TServidorNuvem servidor(base.Caminho(QStringLiteral("nuvem")));
    servidor.Escuta();
    SemeiaRelatoriosDemo(servidor.Servico().Banco());
    qputenv("TRAVENIX_SERVICE_HOST", servidor.Endereco().toUtf8());
    TDialogosNorvia dialogos;
    if (!TSessaoNorvia(TClass_RestLib::GetInstance(), dialogos)
             .LoginNorvia(QStringLiteral("mecanico@demo.travenix"), QStringLiteral("demo1234")))
        return 1;

    QWidget janela;
    janela.resize(pedido->Largura, pedido->Altura);
    janela.show();
    TAmbienteLoginNorvia ambiente;
    ambiente.Rest = &TClass_RestLib::GetInstance();
    ambiente.TemInternet = [] {
        return true;
    };
    TfrmNorvia* frm = AbreNorvia(&janela, ambiente, TTypeTab::tabRelatorio, {}, {});
    teste::ProcessaEventos(300);
    auto* lista = frm->findChild<QListWidget*>(QStringLiteral("ltvEscolheRelatorio"));
    // A chosen line shows the round button that opens it.
    if (lista->count() > 0) {
        lista->setCurrentRow(0);
        emit lista->itemClicked(lista->item(0));
    }
    Foto(janela, *pedido, QStringLiteral("relatorios"));
    Clica(frm, "btnGridBtn02");
    Foto(janela, *pedido, QStringLiteral("empresa"));
    QScrollBar* rolagem =
        frm->findChild<QScrollArea*>(QStringLiteral("vertEmpresa"))->verticalScrollBar();
    rolagem->setValue(rolagem->maximum());
    Foto(janela, *pedido, QStringLiteral("empresa_fim"));
    Clica(frm, "btnGridBtn03");
    Foto(janela, *pedido, QStringLiteral("operador"));
    delete frm;
    TDicionario::Finaliza();
    return 0;
}
