// Not a test: pictures of the hub's parameters tab on the demo catalogue against the device
// simulator, for a person to look at: both lists with lines ticked one by one, then a whole
// list ticked by its switch.
// Usage (under Xvfb): param_lista_vitrine OUT_DIR WIDTH HEIGHT
#include "ambiente_diagnostico_pty.h"

#include <QApplication>
#include <QCheckBox>
#include <cstdio>

using namespace travenix;
using namespace travenix::teste;

namespace {

using A = TAmbienteDiagnosticoPty;

void Foto(QWidget& janela, const QString& arquivo) {
    ProcessaEventos(300);
    janela.grab().save(arquivo);
}

int Falhou(const QString& passo) {
    std::fprintf(stderr, "%s\n%s\n", qPrintable(passo), qPrintable(A::Tela()));
    return 1;
}

void ClicaLinha(QListWidget* lista, int linha) {
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(linha)).center());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const int largura = atoi(argv[2]);
    const int altura = atoi(argv[3]);
    const auto arquivo = [&](const char* nome) {
        return pasta + QStringLiteral("/paramlista_%1_%2x%3.png")
                           .arg(QString::fromLatin1(nome))
                           .arg(largura)
                           .arg(altura);
    };
    QTemporaryDir demo;
    A::GeraDemoEm(demo.path());
    A ambiente(demo.path());
    if (!ambiente.IniciaSimulador() || !ambiente.AbreTela(largura, altura))
        return Falhou(QStringLiteral("início"));
    CalculaEscala(Contexto(), largura, altura);
    if (auto erro = ambiente.AteSistema(QStringLiteral("INJEÇÃO ELETRÔNICA"),
                                        QStringLiteral("DELPHI MT80")))
        return Falhou(*erro);
    if (!ambiente.AteComunicar() || !EsperaAte([] { return A::Informacao().isEmpty(); }, 10000))
        return Falhou(QStringLiteral("comunicação"));
    QWidget* hub = ambiente.Hub();
    A::Clica(hub->findChild<QWidget*>(QStringLiteral("btnGridParam")));
    auto* cvg = hub->findChild<QListWidget*>(QStringLiteral("ltvParamCVG"));
    auto* svg = hub->findChild<QListWidget*>(QStringLiteral("ltvParamSVG"));
    if (!EsperaAte([&] { return cvg->isVisible() && svg->isVisible(); }, 2000) ||
        cvg->count() < 3 || svg->count() < 2)
        return Falhou(QStringLiteral("listas"));
    for (int linha : {0, 2})
        ClicaLinha(cvg, linha);
    ClicaLinha(svg, 1);
    Foto(*ambiente.Janela, arquivo("marcadas"));
    A::Clica(hub->findChild<QCheckBox*>(QStringLiteral("swtTodosCVG")));
    Foto(*ambiente.Janela, arquivo("todos"));
    return 0;
}
