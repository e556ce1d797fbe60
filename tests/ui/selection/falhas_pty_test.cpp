// The faults tab clicked through over the pty: the selection screen on the generated demo
// catalogue reaches the hub against the device simulator program, and every line the tab
// lists is checked against the catalogue's own rows for the faults the vehicle's package
// sends. Requests, erase and a cable pulled while the faults are on their way.
#include "cenario.h"
#include "database/catalogo_sessao.h"
#include "database/catalogo_sistema.h"
#include "database/catalogo_textos.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "selection/ultimos_sistemas.h"
#include "support/qt_gtest.h"
#include "support/texto_pdf.h"
#include "teste_diagnostico_pty.h"
#include "ui/toolkit/escala.h"

#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

using A = TAmbienteDiagnosticoPty;
using TTipo = TFalhaCenario::TTipo;

struct TSistemaDemo {
    QString Modelo, Categoria, Sistema, Script;
};
// Its vehicle keeps faults of all five frame kinds, one of them permanent, and pauses the
// keep-alive around the reading.
const TSistemaDemo Injecao{QStringLiteral("1.0 FIRE"), QStringLiteral("INJEÇÃO ELETRÔNICA"),
                           QStringLiteral("DELPHI MT80"), QStringLiteral("01009.flx")};
// Its vehicle keeps none, after one question.
const TSistemaDemo ArCondicionado{QStringLiteral("1.0 FIRE"), QStringLiteral("AC/AQUECIMENTO"),
                                  QStringLiteral("AR CONDICIONADO DIGITAL"),
                                  QStringLiteral("01016.flx")};

QString Hexa(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex().toUpper());
}
QString SemZerosAEsquerda(QString texto) {
    while (texto.startsWith(u'0'))
        texto.remove(0, 1);
    return texto;
}

// What the tab must show for a fault the package sends, from the catalogue rows of the
// system's two fault groups: code - description [- message] [- status]; a code the catalogue
// (or the device) does not describe is shown as reserved.
class TLinhasEsperadas {
public:
    TLinhasEsperadas(qint64 modelo, qint64 sistema) {
        TGruposAssociacao grupos;
        if (!GruposAssociacao(*DmTravenix(), FOpcoes, modelo, sistema, grupos))
            throw std::runtime_error("par modelo-sistema ausente");
        FCatalogo =
            FalhasDoSistema(*DmTravenix(), FOpcoes, grupos.GrupoFalhas, grupos.GrupoFalhasGen);
    }

    QString Linha(const TFalhaCenario& f) const {
        const QString reservado = Traduz(QStringLiteral("CodigoReservado"));
        const quint8 codigo = static_cast<quint8>(f.Codigo.at(0));
        const TFalhaCatalogo* achada = nullptr;
        qint64 status = f.Status;
        bool comMensagem = true;
        switch (f.Tipo) {
        case TTipo::Reservado:
            return Hexa(f.Codigo) + QStringLiteral(" - ") + reservado;
        case TTipo::Generico:
            if (f.Status & 1)
                return QString(QStringLiteral("?PCBUS").at((f.Status & 0x0E) / 2)) +
                       Hexa(f.Codigo) + Hexa(f.Msg) + QStringLiteral(" - ") + reservado;
            achada = PorScanner(codigo + f.Pagina * 256u);
            status = f.Status >> 4;
            break;
        case TTipo::Conhecido:
            achada = PorScanner(codigo % 128u + f.Pagina * 128u);
            status = codigo & 0x80 ? 0 : 1;
            comMensagem = false;
            break;
        case TTipo::Novo:
        case TTipo::NovoExt:
            achada = PorHexa(SemZerosAEsquerda(Hexa(f.Codigo)));
            break;
        }
        QString linha = achada
                            ? achada->FalhaPC + QStringLiteral(" - ") + achada->Descricao
                            : SemZerosAEsquerda(Hexa(f.Codigo)) + QStringLiteral(" - ") + reservado;
        qint64 mensagem = 0;
        for (const char byte : f.Msg)
            mensagem = mensagem << 8 | static_cast<quint8>(byte);
        for (const QString& extra :
             {comMensagem ? TituloMensagemAdicionalFalha(*DmTravenix(), FOpcoes, mensagem)
                          : QString(),
              TituloStatusFalha(*DmTravenix(), FOpcoes, status)})
            if (!extra.isEmpty())
                linha += QStringLiteral(" - ") + extra;
        return linha;
    }

private:
    const TFalhaCatalogo* PorScanner(quint64 id) const {
        return Primeira([id](const TFalhaCatalogo& f) { return f.ScannerID == id; });
    }
    const TFalhaCatalogo* PorHexa(const QString& hexa) const {
        return Primeira([&hexa](const TFalhaCatalogo& f) { return f.CodHexa == hexa; });
    }
    template <class P> const TFalhaCatalogo* Primeira(P p) const {
        const auto it = std::find_if(FCatalogo.begin(), FCatalogo.end(), p);
        return it == FCatalogo.end() ? nullptr : &*it;
    }

