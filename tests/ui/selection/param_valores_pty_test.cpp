// The live parameter screen clicked through over the pty: on the generated demo, every
// parameter of the injection system of the FIAT PALIO 1.0 FIRE ticked on the hub's tab,
// "Inicia Contínuo" opens the screen whose tiles follow the simulated vehicle, formatted by
// their format codes; the pages turn both ways, "Gráfico" with one parameter opens the graph
// and "Voltar" comes back; "Finalizar" returns to the hub.
#include "diagnosis/model/valor_parametro.h"
#include "diagnosis/session/consulta_status_catalogo.h"
#include "support/qt_gtest.h"
#include "teste_diagnostico_pty.h"
#include "ui/diagnosis/botao_aba.h"
#include "ui/params/grid_parametros.h"
#include "ui/params/obj_parametro_base.h"
#include "ui/toolkit/retangulo.h"

#include <QCheckBox>
#include <QDir>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

using A = TAmbienteDiagnosticoPty;

// The demo system with the most parameters: every format the program knows, graph limits.
const QString Categoria = QStringLiteral("INJEÇÃO ELETRÔNICA");
const QString Sistema = QStringLiteral("DELPHI MT80");

class ParamValoresPtyTest : public TesteDiagnosticoPty {
protected:
    // Status titles come from the catalogue, as the program's start installs them.
    void TearDown() override {
        SetConsultaStatusParametro({});
        TesteDiagnosticoPty::TearDown();
    }

