/*
 * Drives the fault search screen end to end in a real Qt WebEngine view, whose pages come from the
 * local cloud service that BancadaNuvem runs in this process. Each test opens the screen over a
 * shown window that hosts the overlays. It counts the view's loadFinished signals to wait for each
 * page, then reads the page's title, text and URL query to see what was asked. It checks the
 * status box, option buttons, history buttons, the handoff to the system's browser, and closing
 * and reopening. Tests are skipped where the engine cannot load a page.
 */
#include "bancada_nuvem.h"
#include "cloud/busca/consulta_busca.h"
#include "cloud/raizes_servico.h"
#include "support/espera_eventos.h"
#include "ui/busca/abre_busca_falhas.h"
#include "ui/busca/frm_busca_falhas.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/frm_status.h"
#include "ui/toolkit/overlay.h"
#include "webengine_teste.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace travenix::teste {
namespace {

// Takes what the screen hands to the system's browser.
class TNavegadorSistema : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Abertos;
public slots:
    // Invoked by name through QDesktopServices::setUrlHandler, so it must stay a slot called Abre.
    void Abre(const QUrl& url) { Abertos << url; }
};

const QString Montadora = QStringLiteral("FIAT");
const QString Modelo = QStringLiteral("Palio");
const QString Descricao = QStringLiteral("Sensor MAP - Presente");
// Given in lower case: the header shows it as given, while the queries carry it upper-cased as
// P0105.
const QString Codigo = QStringLiteral("p0105");

// The search screen over a window, its pages coming from the local service in this process.
class TelaBuscaFalhas : public BancadaNuvem {
protected:
    void SetUp() override {
        BancadaNuvem::SetUp();
        const QString motivo = MotivoSemWebEngine();
        if (!motivo.isEmpty())
            GTEST_SKIP() << motivo.toStdString();
        FJanela = std::make_unique<QWidget>();
        FJanela->resize(480, 800);
        FJanela->show();
        // The window is made the overlays' host before any screen opens; TearDown clears it only
        // after the window is gone.
        DefineHospedeOverlays(FJanela.get());
    }
    void TearDown() override {
        ControllerHideMensagens();
        FJanela.reset();
        DefineHospedeOverlays(nullptr);
        BancadaNuvem::TearDown();
    }

    // Opens the screen on the fault and waits for the first page.
    void Abre() {
        // The close callback counts closes, so FecharAvisaEEscondeATela can check it fires exactly
        // once.
        FForm = AbreBuscaFalhas(FJanela.get(), Montadora, Modelo, Descricao, Codigo,
                                [this] { ++FFechou; });
        ASSERT_NE(FForm, nullptr);
        // Called now so the load counter is connected before the first page can finish.
        Navegador();
        ASSERT_TRUE(EsperaPagina());
    }
    QWebEngineView* Navegador() {
        auto* navegador = FForm->findChild<QWebEngineView*>(QStringLiteral("wbBusca"));
        // FConectado keeps the lambda from being connected twice, which would count each load
        // twice.
        if (navegador && !FConectado) {
            FConectado = true;
            QObject::connect(navegador, &QWebEngineView::loadFinished, [this](bool ok) {
                ++FCarregadas;
                FUltimaOk = ok;
            });
        }
        return navegador;
    }
    // Waits for the next finished load, which must have succeeded.
    bool EsperaPagina() {
        // Only loads beyond those already read count. For example, after Abre both counters are 1,
        // so the next click waits for a second load. The result is false on a 20 s timeout or when
        // that load failed, so a failed page still ends the wait.
        const int antes = FLidas;
        const bool chegou = EsperaAte([&] { return FCarregadas > antes; }, 20000);
        FLidas = FCarregadas;
        return chegou && FUltimaOk;
    }
    template <class T> T* Filho(const char* nome) {
        T* filho = FForm->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(filho, nullptr) << nome;
        return filho;
    }
    void Clica(const char* botao) {
        QTest::mouseClick(Filho<QAbstractButton>(botao), Qt::LeftButton);
    }
    QString Titulo() { return Navegador()->title(); }
    QString Texto() {
        std::optional<QString> texto;
        // toPlainText answers asynchronously; events are processed for up to 10 s, and an empty
        // string is returned if no answer came.
        Navegador()->page()->toPlainText([&texto](const QString& t) { texto = t; });
        EsperaAte([&texto] { return texto.has_value(); }, 10000);
        return texto.value_or(QString());
    }
    // The query the page was asked for, as the engine received it.
    QString ConsultaPedida() {
        // Fully decoded, so %20 and quotes compare as plain text.
        return QUrlQuery(Navegador()->url())
            .queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    }