    TOpcoesCatalogo FOpcoes;
    std::vector<TFalhaCatalogo> FCatalogo;
};

class FalhasPtyTest : public TesteDiagnosticoPty {
protected:
    // From the start list to the hub with the vehicle link up, on its faults tab.
    void AteOHub(const TSistemaDemo& sistema) {
        ASSERT_NO_FATAL_FAILURE(Prepara());
        const auto erro = Ambiente->AteSistema(sistema.Categoria, sistema.Sistema, sistema.Modelo);
        ASSERT_FALSE(erro) << *erro;
        ASSERT_TRUE(Ambiente->AteComunicar()) << A::Tela();
        Lista = Ambiente->Hub()->findChild<QListWidget*>(QStringLiteral("ltvFalhas"));
        ASSERT_NE(Lista, nullptr);
        ASSERT_TRUE(Lista->isVisible()) << "the hub opens on its faults tab";
    }
    void Clica(const char* botao) {
        A::Clica(Ambiente->Hub()->findChild<QPushButton*>(QString::fromLatin1(botao)));
    }
    // "Solicitar Falhas", then the lines once the list is built and the status is gone.
    QStringList Solicita() {
        Clica("retSolicitaFalhas");
        EXPECT_EQ(Lista->count(), 0) << "the list is cleared at once";
        if (!EsperaAte([this] { return Lista->count() > 0 && A::Status().isEmpty(); }, 10000))
            ADD_FAILURE() << A::Tela().toStdString();
        return Linhas();
    }
    QStringList Linhas() const {
        QStringList linhas;
        for (int i = 0; i < Lista->count(); ++i)
            linhas << Lista->itemWidget(Lista->item(i))
                          ->findChild<QLabel*>(QStringLiteral("txtMain"))
                          ->text();
        return linhas;
    }
    // Each line's mark after an erase (empty when it has none).
    QStringList Marcas() const {
        QStringList marcas;
        for (int i = 0; i < Lista->count(); ++i)
            marcas << Lista->itemWidget(Lista->item(i))
                          ->findChild<QLabel*>(QStringLiteral("lblMarca"))
                          ->text();
        return marcas;
    }
    // The faults of the package the device holds, as the tab must list them; with
    // soPermanentes, those an erase keeps.
    QStringList Esperadas(const TSistemaDemo& sistema, bool soPermanentes = false) const {
        // The device keeps its files under upper-case names.
        QFile pacote(Ambiente->FTemp.path() + QStringLiteral("/sim/storage/") +
                     sistema.Script.toUpper());
        EXPECT_TRUE(pacote.open(QIODevice::ReadOnly)) << pacote.fileName().toStdString();
        const TCenario cenario = LeCenario(pacote.readAll());
        const TLinhasEsperadas catalogo(SelecaoAtual().ModeloID, SelecaoAtual().SistemaID);
        QStringList linhas;
        for (const auto& falha : cenario.Falhas)
            if (!soPermanentes || falha.Permanente)
                linhas << catalogo.Linha(falha);
        return linhas;
    }
    static QStringList Ordenadas(QStringList linhas) {
        linhas.sort();
        return linhas;
    }
    // Leaves the hub through its exit; the history record is saved.
    void Sai() {
        Clica("imgExit");
        ASSERT_TRUE(A::Ve(Traduz(QStringLiteral("ConfirmaFecharDiag")), 5000));
        Responde("imgOk");
        ASSERT_TRUE(A::Ve(Traduz(QStringLiteral("NaoEsquecaScanner")))) << A::Tela();
    }
    static std::unique_ptr<TListaDiagnosticos> Historico() {
        auto lido = std::make_unique<TListaDiagnosticos>(TTipoListaDiagnostico::ldUltimosSistemas);
        lido->LoadFromFileIni(Contexto().PastaDados + ArquivoUltTestados);
        return lido;
    }

    QListWidget* Lista = nullptr;
};