    // From the start list to the hub's parameters tab with every parameter ticked, then the
    // live screen reading.
    void AteOsValores() {
        ASSERT_NO_FATAL_FAILURE(Prepara());
        InstalaConsultaStatusParametro(*DmTravenix(), {});
        const auto erro = Ambiente->AteSistema(Categoria, Sistema);
        ASSERT_FALSE(erro) << *erro;
        ASSERT_TRUE(Ambiente->AteComunicar()) << A::Tela();
        A::Clica(Hub<TBotaoAba>("btnGridParam"));
        auto* cvg = Hub<QCheckBox>("swtTodosCVG");
        auto* svg = Hub<QCheckBox>("swtTodosSVG");
        ASSERT_TRUE(cvg && svg);
        ASSERT_TRUE(EsperaAte([&] { return cvg->isVisible() && svg->isVisible(); }, 2000));
        A::Clica(cvg);
        A::Clica(svg);
        A::Clica(Hub<QPushButton>("recIniciaContinuo"));
        ASSERT_TRUE(EsperaAte(
            [this] {
                return Grid() && Tela()->findChild<QPushButton*>("rdrFinalizar")->isEnabled();
            },
            10000))
            << A::Tela();
    }
    template <class T> T* Hub(const char* nome) const {
        return Ambiente->Hub()->findChild<T*>(QString::fromLatin1(nome));
    }
    QWidget* Tela() const { return Hub<QWidget>("frmParamVersao2"); }
    TClassGridParametros* Grid() const {
        return Tela() ? Tela()->findChild<TClassGridParametros*>("gridParametros") : nullptr;
    }
    QPushButton* Botao(const char* nome) const {
        return Tela()->findChild<QPushButton*>(QString::fromLatin1(nome));
    }
    // The tiles' texts, by parameter.
    QMap<quint32, QString> Valores() const {
        QMap<quint32, QString> valores;
        for (const TClassObjParametroBase* obj : Grid()->ListaObjParam())
            valores[obj->ParamID()] = obj->LblValor()->text();
        return valores;
    }
    // Every tile shows its value as its format code writes it; false names the first that
    // does not.
    ::testing::AssertionResult Formatados() const {
        for (const TClassObjParametroBase* obj : Grid()->ListaObjParam()) {
            const TClassParametro& p = obj->Param();
            const QString esperado = FormataValorParametro(p.Value(), p.Formato(), p.FormatoStr());
            const QString texto = obj->LblValor()->text();
            if (p.Value().isEmpty() || texto.startsWith(QStringLiteral("Desc.")) ||
                !texto.startsWith(esperado.left(std::max<qsizetype>(1, esperado.size() - 2))))
                return ::testing::AssertionFailure()
                       << p.Titulo().toStdString() << " [" << texto.toStdString() << "] ["
                       << esperado.toStdString() << "] formato " << int(p.Formato());
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ParamValoresPtyTest, TilesFollowTheVehiclePagesTurnAndTheGraphComesAndGoes) {
    ASSERT_NO_FATAL_FAILURE(AteOsValores());
    ASSERT_TRUE(Grid()->isVisible());
    const int paginas = Grid()->TabCount();
    ASSERT_GT(paginas, 1);
    EXPECT_TRUE(Botao("rdrAnterior")->isVisible());
    EXPECT_TRUE(Botao("rdrCVG")->isVisible()); // both lists ticked

    // The graph-limit page: values arrive, formatted, and move.
    ASSERT_TRUE(EsperaAte([this] { return Formatados(); }, 5000)) << Formatados();
    const QMap<quint32, QString> antes = Valores();
    ASSERT_TRUE(EsperaAte([&] { return Valores() != antes; }, 5000));
    EXPECT_TRUE(Formatados());
    EXPECT_TRUE(Tela()->findChild<QLabel*>("lblTaxa")->text().endsWith(" valores/s"));

    // Pages both ways: each page's tiles get their values.
    const TArrayInteiro primeira = Grid()->IDsPagina();
    A::Clica(Botao("rdrProximo"));
    EXPECT_EQ(Grid()->TabIndex(), 1);
    EXPECT_NE(Grid()->IDsPagina(), primeira);
    ASSERT_TRUE(EsperaAte([this] { return Formatados(); }, 5000)) << Formatados();
    A::Clica(Botao("rdrAnterior"));
    EXPECT_EQ(Grid()->IDsPagina(), primeira);

    // The plain list: status titles, texts and numbers of every kind.
    A::Clica(Botao("rdrSVG"));
    ASSERT_TRUE(EsperaAte([this] { return Formatados(); }, 5000)) << Formatados();
    QStringList vistos;
    for (int i = 0; i < Grid()->TabCount(); ++i) {
        ASSERT_TRUE(EsperaAte([this] { return Formatados(); }, 5000)) << Formatados();
        for (const TClassObjParametroBase* obj : Grid()->ListaObjParam())
            vistos << obj->LblValor()->text();
        A::Clica(Botao("rdrProximo"));
    }
    for (const char* texto :
         {"Ligado", "Pedal solto", "CAL 55190.7B", "9BWZZZ377VT004251", "08V", "09012620", "1523"})
        EXPECT_TRUE(vistos.contains(QString::fromUtf8(texto)))
            << texto << ": " << vistos.join(" | ").toStdString();

    // "Gráfico" with one parameter: a click on a numeric tile marks it.
    A::Clica(Botao("rdrCVG"));
    ASSERT_TRUE(EsperaAte([this] { return Formatados(); }, 5000)) << Formatados();
    A::Clica(Grid()->ListaObjParam().front()->findChild<TRetangulo*>("retFundo"));
    ASSERT_TRUE(Grid()->ListaObjParam().front()->GraphSelected());
    // Recording over the graph too: the screen says what it takes.
    A::Clica(Botao("rdrGravar"));
    EXPECT_EQ(Tela()->findChild<QLabel*>("lblGravacao")->text(),
              QStringLiteral("Gravando a página 1 de %1").arg(Grid()->TabCount()));
    const QString titulo = Grid()->ListaObjParam().front()->Param().Titulo();
    A::Clica(Botao("rdrGrafico"));
    QWidget* grafico = nullptr;
    ASSERT_TRUE(EsperaAte(
        [&] {
            grafico = Tela()->findChild<QWidget*>("frmParamGrafico");
            auto* voltar = grafico ? grafico->findChild<QPushButton*>("rdrVoltar") : nullptr;
            return voltar && voltar->isVisible() && voltar->isEnabled();
        },
        10000))
        << A::Tela();
    EXPECT_EQ(grafico->findChild<QLabel*>("lblGravacao")->text(),
              QString::fromUtf8("Gravando o gráfico"));
    ProcessaEventos(1000);
    A::Clica(grafico->findChild<QPushButton*>("rdrVoltar"));
    ASSERT_TRUE(EsperaAte(
        [this] {
            return !Tela()->findChild<QWidget*>("frmParamGrafico") &&
                   Botao("rdrFinalizar")->isEnabled();
        },
        10000))
        << A::Tela();
    const QMap<quint32, QString> depois = Valores();
    ASSERT_TRUE(EsperaAte([&] { return Valores() != depois; }, 5000));
    A::Clica(Botao("rdrGravar"));
    EXPECT_TRUE(Tela()->findChild<QLabel*>("lblGravacao")->isHidden());
    EXPECT_TRUE(Botao("rdrExportar")->isEnabled());
    // The recording in the data folder: the page's values, then a second of the graph's alone.
    const QStringList arquivos =
        QDir(Contexto().PastaDados).entryList({QStringLiteral("Parametros_*.csv")});
    ASSERT_EQ(arquivos.size(), 1);
    QFile csv(Contexto().PastaDados + arquivos.front());
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
    int doGrafico = 0;
    QSet<QString> parametros;
    for (const QString& linha : linhas.mid(1)) {
        doGrafico += linha.section(u';', 1, 1) == titulo;
        parametros.insert(linha.section(u';', 1, 1));
    }
    EXPECT_GT(doGrafico, 40);
    EXPECT_GT(parametros.size(), 2) << "the page's values are recorded as well";

    // "Finalizar": back on the hub's parameters tab, the link watched again.
    A::Clica(Botao("rdrFinalizar"));
    ASSERT_TRUE(EsperaAte([this] { return !Tela(); }, 10000)) << A::Tela();
    EXPECT_TRUE(Hub<QWidget>("tbiParam")->isVisible());
    EXPECT_TRUE(Mensagem().isEmpty()) << A::Tela();
    ProcessaEventos(3000);
    EXPECT_TRUE(Ambiente->Hub()->isVisible()) << A::Tela();
}

} // namespace
