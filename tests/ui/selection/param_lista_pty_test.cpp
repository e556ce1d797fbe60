// The hub's parameters tab clicked through over the pty: the selection screen on the generated
// demo catalogue reaches the hub against the device simulator program; the two lists hold the
// system's parameters the vehicle offers, as the catalogue describes them, and lines are
// ticked one by one and a whole list at a time.
#include "cenario.h"
#include "diagnosis/session/carrega_catalogo.h"
#include "support/qt_gtest.h"
#include "teste_diagnostico_pty.h"
#include "ui/diagnosis/botao_aba.h"

#include <QCheckBox>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

using A = TAmbienteDiagnosticoPty;

// Its package offers all of the system's parameters but one with graph limits.
const QString Categoria = QStringLiteral("AC/AQUECIMENTO");
const QString Sistema = QStringLiteral("AR CONDICIONADO DIGITAL");
const QString Script = QStringLiteral("01016.FLX");

constexpr int PapelMarcada = Qt::UserRole + 1;
const QColor Preto = QColor::fromRgba(0xFF000000);
const QColor CorMarcada = QColor::fromRgba(0xFF006DB3);
const QColor CorTodos = QColor::fromRgba(0xFF23B2F3);

// A line as the test sees it: tag, text, checkmark and colour.
struct TLinha {
    quint32 ID;
    QString Texto;
    bool Marcada;
    QColor Cor;
    bool operator==(const TLinha&) const = default;
};
void PrintTo(const TLinha& l, std::ostream* os) {
    *os << l.ID << ' ' << l.Texto.toStdString() << (l.Marcada ? " marcada " : " ")
        << l.Cor.name().toStdString();
}

class ParamListaPtyTest : public TesteDiagnosticoPty {
protected:
    // From the start list to the hub with the vehicle link up, then its parameters tab.
    void AteOsParametros() {
        ASSERT_NO_FATAL_FAILURE(Prepara());
        const auto erro = Ambiente->AteSistema(Categoria, Sistema);
        ASSERT_FALSE(erro) << *erro;
        ASSERT_TRUE(Ambiente->AteComunicar()) << A::Tela();
        A::Clica(Hub<TBotaoAba>("btnGridParam"));
        CVG = Hub<QListWidget>("ltvParamCVG");
        SVG = Hub<QListWidget>("ltvParamSVG");
        ASSERT_TRUE(CVG && SVG);
        ASSERT_TRUE(EsperaAte([this] { return CVG->isVisible() && SVG->isVisible(); }, 2000));
    }
    template <class T> T* Hub(const char* nome) const {
        return Ambiente->Hub()->findChild<T*>(QString::fromLatin1(nome));
    }
    static QList<TLinha> Linhas(QListWidget* lista) {
        QList<TLinha> linhas;
        for (int i = 0; i < lista->count(); ++i) {
            const QListWidgetItem* item = lista->item(i);
            linhas.append({item->data(Qt::UserRole).toUInt(), item->text(),
                           item->data(PapelMarcada).toBool(), item->foreground().color()});
        }
        return linhas;
    }
    static void ClicaLinha(QListWidget* lista, int linha) {
        lista->scrollToItem(lista->item(linha));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->item(linha)).center());
    }
    // The session's parameters as the catalogue loads them, less those the package the device
    // holds does not offer, unticked.
    template <class TLista> QList<TLinha> Esperadas() const {
        TLista lista;
        if constexpr (std::is_same_v<TLista, TListaParametrosVG>)
            CarregaParametrosVG(*DmTravenix(), {}, SelecaoAtual().ModeloID,
                                SelecaoAtual().SistemaID, lista);
        else
            CarregaParametros(*DmTravenix(), {}, SelecaoAtual().ModeloID, SelecaoAtual().SistemaID,
                              lista);
        QFile pacote(Ambiente->FTemp.path() + QStringLiteral("/sim/storage/") + Script);
        EXPECT_TRUE(pacote.open(QIODevice::ReadOnly)) << pacote.fileName().toStdString();
        const TCenario cenario = LeCenario(pacote.readAll());
        QList<TLinha> linhas;
        for (const auto& p : lista) {
            if (cenario.Disponiveis && !cenario.Disponiveis->contains(p->ID()))
                continue;
            const QString unidade = p->Unidade().Titulo();
            linhas.append({p->ID(),
                           unidade.isEmpty() ? p->Titulo()
                                             : p->Titulo() + QStringLiteral(" (") + unidade + u')',
                           false, Preto});
        }
        CatalogoCVG += std::is_same_v<TLista, TListaParametrosVG> ? lista.Count() : 0;
        return linhas;
    }
    static QList<TLinha> Marcadas(QList<TLinha> linhas, const QList<int>& quais, QColor cor) {
        for (const int i : quais) {
            linhas[i].Marcada = true;
            linhas[i].Cor = cor;
        }
        return linhas;
    }

    QListWidget* CVG = nullptr;
    QListWidget* SVG = nullptr;
    mutable int CatalogoCVG = 0;
};