TEST_F(FalhasPtyTest, EveryKindIsListedAsTheCatalogueDescribesItAndRecordedOnce) {
    ASSERT_NO_FATAL_FAILURE(AteOHub(Injecao));
    EXPECT_EQ(Linhas(), QStringList{Traduz(QStringLiteral("SoliciteFalhas"))});

    // A narrow window: the scroll bar comes with the lines and takes its width, and every
    // line wraps anew at the list's width less its margins (8 each side) and the icon (36),
    // as high as its text and one text line more, at least 44.
    Ambiente->Janela->resize(420, 600);
    ProcessaEventos(100);
    ASSERT_FALSE(Lista->verticalScrollBar()->isVisible());
    const QStringList esperadas = Esperadas(Injecao);
    ASSERT_EQ(esperadas.size(), 7);
    EXPECT_EQ(Ordenadas(Solicita()), Ordenadas(esperadas));
    ASSERT_TRUE(EsperaAte([this] { return Lista->verticalScrollBar()->isVisible(); }, 2000));
    ProcessaEventos(100);
    const TEscala e(Contexto().FatorEscala);
    const int largura = Lista->viewport()->width() - 2 * e(8) - e(36);
    for (int i = 0; i < Lista->count(); ++i) {
        auto* txtMain = Lista->itemWidget(Lista->item(i))->findChild<QLabel*>("txtMain");
        const QFontMetrics medidas(txtMain->font());
        const int texto =
            medidas.boundingRect(QRect(0, 0, largura, INT_MAX), Qt::TextWordWrap, txtMain->text())
                .height();
        EXPECT_EQ(Lista->item(i)->sizeHint().height(),
                  std::max(e(44), texto + medidas.lineSpacing()))
            << txtMain->text().toStdString();
    }
    // Every line carries its history record, with the code shown.
    for (int i = 0; i < Lista->count(); ++i) {
        const QString json = Lista->item(i)->data(Qt::UserRole + 1).toString();
        const QString codigo = Linhas().at(i).section(QStringLiteral(" - "), 0, 0);
        EXPECT_TRUE(json.contains(QStringLiteral("\"") + codigo + u'"')) << json.toStdString();
    }

    // Asked again: the same lines, and still one history record per fault.
    EXPECT_EQ(Ordenadas(Solicita()), Ordenadas(esperadas));
    ASSERT_NO_FATAL_FAILURE(Sai());
    const auto historico = Historico();
    ASSERT_EQ(historico->Count(), 1);
    EXPECT_EQ(historico->Items(0)->ListaFalhas().Count(), esperadas.size());
}

TEST_F(FalhasPtyTest, AVehicleWithoutFaultsSaysSo) {
    ASSERT_NO_FATAL_FAILURE(AteOHub(ArCondicionado));
    ASSERT_TRUE(Esperadas(ArCondicionado).isEmpty());
    EXPECT_EQ(Solicita(), QStringList{Traduz(QStringLiteral("NenhumaFalhaEncontradaVeiculo"))});
    EXPECT_EQ(Lista->item(0)->data(Qt::UserRole + 1).toString(), "") << "a message line";
}

TEST_F(FalhasPtyTest, ErasedFaultsAreGoneExceptThePermanentOnesAndTheReportSaysSo) {
    ASSERT_NO_FATAL_FAILURE(AteOHub(Injecao));
    const QStringList antes = Solicita();
    ASSERT_EQ(antes.size(), 7);

    Clica("retApagaFalhas");
    ASSERT_TRUE(EsperaAte(
        [this] { return Linhas() == QStringList{Traduz(QStringLiteral("FalhasApagadasSucesso"))}; },
        10000))
        << A::Tela();

    // The permanent fault is still there; the others are listed as gone, as they read before.
    const QStringList permanentes = Esperadas(Injecao, true);
    ASSERT_EQ(permanentes.size(), 1);
    QStringList esperadas = permanentes;
    esperadas << Traduz(QStringLiteral("RelatorioFalhasAusentes"));
    QStringList marcas{Traduz(QStringLiteral("RelatorioFalhaPresente")), QString()};
    for (const QString& linha : antes)
        if (!permanentes.contains(linha)) {
            esperadas << linha;
            marcas << Traduz(QStringLiteral("RelatorioFalhaResolvida"));
        }
    EXPECT_EQ(Solicita(), esperadas);
    EXPECT_EQ(Marcas(), marcas);

    // "Relatório": the PDF holds both readings; with no viewer here the message names it.
    Clica("retRelatorioFalhas");
    ASSERT_TRUE(EsperaAte([] { return !Mensagem().isEmpty(); }, 10000)) << A::Tela();
    const QDir relatorios(Contexto().PastaDados + QStringLiteral("relatorios"));
    const QStringList pdfs = relatorios.entryList({QStringLiteral("relatorio_*.pdf")});
    ASSERT_EQ(pdfs.size(), 1);
    const QString arquivo = relatorios.filePath(pdfs[0]);
    EXPECT_TRUE(Mensagem().contains(QDir::toNativeSeparators(arquivo))) << A::Tela();
    const QString texto = FrasesPdf(arquivo);
    EXPECT_TRUE(texto.contains(QStringLiteral("Leitura 2"))) << texto;
    for (const QString& linha : antes)
        EXPECT_TRUE(texto.contains(linha.section(QStringLiteral(" - "), 0, 0))) << linha;
}

TEST_F(FalhasPtyTest, CablePulledWhileTheFaultsAreComingIsToldAndTheHistoryKept) {
    ASSERT_NO_FATAL_FAILURE(AteOHub(Injecao));
    Clica("retSolicitaFalhas");
    EXPECT_EQ(Ambiente->Sim.Comando(QStringLiteral("puxa-cabo")), "ok");

    ASSERT_TRUE(A::Ve(Traduz(QStringLiteral("PerdaDeComunicacao")))) << A::Tela();
    EXPECT_TRUE(EsperaAte([this] { return Ambiente->Hub() == nullptr; }, 2000));
    EXPECT_EQ(A::Status(), "") << "no countdown left behind";
    EXPECT_EQ(Historico()->Count(), 1) << "the history is saved on the fatal path too";
}

} // namespace
