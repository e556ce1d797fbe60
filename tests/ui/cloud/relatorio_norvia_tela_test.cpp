// The Norvia report screen opened from the last tested systems of the selection screen,
// against the local cloud service in process: built, stored, e-mailed, reopened, and the
// service failing while storing and while opening.
#include "cloud/rest/chamadas_relatorio.h"
#include "i18n/dicionario.h"
#include "relatorio_norvia_teste.h"
#include "selection/selecao_atual.h"
#include "support/dialogo_mensagem.h"
#include "support/espera_eventos.h"
#include "ui/cloud/abre_relatorio.h"
#include "ui/cloud/frm_login_norvia.h"
#include "ui/cloud/frm_relatorio.h"
#include "ui/selection/ambiente_tela_selecao.h"
#include "ui/selection/frm_selecao.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/imagem_icone.h"

#include <QAbstractButton>
#include <QHttpServerRequest>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace travenix::teste {
namespace {

// The service, going offline at the first request whose "METHOD path" ends with CaiEm: that
// request gets no answer, its connection is closed with the port.
class TServidorQueCai : public TServidorNuvemAnotado {
public:
    using TServidorNuvemAnotado::TServidorNuvemAnotado;

    QString CaiEm;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        const QString pedido =
            (request.method() == QHttpServerRequest::Method::Put ? QStringLiteral("PUT ")
                                                                 : QStringLiteral("GET ")) +
            request.url().path();
        if (!CaiEm.isEmpty() && pedido.endsWith(CaiEm)) {
            CaiEm.clear();
            QTimer::singleShot(0, this, [this] { SetOffline(true); });
            return true;
        }
        return TServidorNuvemAnotado::handleRequest(request, socket);
    }
};

const QString DiagId = QStringLiteral("DIAG1");
const QString FalhaLonga =
    QStringLiteral("P0300|Falha de ignição aleatória ou múltipla detectada nos cilindros");

// The selection screen on its test catalogue, its history holding one diagnosis with two
// faults, and the local service.
class TelaRelatorioNorvia : public BancadaLogin {
protected:
    void SetUp() override {
        BancadaLogin::SetUp();
        // The same folder and seeded database, served by one that can go down on a request.
        FServidor.reset();
        auto servidor = std::make_unique<TServidorQueCai>(FDados.path());
        FCai = servidor.get();
        FServidor = std::move(servidor);
        FServidor->Escuta();
        qputenv("TRAVENIX_SERVICE_HOST", FServidor->Endereco().toUtf8());
        LoginNorviaAtual() = TEstadoLoginNorvia{};

        TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
        auto registro =
            DiagnosticoComFalhas({QStringLiteral("P0100|Sensor de fluxo de ar"), FalhaLonga});
        registro->SetDiagID(DiagId);
        registro->SetData(QStringLiteral("01/02/2026"));
        registro->SetHora(QStringLiteral("10:00"));
        historico.Add(std::move(registro));
        ASSERT_TRUE(historico.SaveToFileIni(Historico()));

        FFrm = std::make_unique<TfrmSelecao>(nullptr);
        FFrm->resize(480, 800);
        FFrm->ShowModalidades();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FFrm.get()));
        auto* modalidades = Filho<QListWidget>(FFrm.get(), "lstModalidades");
        for (int i = 0; i < modalidades->count(); ++i)
            if (modalidades->item(i)->data(Qt::UserRole).toString() == "icon_testados")
                QTest::mouseClick(modalidades->viewport(), Qt::LeftButton, {},
                                  modalidades->visualItemRect(modalidades->item(i)).center());
        ASSERT_EQ(FFrm->TabAtual()->objectName(), "tbiUltSistemas");
    }
    void TearDown() override {
        FFrm.reset();
        SelecaoAtual().NrSerie = 0;
        LoginNorviaAtual() = TEstadoLoginNorvia{};
        BancadaLogin::TearDown();
    }

    static QString Historico() {
        return Contexto().PastaDados + QStringLiteral("ult_testados.ini");
    }
    void Loga() {
        ASSERT_TRUE(
            TSessaoNorvia(FRest, FVista, LoginNorviaAtual()).LoginNorvia(EmailDemo, SenhaDemo));
    }
    template <class T> static T* Filho(QObject* pai, const char* nome) {
        T* filho = pai ? pai->findChild<T*>(QString::fromLatin1(nome)) : nullptr;
        EXPECT_NE(filho, nullptr) << nome;
        return filho;
    }
    // The report button of the history entry.
    void ClicaRelatorio() {
        auto* lista = Filho<QListWidget>(FFrm.get(), "lstUltSistemas");
        ASSERT_EQ(lista->count(), 1);
        const QRect area = lista->visualItemRect(lista->item(0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          QPoint(area.right() - 10, area.top() + 60));
    }
    void Fecha() {
        QPointer<TfrmRelatorio> form = FrmRelatorio();
        ASSERT_NE(form, nullptr);
        QTest::mouseClick(Filho<TImagemIcone>(form, "imgCancelaRelatorio"), Qt::LeftButton);
        EXPECT_EQ(FrmRelatorio(), nullptr);
        ASSERT_TRUE(EsperaAte([&] { return form.isNull(); }));
    }
    TClassDiagnostico& Registro() const { return *FFrm->UltimosTestados()->Items(0); }
    // The report id the history file keeps for the record.
    static QString IdNoArquivo() {
        TListaDiagnosticos lido(TTipoListaDiagnostico::ldUltimosSistemas);
        EXPECT_TRUE(lido.LoadFromFileIni(Historico()));
        return lido.Count() == 1 ? lido.Items(0)->RelatorioID() : QStringLiteral("?");
    }
    static QListWidgetItem* Item(const char* tag) {
        auto* lista = Filho<QListWidget>(FrmRelatorio(), "ltbRelatorio");
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole).toString() == QString::fromLatin1(tag))
                return lista->item(i);
        ADD_FAILURE() << tag;
        return nullptr;
    }
    // The texts of the report's fault lines.
    static QStringList LinhasFalha() {
        QStringList linhas;
        auto* lista = Filho<QListWidget>(FrmRelatorio(), "ltbRelatorio");
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole).toString() == "FALHA")
                linhas << lista->itemWidget(lista->item(i))
                              ->findChild<QLabel*>(QStringLiteral("lblFalha"))
                              ->text();
        return linhas;
    }

    AmbienteTelaSelecao FAmbiente;
    TServidorQueCai* FCai = nullptr;
    std::unique_ptr<TfrmSelecao> FFrm;
};