    std::unique_ptr<QWidget> FJanela;
    TfrmBuscaFalhas* FForm = nullptr;
    bool FConectado = false;
    int FCarregadas = 0;
    int FLidas = 0;
    bool FUltimaOk = false;
    int FFechou = 0;
};

// The fault in the header, option 1's query in the edit and on the page asked for, Portuguese
// results; "Aguarde" stays up while the (slow) page loads and goes when it has.
TEST_F(TelaBuscaFalhas, BuscaMostraAFalhaEAOpcao1ComStatusEnquantoCarrega) {
    // The search page is served 600 ms late so the status box can be seen before the load ends.
    Servidor().Falhas().LigaLento(PaginaPesquisa, 600);
    // Opened directly rather than through Abre, so the screen can be checked before its first page
    // arrives.
    FForm = AbreBuscaFalhas(FJanela.get(), Montadora, Modelo, Descricao, Codigo);
    Navegador();
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_EQ(Filho<QLabel>("lblFalha")->text(), QStringLiteral("p0105 - Sensor MAP - Presente"));
    EXPECT_EQ(Filho<QLineEdit>("edtBusca")->text(), QStringLiteral("dtc fiat 'P0105'"));
    EXPECT_TRUE(Filho<QAbstractButton>("btnOpcao1")->isChecked());
    ASSERT_TRUE(EsperaAte([] { return FormStatus().Visivel(); }, 10000));
    // The status box is up while no load has finished yet.
    EXPECT_EQ(FCarregadas, 0);
    ASSERT_TRUE(EsperaPagina());
    EXPECT_FALSE(FormStatus().Visivel());
    EXPECT_EQ(Titulo(), QStringLiteral("Busca: dtc fiat 'P0105' -app"));
    // The edit shows the query without -app, but the page was asked for it with -app added.
    EXPECT_EQ(ConsultaPedida(), QStringLiteral("dtc fiat 'P0105' -app"));
    EXPECT_TRUE(Texto().contains(QStringLiteral("Idioma: lang_pt")));
    EXPECT_EQ(Navegador()->url().path(), QStringLiteral("/busca/pesquisa"));
}

TEST_F(TelaBuscaFalhas, BotoesDeOpcaoTrocamAConsulta) {
    ASSERT_NO_FATAL_FAILURE(Abre());
    const struct {
        const char* Botao;
        QString Pedida;
    } casos[] = {
        {"btnOpcao2", QStringLiteral("dtc fiat palio 'P0105' -app")},
        {"btnOpcao3", QStringLiteral("dtc fiat palio 'sensor map' -app")},
        {"btnOpcao4",
         QStringLiteral("trouble+code~falha~erro fiat palio 'P0105' 'sensor map' -app")},
        {"btnOpcao1", QStringLiteral("dtc fiat 'P0105' -app")},
    };
    // Option 1 comes last, so every button is checked moving away from the opening query and then
    // back to it.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Botao);
        Clica(caso.Botao);
        ASSERT_TRUE(EsperaPagina());
        EXPECT_TRUE(Filho<QAbstractButton>(caso.Botao)->isChecked());
        EXPECT_EQ(ConsultaPedida(), caso.Pedida);
        EXPECT_EQ(Titulo(), QStringLiteral("Busca: ") + caso.Pedida);
        // Consulta is kept encoded with -app and the language
        // (injetor%20travando%20-app&lr=lang_pt); the edit shows its readable text.
        EXPECT_EQ(Filho<QLineEdit>("edtBusca")->text(), TextoConsulta(FForm->Consulta()));
    }
}

