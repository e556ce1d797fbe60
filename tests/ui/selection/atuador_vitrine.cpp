// Not a test: pictures of the actuator and adjustment screen on the demo catalogue against the
// device simulator, for a person to look at: tests of one, two and three buttons (the third
// while its signalling blinks), the data-entry popup over the screen, and a test whose
// parameter list was made long in memory, so that the panel is cut and the list scrolls.
// Usage (under Xvfb): atuador_vitrine OUT_DIR WIDTH HEIGHT
#include "diagnosis/model/parametro.h"
#include "diagnosis/model/valor_parametro.h"
#include "diagnosis/session/consulta_status_catalogo.h"
#include "ui/diagnosis/botao_aba.h"
#include "ui/diagnosis/frm_atuador_ajuste.h"
#include "vitrine_hub.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

using namespace travenix;
using namespace travenix::teste;

namespace {

using A = TAmbienteDiagnosticoPty;

class Vitrine {
public:
    Vitrine(A& ambiente, const TPedidoVitrine& pedido) : FAmb(ambiente), FPedido(pedido) {}

    TfrmAtuadorAjuste* Tela() const {
        return FAmb.Hub() ? FAmb.Hub()->findChild<TfrmAtuadorAjuste*>() : nullptr;
    }
    QWidget* NaTela(const char* nome) const {
        return Tela()->findChild<QWidget*>(QString::fromLatin1(nome));
    }
    // After the given wait for painting (a blinking line is caught with none).
    void Foto(const char* nome, int esperaMs = 300) const {
        FotoVitrine(*FAmb.Janela,
                    FPedido.Arquivo(QStringLiteral("atuador_") + QString::fromLatin1(nome)),
                    esperaMs);
    }
    // The test's line selected on its tab and started: the screen is up and running.
    bool Abre(TTipoTeste tipo, int id) const {
        const bool atuador = tipo == ttAtuador;
        QWidget* hub = FAmb.Hub();
        A::Clica(hub->findChild<TBotaoAba*>(atuador ? QStringLiteral("btnGridAtu")
                                                    : QStringLiteral("btnGridAju")));
        auto* lista = hub->findChild<QListWidget*>(atuador ? QStringLiteral("ltvAtuador")
                                                           : QStringLiteral("ltvAjuste"));
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole).toInt() == id)
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                  lista->visualItemRect(lista->item(i)).center());
        A::Clica(hub->findChild<QPushButton*>(atuador ? QStringLiteral("retAtuador")
                                                      : QStringLiteral("retAjuste")));
        return EsperaAte([this] { return Tela() && Tela()->isVisible(); }, 5000);
    }
    bool Rodando() const {
        return EsperaAte(
            [this] {
                return Tela() && Tela()->Logica().Estado() == TEstadoTeste::Rodando &&
                       A::Status().isEmpty();
            },
            10000);
    }
    // The first line's value has come.
    bool ComValores() const {
        auto* lista = static_cast<QListWidget*>(NaTela("ltvParam"));
        return EsperaAte(
            [lista] {
                return lista->count() > 0 && !lista->itemWidget(lista->item(0))
                                                  ->findChild<QLabel*>(QStringLiteral("txtDetail"))
                                                  ->text()
                                                  .isEmpty();
            },
            5000);
    }
    void Botao(int i) const {
        A::Clica(NaTela(i == 0 ? "recBtn01" : i == 1 ? "recBtn02" : "recBtn03"));
    }
    bool Sai() const {
        A::Clica(NaTela("imgExit"));
        return EsperaAte([this] { return !Tela(); }, 10000);
    }

private:
    A& FAmb;
    const TPedidoVitrine& FPedido;
};