TEST_F(ParamListaPtyTest, ListsWhatTheVehicleOffersAndTicksLinesAndWholeLists) {
    ASSERT_NO_FATAL_FAILURE(AteOsParametros());
    const QList<TLinha> cvg = Esperadas<TListaParametrosVG>();
    const QList<TLinha> svg = Esperadas<TListaParametros>();
    ASSERT_GE(cvg.size(), 2);
    ASSERT_GE(svg.size(), 1);
    ASSERT_EQ(cvg.size(), CatalogoCVG - 1) << "the parameter the vehicle withholds is not listed";
    EXPECT_EQ(Linhas(CVG), cvg);
    EXPECT_EQ(Linhas(SVG), svg);
    // Both lists: the graph list on the left half, the plain one on the right.
    auto* frame = Hub<QWidget>("frameParamLista");
    const QRect esquerda = Hub<QWidget>("retCVG")->geometry();
    const QRect direita = Hub<QWidget>("retSVG")->geometry();
    EXPECT_EQ(esquerda.left(), 0);
    EXPECT_LE(esquerda.right(), frame->width() / 2);
    EXPECT_GE(direita.left(), frame->width() / 2);
    EXPECT_EQ(direita.right(), frame->width() - 1);

    // One line at a time: ticked, and unticked by a second click.
    ClicaLinha(SVG, 0);
    EXPECT_EQ(Linhas(SVG), Marcadas(svg, {0}, CorMarcada));
    ClicaLinha(CVG, 1);
    EXPECT_EQ(Linhas(CVG), Marcadas(cvg, {1}, CorMarcada));
    ClicaLinha(CVG, 1);
    EXPECT_EQ(Linhas(CVG), cvg);

    // A whole list with its switch, on and off; the other list keeps its tick.
    auto* todos = Hub<QCheckBox>("swtTodosCVG");
    A::Clica(todos);
    EXPECT_TRUE(todos->isChecked());
    QList<int> todas;
    for (int i = 0; i < cvg.size(); ++i)
        todas << i;
    EXPECT_EQ(Linhas(CVG), Marcadas(cvg, todas, CorTodos));
    A::Clica(todos);
    EXPECT_FALSE(todos->isChecked());
    EXPECT_EQ(Linhas(CVG), cvg);
    EXPECT_EQ(Linhas(SVG), Marcadas(svg, {0}, CorMarcada));

    // A line is ticked: the hub opens the screen that reads them.
    A::Clica(Hub<QPushButton>("recIniciaContinuo"));
    EXPECT_TRUE(EsperaAte(
        [this] {
            auto* tela = Hub<QWidget>("frmParamVersao2");
            return tela && tela->isVisible();
        },
        3000))
        << A::Tela();
}

TEST_F(ParamListaPtyTest, NothingTickedIsToldBeforeReading) {
    ASSERT_NO_FATAL_FAILURE(AteOsParametros());
    A::Clica(Hub<QPushButton>("recIniciaContinuo"));
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("NenhumParamSelecionado")));
}

} // namespace
