// Not a test: pictures of the hub's parameters tab on the demo catalogue against the device
// simulator, for a person to look at: both lists with lines ticked one by one, then a whole
// list ticked by its switch.
// Usage (under Xvfb): param_lista_vitrine OUT_DIR WIDTH HEIGHT
#include "vitrine_hub.h"

#include <QApplication>
#include <QCheckBox>

using namespace travenix;
using namespace travenix::teste;

namespace {

using A = TAmbienteDiagnosticoPty;

void ClicaLinha(QListWidget* lista, int linha) {
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(linha)).center());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    const auto arquivo = [&](const char* nome) {
        return pedido->Arquivo(QStringLiteral("paramlista_") + QString::fromLatin1(nome));
    };
    QTemporaryDir demo;
    A::GeraDemoEm(demo.path());
    A ambiente(demo.path());
    if (auto erro = AteOHub(ambiente, pedido->Largura, pedido->Altura,
                            QStringLiteral("INJEÇÃO ELETRÔNICA"), QStringLiteral("DELPHI MT80")))
        return FalhouVitrine(*erro);
    QWidget* hub = ambiente.Hub();
    A::Clica(hub->findChild<QWidget*>(QStringLiteral("btnGridParam")));
    auto* cvg = hub->findChild<QListWidget*>(QStringLiteral("ltvParamCVG"));
    auto* svg = hub->findChild<QListWidget*>(QStringLiteral("ltvParamSVG"));
    if (!EsperaAte([&] { return cvg->isVisible() && svg->isVisible(); }, 2000) ||
        cvg->count() < 3 || svg->count() < 2)
        return FalhouVitrine(QStringLiteral("listas"));
    for (int linha : {0, 2})
        ClicaLinha(cvg, linha);
    ClicaLinha(svg, 1);
    FotoVitrine(*ambiente.Janela, arquivo("marcadas"));
    A::Clica(hub->findChild<QCheckBox*>(QStringLiteral("swtTodosCVG")));
    FotoVitrine(*ambiente.Janela, arquivo("todos"));
    return 0;
}