// More lines for a test, the system's own parameters with the catalogue's titles, so that the
// simulated vehicle takes them.
void AlongaLista(TClassAtuadorAjuste& teste, const QString& script) {
    QFile pacote(script);
    QFile catalogo(QStringLiteral(TRAVENIX_DEMO_TEXTOS "/parametros.json"));
    if (!pacote.open(QIODevice::ReadOnly) || !catalogo.open(QIODevice::ReadOnly))
        return;
    const QJsonObject textos = QJsonDocument::fromJson(catalogo.readAll()).object();
    QHash<int, QString> unidades;
    for (const QJsonValue u : textos[QStringLiteral("unidades")].toArray())
        unidades[u[0].toInt()] = u[1].toString();
    QHash<int, QJsonObject> titulos;
    for (const QJsonValue p : textos[QStringLiteral("parametros")].toArray())
        titulos[p[QStringLiteral("id")].toInt()] = p.toObject();
    for (const QJsonValue p :
         QJsonDocument::fromJson(pacote.readAll())[QStringLiteral("parametros")].toArray()) {
        const int id = p[QStringLiteral("id")].toInt();
        if (teste.GetParamByID(id) || !titulos.contains(id) || teste.ListaParam().Count() >= 16)
            continue;
        auto parametro = std::make_unique<TClassParametro>();
        parametro->SetID(id);
        parametro->SetTitulo(titulos[id][QStringLiteral("titulo")].toString());
        const int unidade = titulos[id][QStringLiteral("unidade")].toInt();
        parametro->AddUnidade(unidade, unidades.value(unidade));
        teste.ListaParam().Add(std::move(parametro));
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    QTemporaryDir demo;
    A::GeraDemoEm(demo.path());
    A ambiente(demo.path());
    InstalaConsultaStatusParametro(*DmTravenix(), {});
    if (auto erro = AteOHub(ambiente, pedido->Largura, pedido->Altura,
                            QStringLiteral("INJEÇÃO ELETRÔNICA"), QStringLiteral("DELPHI MT80")))
        return FalhouVitrine(*erro);
    const Vitrine v(ambiente, *pedido);

    // Two buttons, the values coming.
    if (!v.Abre(ttAtuador, 1) || !v.Rodando() || !v.ComValores())
        return FalhouVitrine(QStringLiteral("atuador 1"));
    v.Foto("dois_botoes");
    if (!v.Sai())
        return FalhouVitrine(QStringLiteral("saída do atuador 1"));

    // Three buttons, the signalling blinking over them.
    if (!v.Abre(ttAtuador, 3) || !EsperaAte([] { return ControllerMensagemVisivel(); }, 5000))
        return FalhouVitrine(QStringLiteral("atuador 3"));
    Responde("retBtn01");
    if (!v.Rodando())
        return FalhouVitrine(QStringLiteral("atuador 3 rodando"));
    v.Botao(0);
    if (!EsperaAte([] { return A::Informacao().isEmpty(); }, 5000))
        return FalhouVitrine(QStringLiteral("aviso do atuador 3"));
    v.Botao(2);
    if (!EsperaAte(
            [&v] {
                return !v.NaTela("layCamadaBtn")->isEnabled() && v.NaTela("lblStatus")->isVisible();
            },
            5000))
        return FalhouVitrine(QStringLiteral("sinalização"));
    v.Foto("tres_botoes", 0);
    // A narrow window: the panel less wide than the three buttons need takes two rows.
    const QSize janela = ambiente.Janela->size();
    ambiente.Janela->resize(std::min(pedido->Largura, 420), pedido->Altura);
    v.Foto("estreito");
    ambiente.Janela->resize(janela);
    ProcessaEventos(2500);
    if (!v.Sai())
        return FalhouVitrine(QStringLiteral("saída do atuador 3"));

    // One button, then the data it asks for.
    if (!v.Abre(ttAjuste, 6) || !v.Rodando())
        return FalhouVitrine(QStringLiteral("ajuste 6"));
    v.Foto("um_botao");
    v.Botao(0);
    QWidget* popup = nullptr;
    if (!EsperaAte(
            [&] {
                popup = v.NaTela("frameEntradaDados");
                return popup && popup->isVisible();
            },
            10000))
        return FalhouVitrine(QStringLiteral("entrada de dados"));
    QTest::keyClicks(popup->findChild<QLineEdit*>(), QStringLiteral("08"));
    v.Foto("entrada_dados");
    // Cancelled: the device refuses the empty value and says why.
    A::Clica(popup->findChild<QWidget*>(QStringLiteral("imgCancel")));
    if (!EsperaAte([] { return ControllerMensagemVisivel(); }, 5000))
        return FalhouVitrine(QStringLiteral("recusa"));
    Responde("retBtn01");
    if (!A::Ve(Traduz(QStringLiteral("FalhaAoIniciarTeste")), 5000))
        return FalhouVitrine(QStringLiteral("falha ao iniciar"));
    Responde("imgOk");
    if (!EsperaAte([&v] { return !v.Tela(); }, 10000))
        return FalhouVitrine(QStringLiteral("volta do ajuste 6"));

    // A long list: the session keeps its tests, so the one opened before gets more lines.
    if (!v.Abre(ttAtuador, 2))
        return FalhouVitrine(QStringLiteral("atuador 2"));
    AlongaLista(*v.Tela()->Logica().Teste(),
                demo.path() + QStringLiteral("/base/files/zips/01009.flx"));
    if (!EsperaAte([] { return ControllerMensagemVisivel(); }, 10000))
        return FalhouVitrine(QStringLiteral("pergunta do atuador 2"));
    Responde("retBtn02");
    if (!EsperaAte([&v] { return !v.Tela(); }, 10000))
        return FalhouVitrine(QStringLiteral("fim do atuador 2"));
    if (!v.Abre(ttAtuador, 2) || !EsperaAte([] { return ControllerMensagemVisivel(); }, 10000))
        return FalhouVitrine(QStringLiteral("atuador 2 de novo"));
    Responde("retBtn01");
    if (!v.Rodando() || !v.ComValores())
        return FalhouVitrine(QStringLiteral("lista longa"));
    ProcessaEventos(1000);
    v.Foto("lista_longa");
    if (!v.Sai())
        return FalhouVitrine(QStringLiteral("saída do atuador 2"));
    SetConsultaStatusParametro({});
    return 0;
}
