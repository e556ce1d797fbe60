// Not a test: pictures of the fault frame's cloud features at one window size, for a person to
// look at: the tutorial's tips over the list and the details, the fault list with its cloud
// icon, the detail view with solutions and likes, and the solution editor. The device simulator
// and the local cloud service run in process.
// Usage (under Xvfb): solucoes_vitrine OUT_DIR WIDTH HEIGHT
#include "banco_nuvem.h"
#include "cloud/login/sessao_norvia.h"
#include "i18n/dicionario.h"
#include "registro_nuvem.h"
#include "servidor_nuvem.h"
#include "support/dialogo_mensagem.h"
#include "ui/cloud/dialogos_norvia.h"
#include "vitrine_diagnostico.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace travenix;

namespace {

// P0300, the simulator vehicle's fault, with three solutions of the community, one liked.
void SemeiaSolucoes(TServidorNuvem& servidor) {
    TBancoNuvem& banco = servidor.Servico().Banco();
    banco.Consulta(QStringLiteral("INSERT INTO falhas (codigo, descricao) VALUES ('P0300', "
                                  "'falha de ignição - Verifique o chicote')"));
    for (const char* texto :
         {"Trocar as velas e os cabos de ignição; conferir a folga dos eletrodos.",
          "Chicote da bobina em atrito com o coletor: isolar e refazer a fixação.",
          "Bobina com trinca: substituir."})
        banco.Consulta(QStringLiteral("INSERT INTO solucoes (falha_id, empresa_id, descricao) "
                                      "SELECT id, 1, %1 FROM falhas WHERE codigo = 'P0300'")
                           .arg(Sql(QString::fromUtf8(texto))));
    // Two other workshops like the second one, and so does the demo company.
    for (const int empresa : {-1, -2, 1})
        banco.Consulta(QStringLiteral("INSERT INTO likes SELECT id, %1 FROM solucoes WHERE "
                                      "descricao LIKE 'Chicote da bobina%'")
                           .arg(empresa));
}

class Vitrine : public teste::TVitrineDiagnostico {
public:
    explicit Vitrine(const teste::TPedidoVitrine& pedido)
        : TVitrineDiagnostico(pedido, QStringLiteral("solucoes"), 300) {
        Tela.Frm->DownloadDoSistema({}, Tela.Selecao.AdaptadorProg);
    }
    template <class T> T* Filho(const char* nome) {
        return Tela.Host.findChild<T*>(QString::fromLatin1(nome));
    }
    void Clica(QWidget* widget, QPoint ponto = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {},
                          ponto.isNull() ? widget->rect().center() : ponto);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = teste::TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    QTemporaryDir dados;
    TServidorNuvem servidor(dados.path());
    servidor.Escuta();
    qputenv("TRAVENIX_SERVICE_HOST", servidor.Endereco().toUtf8());
    SemeiaSolucoes(servidor);
    TDicionario::Inicializa(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/i18n/dic_travenix_msgs.ini"),
                            QStringLiteral("PT"));
    TDialogosNorvia dialogos;
    TSessaoNorvia(TClass_RestLib::GetInstance(), dialogos)
        .ObtemEmpresa(QStringLiteral("mecanico@demo.travenix"));

    Vitrine v(*pedido);
    Contexto().InternetDisponivel = true;
    v.Tela.RodaAte([] { return ControllerMensagemVisivel(); }, 20000);
    teste::Responde("retBtn01");
    v.Tela.RodaAte([&] { return v.Tela.Diag->Tarvik().ProtocoloAtivo() == protAtivo; }, 10000);
    v.Tela.Roda(2000);
    ControllerHideMensagens();
    v.Clica(v.Filho<QPushButton>("retSolicitaFalhas"));
    auto* falhas = v.Filho<QListWidget>("ltvFalhas");
    v.Tela.RodaAte([&] { return falhas->count() == 1; }, 3000);
    v.Tela.Roda(500);
    // The tutorial's tips come first over the list and over the details.
    v.Foto(QStringLiteral("dicas_lista"));
    v.Clica(v.Filho<QWidget>("frmDicasLista")->findChild<QPushButton*>("btnOkDicas"));
    v.Foto(QStringLiteral("lista"));
    v.Clica(falhas->viewport(), falhas->visualItemRect(falhas->item(0)).center());
    v.Foto(QStringLiteral("dicas_rota"));
    v.Clica(v.Filho<QWidget>("frmDicasRota")->findChild<QPushButton*>("btnOkDicas"));
    v.Foto(QStringLiteral("detalhe"));
    v.Clica(v.Filho<QPushButton>("btnAddSolucao"));
    v.Filho<QPlainTextEdit>("memSolucao")
        ->setPlainText(QStringLiteral("Medir a resistência do secundário da bobina."));
    v.Foto(QStringLiteral("editor"));
    TDicionario::Finaliza();
    return 0;
}
