// The automatic search clicked through over the pty: on the generated demo's search vehicle
// (FIAT UNO 1.0 WAY, every system on the plain OBD cable) the selection screen opens the real
// search screen, which probes each system on the device simulator program and ends with the
// rows of those that answered, their fault counts and the stored list; the stop button, back,
// a pulled cable, the stored search shown again from the start list and a click on a result.
// The program's waits are real seconds here: a whole search takes about two minutes, so only
// one test runs it; the others end the search early.
#include "catalogo_demo.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "support/qt_gtest.h"
#include "teste_diagnostico_pty.h"
#include "ui/autosearch/frm_busca_automatica.h"
#include "ui/autosearch/linha_busca_automatica.h"
#include "ui/toolkit/frame_float_button.h"
#include "ui/toolkit/imagem_icone.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <gtest/gtest.h>
#include <map>

using namespace travenix;
using namespace travenix::teste;

namespace {

using A = TAmbienteDiagnosticoPty;

// The search vehicle's systems (see the demo catalogue) and the generic one on it, which the
// search treats as native.
constexpr int InjecaoComFalhas = PrimeiroSistemaBusca;
constexpr int InjecaoMuda = PrimeiroSistemaBusca + 1;
constexpr int AirbagComMensagem = PrimeiroSistemaBusca + 2;
constexpr int Painel = PrimeiroSistemaBusca + 3;
constexpr int ImobilizadorMudo = PrimeiroSistemaBusca + 4;
constexpr int TransmissaoRecusadaUmaVez = PrimeiroSistemaBusca + 5;
constexpr int ArRecusadoDuasVezes = PrimeiroSistemaBusca + 6;
constexpr int Carroceria = PrimeiroSistemaBusca + 7;

// A whole search of the vehicle, with its native system's reconnection.
constexpr int PrazoBuscaMs = 300000;

struct TLinhaTela {
    int SistemaID = 0; // 0: the footer
    QString Texto, Status, Imagem;
    bool operator==(const TLinhaTela&) const = default;
};

class BuscaPtyTest : public TesteDiagnosticoPty {
protected:
    // The simulator started and the search vehicle's categories shown.
    void AteCategorias() {
        ASSERT_NO_FATAL_FAILURE(Prepara());
        const QList<QPair<QString, QString>> passos = {
            {QStringLiteral("lstModalidades"), QStringLiteral("icon_auto")},
            {QStringLiteral("lstMontadoras"), QStringLiteral("FIAT")},
            {QStringLiteral("lstGrupos"), QStringLiteral("UNO")},
            {QStringLiteral("lstModelos"), QStringLiteral("1.0 WAY")}};
        for (const auto& [lista, chave] : passos) {
            const auto erro = Ambiente->ClicaEntrada(lista, chave);
            ASSERT_FALSE(erro) << *erro;
        }
    }
    // The search entry of that list, up to the search screen.
    void IniciaBusca(const QString& lista = QStringLiteral("lstCategorias")) {
        const auto erro = Ambiente->ClicaEntrada(lista, QStringLiteral("BUSCAAUTOMATICA"));
        ASSERT_FALSE(erro) << *erro;
        ASSERT_TRUE(EsperaAte([this] { return Visivel(); }, 20000)) << A::Tela();
    }

    TfrmBuscaAutomatica* Busca() const { return Ambiente->Frm->findChild<TfrmBuscaAutomatica*>(); }
    bool Visivel() const { return Busca() && Busca()->isVisible(); }
    QListWidget* Resultados() const {
        return Busca()->findChild<QListWidget*>(QStringLiteral("ltvBuscaAutomatica"));
    }
    QList<TLinhaTela> Linhas() const {
        QList<TLinhaTela> linhas;
        if (!Visivel())
            return linhas;
        QListWidget* lista = Resultados();
        for (int i = 0; i < lista->count(); ++i) {
            auto* linha = static_cast<TLinhaBuscaAutomatica*>(lista->itemWidget(lista->item(i)));
            linhas.append({lista->item(i)->data(Qt::UserRole).toInt(), linha->Texto(),
                           linha->StatusTexto(), linha->Imagem()});
        }
        return linhas;
    }
    std::optional<TLinhaTela> Linha(int sistema) const {
        for (const TLinhaTela& l : Linhas())
            if (l.SistemaID == sistema)
                return l;
        return std::nullopt;
    }
    // The footer is there and the list takes clicks again.
    bool Terminou() const {
        const QList<TLinhaTela> linhas = Linhas();
        return !linhas.isEmpty() && linhas.last().SistemaID == 0 && Resultados()->isEnabled();
    }
    void ClicaLinha(int sistema) {
        QListWidget* lista = Resultados();
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole).toInt() == sistema) {
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                  lista->visualItemRect(lista->item(i)).center());
                return;
            }
        ADD_FAILURE() << "sem a linha " << sistema;
    }

    // What the vehicle's package says it holds: its number of stored faults.
    static int FalhasDoPacote(int sistema) {
        QFile arquivo(Contexto().PastaZips +
                      QStringLiteral("%1.flx").arg(sistema, 5, 10, QLatin1Char('0')));
        if (!arquivo.open(QIODevice::ReadOnly))
            return -1;
        const QJsonObject raiz = QJsonDocument::fromJson(arquivo.readAll()).object();
        return static_cast<int>(
            raiz[QStringLiteral("falhas")][QStringLiteral("lista")].toArray().size());
    }
    static QString StatusComFalhas(int falhas) {
        return Traduz(QStringLiteral("ComunicacaoOK")) + u' ' +
               Traduz(QStringLiteral("TotalDeFalhas")) + QString::number(falhas) + u')';
    }
    static std::unique_ptr<TListaDiagnosticos> Gravada() {
        return CarregaListaDiagnosticosJson(Contexto().PastaDados + ArquivoBuscaAutomatica);
    }
    // The systems of the stored list by number, with whether they answered.
    static std::map<int, bool> Comunicaram(const TListaDiagnosticos& lista) {
        std::map<int, bool> sistemas;
        for (const auto& d : lista)
            sistemas[d->SistemaID()] = d->Comunicou();
        return sistemas;
    }
    static bool Mensagem(const QString& chave, int ms = 20000) { return A::Ve(Traduz(chave), ms); }
};

