// Not a test: pictures of the device connection's tabs of the selection screen (the adapter
// choice, the Bluetooth device list) on the demo catalogue against the device simulator, for
// a person to look at. Usage (under Xvfb): lancamento_vitrine OUT_DIR WIDTH HEIGHT
#include "vitrine_hub.h"

#include <QApplication>
#include <QPushButton>

using namespace travenix;
using namespace travenix::teste;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    QTemporaryDir demo;
    TAmbienteDiagnosticoPty::GeraDemoEm(demo.path());
    using A = TAmbienteDiagnosticoPty;

    {
        // FIAT PALIO 1.4 EVO reaches its airbag through a pair of adapters.
        A ambiente(demo.path());
        if (!ambiente.IniciaSimulador() || !ambiente.AbreTela(pedido->Largura, pedido->Altura))
            return FalhouVitrine(QStringLiteral("início"));
        CalculaEscala(Contexto(), pedido->Largura, pedido->Altura);
        if (auto erro = ambiente.AteSistema(QStringLiteral("AIRBAG"), QStringLiteral("AB9"),
                                            QStringLiteral("1.4 EVO")))
            return FalhouVitrine(*erro);
        A::Clica(ambiente.Frm->findChild<QPushButton*>(QStringLiteral("btnExecutarDiagnostico")));
        if (!EsperaAte([&] { return ambiente.Aba() == "tbiEscolherAdaptador"; }, 20000))
            return FalhouVitrine(QStringLiteral("escolha do adaptador"));
        FotoVitrine(*ambiente.Janela, pedido->Arquivo(QStringLiteral("adaptador")));
    }
    {
        A ambiente(demo.path());
        if (!ambiente.IniciaSimulador(true) || !ambiente.AbreTela(pedido->Largura, pedido->Altura))
            return FalhouVitrine(QStringLiteral("início"));
        CalculaEscala(Contexto(), pedido->Largura, pedido->Altura);
        if (auto erro =
                ambiente.AteSistema(QStringLiteral("TRANSMISSÃO"), QStringLiteral("AISIN AW60")))
            return FalhouVitrine(*erro);
        A::Clica(ambiente.Frm->findChild<QPushButton*>(QStringLiteral("btnExecutarDiagnostico")));
        if (!A::Ve(QStringLiteral("Bluetooth")))
            return FalhouVitrine(QStringLiteral("pergunta do Bluetooth"));
        FotoVitrine(*ambiente.Janela, pedido->Arquivo(QStringLiteral("pergunta_bluetooth")));
        Responde("imgOk");
        if (!EsperaAte([&] { return ambiente.Aba() == "tbiDispositivos"; }, 20000))
            return FalhouVitrine(QStringLiteral("lista de dispositivos"));
        FotoVitrine(*ambiente.Janela, pedido->Arquivo(QStringLiteral("dispositivos")));
    }
    return 0;
}
