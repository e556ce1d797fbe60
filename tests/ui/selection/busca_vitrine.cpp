// Not a test: pictures of the automatic search screen on the demo's search vehicle (FIAT UNO
// 1.0 WAY) against the device simulator, for a person to look at: while probing, with rows
// done and the stop button over the list, and at the end, after the stop, with the rows of the
// systems that answered and the footer.
// Usage (under Xvfb): busca_vitrine OUT_DIR WIDTH HEIGHT
#include "ui/autosearch/frm_busca_automatica.h"
#include "ui/toolkit/frame_float_button.h"
#include "ui/toolkit/imagem_icone.h"
#include "vitrine_hub.h"

#include <QApplication>

using namespace travenix;
using namespace travenix::teste;

namespace {

using A = TAmbienteDiagnosticoPty;

TfrmBuscaAutomatica* Busca(const A& ambiente) {
    auto* busca = ambiente.Frm->findChild<TfrmBuscaAutomatica*>();
    return busca && busca->isVisible() ? busca : nullptr;
}

int Linhas(const A& ambiente) {
    TfrmBuscaAutomatica* busca = Busca(ambiente);
    return busca ? busca->findChild<QListWidget*>(QStringLiteral("ltvBuscaAutomatica"))->count()
                 : 0;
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
    if (!ambiente.IniciaSimulador() || !ambiente.AbreTela(pedido->Largura, pedido->Altura))
        return FalhouVitrine(QStringLiteral("início"));
    CalculaEscala(Contexto(), pedido->Largura, pedido->Altura);
    const QList<QPair<QString, QString>> passos = {
        {QStringLiteral("lstModalidades"), QStringLiteral("icon_auto")},
        {QStringLiteral("lstMontadoras"), QStringLiteral("FIAT")},
        {QStringLiteral("lstGrupos"), QStringLiteral("UNO")},
        {QStringLiteral("lstModelos"), QStringLiteral("1.0 WAY")},
        {QStringLiteral("lstCategorias"), QStringLiteral("BUSCAAUTOMATICA")}};
    for (const auto& [lista, chave] : passos)
        if (auto erro = ambiente.ClicaEntrada(lista, chave))
            return FalhouVitrine(*erro);
    const auto foto = [&](const char* nome) {
        FotoVitrine(*ambiente.Janela,
                    pedido->Arquivo(QStringLiteral("busca_") + QString::fromLatin1(nome)));
    };
    // Two systems done (one answered, one silent), the third being probed.
    if (!EsperaAte([&] { return Linhas(ambiente) == 3; }, 60000))
        return FalhouVitrine(QStringLiteral("sondagem"));
    foto("sondando");
    // Four done, then the stop: the search ends at its next step.
    if (!EsperaAte([&] { return Linhas(ambiente) == 5; }, 90000))
        return FalhouVitrine(QStringLiteral("quinto sistema"));
    A::Clica(Busca(ambiente)->findChild<TframeFloatButton*>()->ImgNext());
    if (!EsperaAte(
            [&] {
                return Busca(ambiente) && !Busca(ambiente)->findChild<TframeFloatButton*>() &&
                       A::Status().isEmpty();
            },
            60000))
        return FalhouVitrine(QStringLiteral("fim"));
    foto("fim");
    return 0;
}