// The user's own query with Enter; back and forward through the history, a result link
// followed, home back to the query's results, and the query handed to the system's browser.
TEST_F(TelaBuscaFalhas, ConsultaDigitadaHistoricoInicioENavegador) {
    ASSERT_NO_FATAL_FAILURE(Abre());
    EXPECT_FALSE(Filho<QAbstractButton>("btnVoltar")->isEnabled());
    auto* edit = Filho<QLineEdit>("edtBusca");
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("injetor travando"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(EsperaPagina());
    EXPECT_EQ(FForm->Consulta(), QStringLiteral("injetor%20travando%20-app&lr=lang_pt"));
    EXPECT_EQ(Titulo(), QStringLiteral("Busca: injetor travando -app"));
    // A typed query matches no option, so option 1 is no longer checked.
    EXPECT_FALSE(Filho<QAbstractButton>("btnOpcao1")->isChecked());
    EXPECT_TRUE(Filho<QAbstractButton>("btnVoltar")->isEnabled());
    EXPECT_FALSE(Filho<QAbstractButton>("btnAvancar")->isEnabled());

    Clica("btnVoltar");
    ASSERT_TRUE(EsperaPagina());
    EXPECT_EQ(Titulo(), QStringLiteral("Busca: dtc fiat 'P0105' -app"));
    EXPECT_TRUE(Filho<QAbstractButton>("btnAvancar")->isEnabled());
    Clica("btnAvancar");
    ASSERT_TRUE(EsperaPagina());
    EXPECT_EQ(Titulo(), QStringLiteral("Busca: injetor travando -app"));

    // Follows a result link inside the page as a click would, adding a page to the history.
    Navegador()->page()->runJavaScript(
        QStringLiteral("document.getElementById('resultado2').click()"));
    ASSERT_TRUE(EsperaPagina());
    EXPECT_EQ(Titulo(), QStringLiteral("Resultado 2: injetor travando -app"));
    // Inicio returns to the results of the current typed query, not the opening one.
    Clica("btnInicio");
    ASSERT_TRUE(EsperaPagina());
    EXPECT_EQ(Titulo(), QStringLiteral("Busca: injetor travando -app"));

    TNavegadorSistema sistema;
    // For the click only, http URLs go to the TNavegadorSistema slot; the handler is then removed
    // so it does not outlive the stack object.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &sistema, "Abre");
    Clica("btnNavegador");
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    ASSERT_EQ(sistema.Abertos.size(), 1);
    EXPECT_EQ(sistema.Abertos.first(), Navegador()->url());
}

// A page that cannot load still ends the wait: the status box goes.
TEST_F(TelaBuscaFalhas, PaginaQueNaoCarregaTambemFechaOStatus) {
    ASSERT_NO_FATAL_FAILURE(Abre());
    Servidor().SetOffline(true);
    Clica("btnOpcao2");
    // The failed load makes EsperaPagina false, yet it is still counted: the first page and this
    // one make 2.
    EXPECT_FALSE(EsperaPagina());
    EXPECT_EQ(FCarregadas, 2);
    EXPECT_FALSE(FormStatus().Visivel());
    // The edit already holds option 2's query although its page never loaded.
    EXPECT_EQ(Filho<QLineEdit>("edtBusca")->text(), QStringLiteral("dtc fiat palio 'P0105'"));
}

TEST_F(TelaBuscaFalhas, FecharAvisaEEscondeATela) {
    ASSERT_NO_FATAL_FAILURE(Abre());
    Clica("btnFechar");
    EXPECT_EQ(FFechou, 1);
    // The form is hidden, not destroyed, which is what lets AbreBuscaFalhas hand back the same
    // pointer below.
    EXPECT_FALSE(FForm->isVisible());
    // Opened again: the same screen, on the new fault.
    TfrmBuscaFalhas* deNovo = AbreBuscaFalhas(FJanela.get(), Montadora, Modelo,
                                              QStringLiteral("Bobina"), QStringLiteral("P0351"));
    EXPECT_EQ(deNovo, FForm);
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_EQ(Filho<QLabel>("lblFalha")->text(), QStringLiteral("P0351 - Bobina"));
    ASSERT_TRUE(EsperaPagina());
    EXPECT_EQ(Titulo(), QStringLiteral("Busca: dtc fiat 'P0351' -app"));
}

} // namespace
} // namespace travenix::teste

#include "busca_falhas_tela_test.moc"