TEST_F(BuscaPtyTest, WholeSearchKeepsTheAnsweringSystemsShowsThemAgainAndOneClickRunsOne) {
    ASSERT_NO_FATAL_FAILURE(AteCategorias());
    ASSERT_NO_FATAL_FAILURE(IniciaBusca());
    EXPECT_FALSE(Resultados()->isEnabled()) << "no clicks while probing";
    EXPECT_TRUE(Busca()->findChild<TframeFloatButton*>()) << "the stop button over the list";
    EXPECT_EQ(Busca()->findChild<QLabel*>(QStringLiteral("lblModeloDesc"))->text(),
              QStringLiteral("UNO 1.0 WAY"));
    // The device refuses the loads as these systems come up: once, then twice.
    bool recusouUma = false, recusouDuas = false;
    const bool terminou = EsperaAte(
        [&] {
            if (!recusouUma && Linha(TransmissaoRecusadaUmaVez))
                recusouUma = Ambiente->Sim.Comando(QStringLiteral("recusa-carga 1")) == "ok";
            if (!recusouDuas && Linha(ArRecusadoDuasVezes))
                recusouDuas = Ambiente->Sim.Comando(QStringLiteral("recusa-carga 2")) == "ok";
            return Terminou() || !Visivel();
        },
        PrazoBuscaMs);
    ASSERT_TRUE(terminou && Visivel()) << A::Tela();
    EXPECT_TRUE(recusouUma && recusouDuas);
    EXPECT_FALSE(Busca()->findChild<TframeFloatButton*>());

    // The rows of the systems that answered, each with its fault count, then the footer.
    std::map<int, QString> statuses;
    for (const TLinhaTela& l : Linhas()) {
        statuses[l.SistemaID] = l.Status;
        if (l.SistemaID != 0) {
            EXPECT_EQ(l.Imagem, QStringLiteral("icon_ok")) << l.SistemaID;
        }
    }
    EXPECT_EQ(statuses[0], QString()) << "the footer has no status";
    EXPECT_EQ(Linhas().last().Texto, Traduz(QStringLiteral("FimBuscaAutomatica")));
    std::map<int, QString> esperados;
    for (int s :
         {InjecaoComFalhas, Painel, TransmissaoRecusadaUmaVez, ArRecusadoDuasVezes, Carroceria})
        esperados[s] = StatusComFalhas(FalhasDoPacote(s));
    esperados[0] = QString();
    // The native system is judged by its presence: its count is the generic package's.
    ASSERT_TRUE(statuses.contains(SistemaGenerico)) << A::Tela();
    EXPECT_TRUE(statuses[SistemaGenerico].startsWith(Traduz(QStringLiteral("ComunicacaoOK"))));
    statuses.erase(SistemaGenerico);
    EXPECT_EQ(statuses, esperados);
    EXPECT_GT(FalhasDoPacote(Carroceria), 0);

    // Every candidate is stored, those that answered and those that did not.
    const auto gravada = Gravada();
    ASSERT_TRUE(gravada);
    EXPECT_EQ(Comunicaram(*gravada), (std::map<int, bool>{{SistemaGenerico, true},
                                                          {InjecaoComFalhas, true},
                                                          {InjecaoMuda, false},
                                                          {AirbagComMensagem, false},
                                                          {Painel, true},
                                                          {ImobilizadorMudo, false},
                                                          {TransmissaoRecusadaUmaVez, true},
                                                          {ArRecusadoDuasVezes, true},
                                                          {Carroceria, true}}));

    // Back, and the stored search from the start list: the same rows, nothing probed.
    const QList<TLinhaTela> linhas = Linhas();
    A::Clica(Busca()->findChild<QPushButton*>(QStringLiteral("imgBack")));
    ASSERT_TRUE(EsperaAte([this] { return !Busca(); }));
    Ambiente->Frm->Home();
    const auto ultima =
        Ambiente->ClicaEntrada(QStringLiteral("lstModalidades"), QStringLiteral("icon_last"));
    ASSERT_FALSE(ultima) << *ultima;
    ASSERT_TRUE(EsperaAte([this] { return Visivel() && Terminou(); })) << A::Tela();
    EXPECT_EQ(Linhas(), linhas);
    EXPECT_FALSE(Busca()->findChild<TframeFloatButton*>()) << "nothing is probed";

    // The search let the device go, and freeing its session reset it (a second's silence): a
    // click after that connects again and opens the system's hub at once.
    ProcessaEventos(1500);
    ClicaLinha(Painel);
    ASSERT_TRUE(
        EsperaAte([this] { return Ambiente->Hub() && Ambiente->Hub()->isVisible(); }, 30000))
        << A::Tela();
    EXPECT_EQ(SelecaoAtual().SistemaID, Painel);
}