// Logged in, the record's report is built, stored and shown; closing it writes its id to the
// history file and selects the entry again; the next press opens the stored report without
// storing anything.
TEST_F(TelaRelatorioNorvia, DiagnosticoViraRelatorioGuardadoEReabertoPeloHistorico) {
    Loga();
    ClicaRelatorio();
    ASSERT_NE(FrmRelatorio(), nullptr) << Mensagem().toStdString();
    EXPECT_TRUE(FrmRelatorio()->isVisible());
    EXPECT_FALSE(ControllerMensagemVisivel()) << Mensagem().toStdString();
    const QString id = Registro().RelatorioID();
    ASSERT_FALSE(id.isEmpty());
    const auto guardado = GetRelatorio(FRest, id);
    ASSERT_TRUE(guardado && guardado->ListaLogs().size() == 1);
    EXPECT_EQ(guardado->ListaLogs()[0].ListaFalhas().size(), 2u);

    TfrmRelatorio* form = FrmRelatorio();
    EXPECT_EQ(Filho<QLabel>(form, "lblTitulo")->text(), QStringLiteral("RELATÓRIO"));
    EXPECT_EQ(Filho<QLabel>(form, "lblNomeEmpresa")->text(),
              LoginNorviaAtual().Empresa->Razao_Social());
    EXPECT_TRUE(
        Filho<QLabel>(form, "lblTituloRelatorio")
            ->text()
            .startsWith(QStringLiteral("Operador: ") + LoginNorviaAtual().Operador->Nome()));
    // A report the program makes has no customer.
    EXPECT_TRUE(Item("lbiCliente")->isHidden());
    EXPECT_FALSE(Item("lbiEmpresa")->isHidden());
    EXPECT_EQ(LinhasFalha(),
              (QStringList{QStringLiteral("P0100 - SENSOR DE FLUXO DE AR"),
                           QStringLiteral("P0300 - ") + FalhaLonga.section(u'|', 1).toUpper()}));

    Fecha();
    EXPECT_EQ(IdNoArquivo(), id);
    EXPECT_EQ(FFrm->TabAtual()->objectName(), "tbiUltSistemas");
    EXPECT_EQ(Filho<QListWidget>(FFrm.get(), "lstUltSistemas")->currentRow(), 0);

    Servidor().Pedidos.clear();
    ClicaRelatorio();
    ASSERT_NE(FrmRelatorio(), nullptr) << Mensagem().toStdString();
    EXPECT_EQ(Servidor().Pedidos.filter(QStringLiteral("Relatorio")),
              QStringList(QStringLiteral("GET /norvia/metodos/Relatorio/") + id));
    EXPECT_EQ(LinhasFalha().size(), 2);
    Fecha();
    EXPECT_EQ(IdNoArquivo(), id);
}

