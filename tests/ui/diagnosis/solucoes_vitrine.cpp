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
#include "tela_diagnostico.h"
#include "ui/cloud/dialogos_norvia.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/tema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace travenix;

namespace {

void ProcessaEventos(int ms) {
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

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

class Vitrine {
public:
    Vitrine(const QString& pasta, int largura, int altura)
        : FPasta(pasta), FTamanho(QStringLiteral("%1x%2").arg(largura).arg(altura)),
          Tela(largura, altura, 300) {
        CalculaEscala(Contexto(), largura, altura);
        const float escala = Contexto().FatorEscala;
        ControllerConfiguraMensagens(Tema::CorPrimariaEscura, Tema::CorPrimaria, escala, 100);
        ControllerConfiguraStatus(Tema::CorStatusInicio, Tema::CorStatusFim, escala, 100);
        Tela.Frm->DownloadDoSistema({}, Tela.Selecao.AdaptadorProg);
    }

    void Foto(const QString& nome) {
        ProcessaEventos(400);
        const QString arquivo = QStringLiteral("%1/solucoes_%2_%3.png").arg(FPasta, nome, FTamanho);
        Tela.Host.grab().save(arquivo);
        QTextStream(stdout) << arquivo << "\n";
    }
    template <class T> T* Filho(const char* nome) {
        return Tela.Host.findChild<T*>(QString::fromLatin1(nome));
    }
    void Clica(QWidget* widget, QPoint ponto = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {},
                          ponto.isNull() ? widget->rect().center() : ponto);
    }

    QString FPasta, FTamanho;
    teste::TelaDiagnostico Tela;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4)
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

    Vitrine v(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]));
    Contexto().InternetDisponivel = true;
    v.Tela.RodaAte([] { return ControllerMensagemVisivel(); }, 20000);
    v.Clica(FormMensagem().findChild<QWidget*>(QStringLiteral("retBtn01")));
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