TEST_F(BuscaPtyTest, TheStopEndsTheSearchAtTheNextStepAndStoresEveryCandidate) {
    ASSERT_NO_FATAL_FAILURE(AteCategorias());
    ASSERT_NO_FATAL_FAILURE(IniciaBusca());
    ASSERT_TRUE(EsperaAte([this] { return Linhas().size() == 1; }, 20000)) << A::Tela();
    const int primeiro = Linhas().first().SistemaID;
    A::Clica(Busca()->findChild<TframeFloatButton*>()->ImgNext());
    EXPECT_EQ(A::Status(), Traduz(QStringLiteral("Aguarde")));
    // Nothing answered before the stop: the screen closes with the message.
    ASSERT_TRUE(Mensagem(QStringLiteral("NenhumSistemaComunicou"), 60000)) << A::Tela();
    EXPECT_TRUE(EsperaAte([this] { return !Busca(); }));
    const auto gravada = Gravada();
    ASSERT_TRUE(gravada);
    EXPECT_EQ(gravada->Count(), SistemasBusca + 1);
    for (const auto& d : *gravada) {
        EXPECT_FALSE(d->Comunicou()) << d->SistemaID();
        // Only the system probed when the stop came got a status.
        EXPECT_EQ(d->Status().isEmpty(), d->SistemaID() != primeiro) << d->SistemaID();
    }
}

TEST_F(BuscaPtyTest, BackWhileProbingLeavesTheScreenAndTheDeviceToTheSelection) {
    ASSERT_NO_FATAL_FAILURE(AteCategorias());
    ASSERT_NO_FATAL_FAILURE(IniciaBusca());
    ASSERT_TRUE(EsperaAte([this] { return Linhas().size() == 1; }, 20000)) << A::Tela();
    A::Clica(Busca()->findChild<QPushButton*>(QStringLiteral("imgBack")));
    ASSERT_TRUE(EsperaAte([this] { return !Busca(); })) << A::Tela();
    EXPECT_EQ(Ambiente->Aba(), QStringLiteral("tbiCategoria"));
    // The search's timers and the device's events reach no screen any more: nothing is
    // shown, nothing is stored, and the device answers the selection's next diagnosis.
    ProcessaEventos(3000);
    EXPECT_EQ(teste::Mensagem(), QString());
    EXPECT_FALSE(QFile::exists(Contexto().PastaDados + ArquivoBuscaAutomatica));
    ASSERT_FALSE(Ambiente->ClicaEntrada(QStringLiteral("lstCategorias"), QStringLiteral("PAINEL")));
    const auto erro =
        Ambiente->ClicaEntrada(QStringLiteral("lstSistemas"), QStringLiteral("PAINEL"));
    ASSERT_FALSE(erro) << *erro;
    EXPECT_TRUE(Ambiente->AteComunicar()) << A::Tela();
}

TEST_F(BuscaPtyTest, APulledCableEndsTheSearchWithAMessageAndKeepsTheResultsSoFar) {
    ASSERT_NO_FATAL_FAILURE(AteCategorias());
    ASSERT_NO_FATAL_FAILURE(IniciaBusca());
    // The first system answers but holds its faults back; the cable goes while the search
    // waits for them.
    ASSERT_EQ(Ambiente->Sim.Comando(QStringLiteral("sem-resposta 13")), "ok");
    ASSERT_TRUE(EsperaAte([this] { return Busca()->Logica().Etapa() == ebaAguardaFalhas; }, 60000))
        << A::Tela();
    const int primeiro = Linhas().first().SistemaID;
    ASSERT_EQ(Ambiente->Sim.Comando(QStringLiteral("puxa-cabo")), "ok");
    ASSERT_TRUE(Mensagem(QStringLiteral("PerdaDeComunicacao"), 60000)) << A::Tela();
    EXPECT_TRUE(EsperaAte([this] { return !Busca(); }));
    const auto gravada = Gravada();
    ASSERT_TRUE(gravada);
    EXPECT_EQ(gravada->Count(), SistemasBusca + 1);
    EXPECT_TRUE(Comunicaram(*gravada)[primeiro]);
}

} // namespace
