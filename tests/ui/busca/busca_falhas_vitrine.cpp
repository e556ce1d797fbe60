// Not a test: a picture of the fault search screen with the local service's results page
// loaded, over a window of the given size, for a person to look at.
// Usage (under Xvfb): busca_falhas_vitrine OUT_DIR WIDTH HEIGHT
#include "servidor_nuvem.h"
#include "support/vitrine.h"
#include "ui/busca/abre_busca_falhas.h"
#include "ui/busca/frm_busca_falhas.h"
#include "ui/toolkit/overlay.h"
#include "webengine_teste.h"

#include <QApplication>
#include <QWebEngineView>
#include <cstdio>

using namespace travenix;

int main(int argc, char** argv) {
    teste::PreparaWebEngine();
    QApplication app(argc, argv);
    const auto pedido = teste::TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    teste::TBaseVitrine base;
    TServidorNuvem servidor(base.Pasta());
    servidor.Escuta();
    qputenv("TRAVENIX_SERVICE_HOST", servidor.Endereco().toUtf8());
    CalculaEscala(Contexto(), pedido->Largura, pedido->Altura);

    QWidget janela;
    janela.resize(pedido->Largura, pedido->Altura);
    janela.show();
    DefineHospedeOverlays(&janela);
    TfrmBuscaFalhas* form = AbreBuscaFalhas(
        &janela, QStringLiteral("Volkswagen"), QStringLiteral("Gol"),
        QStringLiteral("Sensor de pressão absoluta (MAP) - não presente"), QStringLiteral("P0105"));
    bool carregou = false;
    QObject::connect(form->findChild<QWebEngineView*>(QStringLiteral("wbBusca")),
                     &QWebEngineView::loadFinished, [&carregou](bool ok) { carregou = ok; });
    if (!teste::EsperaAte([&carregou] { return carregou; }, 30000)) {
        std::fprintf(stderr, "a página não carregou\n");
        return 1;
    }
    // The engine paints after the load has finished.
    teste::FotoVitrine(janela, pedido->Arquivo(QStringLiteral("busca_falhas")), 1500);
    DefineHospedeOverlays(nullptr);
    return 0;
}
