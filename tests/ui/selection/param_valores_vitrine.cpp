// Not a test: pictures of the live parameter screen on the demo catalogue against the device
// simulator, for a person to look at: every parameter of the injection system ticked, the
// tiles with graph limits, the plain tiles, and the plain tiles while recording.
// Usage (under Xvfb): param_valores_vitrine OUT_DIR WIDTH HEIGHT
#include "diagnosis/model/valor_parametro.h"
#include "diagnosis/session/consulta_status_catalogo.h"
#include "vitrine_hub.h"

#include <QApplication>
#include <QCheckBox>

using namespace travenix;
using namespace travenix::teste;

namespace {

using A = TAmbienteDiagnosticoPty;

// Values come and the rate settles before the picture.
void Foto(QWidget& janela, const QString& arquivo) {
    FotoVitrine(janela, arquivo, 2500);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    const auto arquivo = [&](const char* nome) {
        return pedido->Arquivo(QStringLiteral("valores_") + QString::fromLatin1(nome));
    };
    QTemporaryDir demo;
    A::GeraDemoEm(demo.path());
    A ambiente(demo.path());
    InstalaConsultaStatusParametro(*DmTravenix(), {});
    if (auto erro = AteOHub(ambiente, pedido->Largura, pedido->Altura,
                            QStringLiteral("INJEÇÃO ELETRÔNICA"), QStringLiteral("DELPHI MT80")))
        return FalhouVitrine(*erro);
    QWidget* hub = ambiente.Hub();
    A::Clica(hub->findChild<QWidget*>(QStringLiteral("btnGridParam")));
    for (const char* todos : {"swtTodosCVG", "swtTodosSVG"})
        A::Clica(hub->findChild<QCheckBox*>(QString::fromLatin1(todos)));
    A::Clica(hub->findChild<QWidget*>(QStringLiteral("recIniciaContinuo")));
    const auto botao = [hub](const char* nome) {
        return hub->findChild<QPushButton*>(QString::fromLatin1(nome));
    };
    if (!EsperaAte([&] { return botao("rdrFinalizar") && botao("rdrFinalizar")->isEnabled(); },
                   10000))
        return FalhouVitrine(QStringLiteral("leitura"));
    Foto(*ambiente.Janela, arquivo("limites"));
    A::Clica(botao("rdrSVG"));
    Foto(*ambiente.Janela, arquivo("simples"));
    A::Clica(botao("rdrGravar"));
    A::Clica(botao("rdrProximo"));
    Foto(*ambiente.Janela, arquivo("gravando"));
    A::Clica(botao("rdrGravar"));
    SetConsultaStatusParametro({});
    return 0;
}
