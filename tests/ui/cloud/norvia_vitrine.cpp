// Not a test: pictures of the Norvia screen's pages (company, operator, reports) over a window
// of the given size, for a person to look at, against the local service in this process with
// its demo reports.
// Usage (under Xvfb): norvia_vitrine OUT_DIR WIDTH HEIGHT
#include "cloud/login/sessao_norvia.h"
#include "context/program_context.h"
#include "i18n/dicionario.h"
#include "semente_nuvem.h"
#include "servidor_nuvem.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "support/espera_eventos.h"
#include "ui/cloud/dialogos_norvia.h"
#include "ui/cloud/frm_norvia.h"
#include "ui/images/dm_images.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdlib>

using namespace travenix;

namespace {

void Foto(QWidget& janela, const QString& pasta, const QString& pagina) {
    teste::ProcessaEventos(300);
    janela.grab().save(QStringLiteral("%1/norvia_%2_%3x%4.png")
                           .arg(pasta, pagina)
                           .arg(janela.width())
                           .arg(janela.height()));
}

void Clica(QWidget* frm, const char* nome) {
    frm->findChild<QAbstractButton*>(QString::fromLatin1(nome))->click();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const int largura = std::atoi(argv[2]);
    const int altura = std::atoi(argv[3]);
    QTemporaryDir base;
    Contexto().PastaBase = base.path() + u'/';
    DefineConfLocais(std::make_unique<TClass_JsonIni>());
    CriaDmImages();
    TDicionario::Inicializa(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/i18n/dic_travenix_msgs.ini"),
                            QStringLiteral("PT"));
    CalculaEscala(Contexto(), largura, altura);
    TServidorNuvem servidor(base.filePath(QStringLiteral("nuvem")));
    servidor.Escuta();
    SemeiaRelatoriosDemo(servidor.Servico().Banco());
    qputenv("TRAVENIX_SERVICE_HOST", servidor.Endereco().toUtf8());
    TDialogosNorvia dialogos;
    if (!TSessaoNorvia(TClass_RestLib::GetInstance(), dialogos)
             .LoginNorvia(QStringLiteral("mecanico@demo.travenix"), QStringLiteral("demo1234")))
        return 1;

    QWidget janela;
    janela.resize(largura, altura);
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
    Foto(janela, pasta, QStringLiteral("relatorios"));
    Clica(frm, "btnGridBtn02");
    Foto(janela, pasta, QStringLiteral("empresa"));
    QScrollBar* rolagem =
        frm->findChild<QScrollArea*>(QStringLiteral("vertEmpresa"))->verticalScrollBar();
    rolagem->setValue(rolagem->maximum());
    Foto(janela, pasta, QStringLiteral("empresa_fim"));
    Clica(frm, "btnGridBtn03");
    Foto(janela, pasta, QStringLiteral("operador"));
    delete frm;
    LiberaDmImages();
    TDicionario::Finaliza();
    DefineConfLocais(nullptr);
    return 0;
}
