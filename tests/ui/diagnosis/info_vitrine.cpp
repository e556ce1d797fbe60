// Not a test: pictures of the device information screen at one window size, for a person to
// look at. Usage (under Xvfb or offscreen): info_vitrine OUT_DIR WIDTH HEIGHT
#include "context/program_context.h"
#include "device/integration/tarvik_no_simulador.h"
#include "support/vitrine.h"
#include "ui/diagnosis/frm_info_equipamento.h"
#include "ui/toolkit/controller_mensagens.h"

#include <QApplication>

using namespace travenix;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = teste::TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    CalculaEscala(Contexto(), pedido->Largura, pedido->Altura);
    teste::TTarvikNoSimulador dispositivo;
    if (!dispositivo.Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")))
        return 1;
    TfrmInfoEquipamento frm(*dispositivo.Tarvik);
    frm.resize(pedido->Largura, pedido->Altura);
    frm.Mostra();
    const QString nome = pedido->Pasta + QStringLiteral("/info_") + pedido->Tamanho();
    QApplication::processEvents();
    frm.grab().save(nome + QStringLiteral(".png"));
    frm.Logica().AcertaRelogio();
    QApplication::processEvents();
    frm.grab().save(nome + QStringLiteral("_relogio.png"));
    ControllerHideMensagens();
    return 0;
}
