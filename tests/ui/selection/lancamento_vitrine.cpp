// Not a test: pictures of the device connection's tabs of the selection screen (the adapter
// choice, the Bluetooth device list) on the demo catalogue against the device simulator, for
// a person to look at. Usage (under Xvfb): lancamento_vitrine OUT_DIR WIDTH HEIGHT
#include "ambiente_diagnostico_pty.h"

#include <QApplication>
#include <QPushButton>
#include <cstdio>

using namespace travenix;
using namespace travenix::teste;

namespace {

void Foto(QWidget& janela, const QString& arquivo) {
    ProcessaEventos(300);
    janela.grab().save(arquivo);
}

bool Falhou(const QString& passo) {
    std::fprintf(stderr, "%s\n%s\n", qPrintable(passo),
                 qPrintable(TAmbienteDiagnosticoPty::Tela()));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const int largura = atoi(argv[2]);
    const int altura = atoi(argv[3]);
    const QString tamanho = QStringLiteral("%1x%2").arg(largura).arg(altura);
    QTemporaryDir demo;
    TAmbienteDiagnosticoPty::GeraDemoEm(demo.path());
    using A = TAmbienteDiagnosticoPty;

    {
        // FIAT PALIO 1.4 EVO reaches its airbag through a pair of adapters.
        A ambiente(demo.path());
        if (!ambiente.IniciaSimulador() || !ambiente.AbreTela(largura, altura))
            return Falhou(QStringLiteral("início"));
        CalculaEscala(Contexto(), largura, altura);
        if (auto erro = ambiente.AteSistema(QStringLiteral("AIRBAG"), QStringLiteral("AB9"),
                                            QStringLiteral("1.4 EVO")))
            return Falhou(*erro);
        A::Clica(ambiente.Frm->findChild<QPushButton*>(QStringLiteral("btnExecutarDiagnostico")));
        if (!EsperaAte([&] { return ambiente.Aba() == "tbiEscolherAdaptador"; }, 20000))
            return Falhou(QStringLiteral("escolha do adaptador"));
        Foto(*ambiente.Janela, pasta + QStringLiteral("/adaptador_") + tamanho + ".png");
    }
    {
        A ambiente(demo.path());
        if (!ambiente.IniciaSimulador(true) || !ambiente.AbreTela(largura, altura))
            return Falhou(QStringLiteral("início"));
        CalculaEscala(Contexto(), largura, altura);
        if (auto erro =
                ambiente.AteSistema(QStringLiteral("TRANSMISSÃO"), QStringLiteral("AISIN AW60")))
            return Falhou(*erro);
        A::Clica(ambiente.Frm->findChild<QPushButton*>(QStringLiteral("btnExecutarDiagnostico")));
        if (!A::Ve(QStringLiteral("Bluetooth")))
            return Falhou(QStringLiteral("pergunta do Bluetooth"));
        Foto(*ambiente.Janela, pasta + QStringLiteral("/pergunta_bluetooth_") + tamanho + ".png");
        Responde("imgOk");
        if (!EsperaAte([&] { return ambiente.Aba() == "tbiDispositivos"; }, 20000))
            return Falhou(QStringLiteral("lista de dispositivos"));
        Foto(*ambiente.Janela, pasta + QStringLiteral("/dispositivos_") + tamanho + ".png");
    }
    return 0;
}