// No customer on the report: the first press asks for an address over the screen; a second
// after OK the address is asked to be confirmed, and the service mails the report to it. The
// address is kept for the next press; cancelling its confirmation forgets it.
TEST_F(TelaRelatorioNorvia, EmailParaUmEnderecoDigitado) {
    Loga();
    ClicaRelatorio();
    QPointer<TfrmRelatorio> form = FrmRelatorio();
    ASSERT_NE(form, nullptr) << Mensagem().toStdString();
    const QString id = Registro().RelatorioID();
    auto* timer = Filho<QTimer>(form, "tmrConfimaEmail");
    const auto pedeEmail = [&] {
        QTest::mouseClick(Filho<QAbstractButton>(form, "imgEmail"), Qt::LeftButton);
    };
    const qsizetype antes = Mensagens().size();

    pedeEmail();
    QWidget* popup = Filho<QWidget>(form, "frameEntradaDados");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(EsperaAte([&] { return popup->isVisible(); }));
    EXPECT_EQ(Filho<QLabel>(popup, "lblMensagem")->text(),
              QStringLiteral("Digite o e-mail para onde enviar o relatório:"));
    QTest::keyClicks(Filho<QLineEdit>(popup, "edtValue"), QStringLiteral("Cliente@Exemplo.com"));
    QTest::mouseClick(Filho<TImagemIcone>(popup, "imgOk"), Qt::LeftButton);
    // The popup writes addresses in lower case.
    EXPECT_EQ(form->EmailCliente(), QStringLiteral("cliente@exemplo.com"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(ControllerMensagemVisivel());
    ASSERT_TRUE(
        EsperaAte([&] { return Mensagem().contains(QStringLiteral("cliente@exemplo.com")); }));
    EXPECT_FALSE(timer->isActive());
    Responde("imgOk");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("RelatorioEnviadoPorEmail")));
    EXPECT_EQ(DestinosDesde(antes), QStringLiteral("cliente@exemplo.com"));
    const QString mensagem = TextosDesde(antes).join(QString());
    EXPECT_TRUE(mensagem.contains(id)) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Sensor de fluxo de ar")))
        << mensagem.toStdString();
    ControllerHideMensagens();

    // Kept: straight to the confirmation, which is cancelled this time.
    pedeEmail();
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(popup->isVisible());
    ASSERT_TRUE(
        EsperaAte([&] { return Mensagem().contains(QStringLiteral("cliente@exemplo.com")); }));
    Responde("imgCancel");
    EXPECT_TRUE(form->EmailCliente().isEmpty());
    EXPECT_EQ(Mensagens().size(), antes + 1);
    pedeEmail();
    popup = Filho<QWidget>(form, "frameEntradaDados");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(EsperaAte([&] { return popup->isVisible(); }));
    QTest::mouseClick(Filho<TImagemIcone>(popup, "imgCancel"), Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    Fecha();
}

// The service goes down on the store: the report stays on screen with the failure and the
// record gets no id. Back up, the report is stored; the service going down on its reading
// gives "Relatório não localizado", no screen, and the record keeps its id.
TEST_F(TelaRelatorioNorvia, ServicoCaiAoGuardarEAoAbrir) {
    Loga();
    FCai->CaiEm = QStringLiteral("PUT /norvia/metodos/Relatorio");
    ClicaRelatorio();
    ASSERT_NE(FrmRelatorio(), nullptr) << Mensagem().toStdString();
    EXPECT_TRUE(FServidor->Offline());
    EXPECT_TRUE(Mensagem().startsWith(Traduz(QStringLiteral("FalhaSalvarRelatorio"))))
        << Mensagem().toStdString();
    EXPECT_EQ(LinhasFalha().size(), 2);
    EXPECT_TRUE(Registro().RelatorioID().isEmpty());
    ControllerHideMensagens();
    Fecha();
    EXPECT_EQ(IdNoArquivo(), QString());

    FServidor->SetOffline(false);
    ClicaRelatorio();
    ASSERT_NE(FrmRelatorio(), nullptr) << Mensagem().toStdString();
    const QString id = Registro().RelatorioID();
    ASSERT_FALSE(id.isEmpty());
    Fecha();
    ASSERT_EQ(IdNoArquivo(), id);

    FCai->CaiEm = QStringLiteral("GET /norvia/metodos/Relatorio/") + id;
    ClicaRelatorio();
    EXPECT_TRUE(FServidor->Offline());
    EXPECT_EQ(Mensagem(), QStringLiteral("Relatório não localizado"));
    EXPECT_EQ(FrmRelatorio(), nullptr);
    EXPECT_EQ(FFrm->findChild<TfrmRelatorio*>(), nullptr);
    EXPECT_EQ(Registro().RelatorioID(), id);
}

// A record pointing at a report the service does not have: told, no screen, nothing stored.
TEST_F(TelaRelatorioNorvia, RelatorioNaoLocalizado) {
    Loga();
    Registro().SetRelatorioID(QStringLiteral("240309100234140509"));
    Servidor().Pedidos.clear();
    ClicaRelatorio();
    EXPECT_EQ(Mensagem(), QStringLiteral("Relatório não localizado"));
    EXPECT_EQ(FrmRelatorio(), nullptr);
    EXPECT_EQ(FFrm->findChild<TfrmRelatorio*>(), nullptr);
    EXPECT_TRUE(Servidor().Pedidos.filter(QStringLiteral("PUT")).isEmpty());
    EXPECT_EQ(Registro().RelatorioID(), QStringLiteral("240309100234140509"));
}

// Other screens open a stored report by its id: it shows over the given screen and their
// close event runs once when it closes; an unknown id gives no screen and no close event.
TEST_F(TelaRelatorioNorvia, AbreRelatorioSalvoPeloId) {
    Loga();
    ClicaRelatorio();
    ASSERT_NE(FrmRelatorio(), nullptr) << Mensagem().toStdString();
    const QString id = Registro().RelatorioID();
    Fecha();

    int fechou = 0;
    ASSERT_TRUE(AbreRelatorioSalvo(FFrm.get(), id, [&fechou] { ++fechou; }));
    ASSERT_NE(FrmRelatorio(), nullptr);
    EXPECT_EQ(FrmRelatorio()->parentWidget(), FFrm.get());
    EXPECT_TRUE(FrmRelatorio()->isVisible());
    EXPECT_EQ(LinhasFalha().size(), 2);
    EXPECT_EQ(fechou, 0);
    Fecha();
    EXPECT_EQ(fechou, 1);

    EXPECT_FALSE(AbreRelatorioSalvo(FFrm.get(), QStringLiteral("240309100234140509"),
                                    [&fechou] { ++fechou; }));
    EXPECT_EQ(Mensagem(), QStringLiteral("Relatório não localizado"));
    EXPECT_EQ(FrmRelatorio(), nullptr);
    EXPECT_EQ(FFrm->findChild<TfrmRelatorio*>(), nullptr);
    EXPECT_EQ(fechou, 1);
}

// Nobody logged in: the device's address opens the login form first; once logged in, the
// report opens and is stored.
TEST_F(TelaRelatorioNorvia, SemLoginOLoginVemAntesDoRelatorio) {
    SelecaoAtual().NrSerie = SerieDemo;
    ClicaRelatorio();
    auto* login = FFrm->findChild<TfrmLoginNorvia*>();
    ASSERT_NE(login, nullptr) << Mensagem().toStdString();
    EXPECT_EQ(FrmRelatorio(), nullptr);
    auto* email = Filho<QLineEdit>(login, "edtLoginEmail");
    email->clear();
    QTest::keyClicks(email, EmailDemo);
    QTest::keyClicks(Filho<QLineEdit>(login, "edtSenha"), SenhaDemo);
    QTest::mouseClick(Filho<QAbstractButton>(login, "btnEntrar"), Qt::LeftButton);
    ASSERT_TRUE(LoginNorviaAtual().Logado()) << Mensagem().toStdString();
    ASSERT_NE(FrmRelatorio(), nullptr) << Mensagem().toStdString();
    EXPECT_FALSE(Registro().RelatorioID().isEmpty());
    Fecha();
}

} // namespace
} // namespace travenix::teste
