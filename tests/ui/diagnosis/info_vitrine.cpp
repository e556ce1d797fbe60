// Not a test: pictures of the device information screen at one window size, for a person to
// look at. Usage (under Xvfb or offscreen): info_vitrine OUT_DIR WIDTH HEIGHT
#include "context/program_context.h"
#include "device/integration/tarvik_no_simulador.h"
#include "ui/diagnosis/frm_info_equipamento.h"
#include "ui/toolkit/controller_mensagens.h"

#include <QApplication>

using namespace travenix;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const int largura = atoi(argv[2]);
    const int altura = atoi(argv[3]);
    CalculaEscala(Contexto(), largura, altura);
    teste::TTarvikNoSimulador dispositivo;
    if (!dispositivo.Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")))
        return 1;
    TfrmInfoEquipamento frm(*dispositivo.Tarvik);
    frm.resize(largura, altura);
    frm.Mostra();
    const QString nome = QStringLiteral("%1/info_%2x%3").arg(pasta).arg(largura).arg(altura);
    QApplication::processEvents();
    frm.grab().save(nome + QStringLiteral(".png"));
    frm.Logica().AcertaRelogio();
    QApplication::processEvents();
    frm.grab().save(nome + QStringLiteral("_relogio.png"));
    ControllerHideMensagens();
    return 0;
}
