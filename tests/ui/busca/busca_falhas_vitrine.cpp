// Not a test: a picture of the fault search screen with the local service's results page
// loaded, over a window of the given size, for a person to look at.
// Usage (under Xvfb): busca_falhas_vitrine OUT_DIR WIDTH HEIGHT
#include "context/program_context.h"
#include "servidor_nuvem.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "support/espera_eventos.h"
#include "ui/busca/abre_busca_falhas.h"
#include "ui/busca/frm_busca_falhas.h"
#include "ui/images/dm_images.h"
#include "ui/toolkit/overlay.h"
#include "webengine_teste.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <cstdio>
#include <cstdlib>

using namespace travenix;

int main(int argc, char** argv) {
    teste::PreparaWebEngine();
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const int largura = std::atoi(argv[2]);
    const int altura = std::atoi(argv[3]);
    QTemporaryDir dados;
    TServidorNuvem servidor(dados.path());
    servidor.Escuta();
    qputenv("TRAVENIX_SERVICE_HOST", servidor.Endereco().toUtf8());
    Contexto().PastaBase = dados.path() + u'/';
    DefineConfLocais(std::make_unique<TClass_JsonIni>());
    CriaDmImages();
    CalculaEscala(Contexto(), largura, altura);

    QWidget janela;
    janela.resize(largura, altura);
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
    teste::ProcessaEventos(1500);
    janela.grab().save(
        QStringLiteral("%1/busca_falhas_%2x%3.png").arg(pasta).arg(largura).arg(altura));
    DefineHospedeOverlays(nullptr);
    LiberaDmImages();
    DefineConfLocais(nullptr);
    return 0;
}
