#include "device/transport/usb.h"

#include "common/falha.h"
#include "trace/debug.h"

namespace travenix {

namespace {

// Windows allowed 1 ms per byte plus 1 ms; the constant is raised to what a loaded Linux
// scheduler can keep.
int PrazoEscritaMs(qsizetype qtd) {
    return static_cast<int>(qtd) + 20;
}

} // namespace

TClass_USB::TClass_USB(TFabricaPortaSerial fabrica, TOrigemPortas origemPortas)
    : FFabrica(std::move(fabrica)), FOrigemPortas(std::move(origemPortas)) {}

TClass_USB::~TClass_USB() {
    DebugText(QStringLiteral("TClass_USB.Destroy - Desconectar"));
    FechaPorta();
}

QString TClass_USB::CaminhoPorta(const QString& nome) {
    return nome.startsWith(u'/') ? nome : QStringLiteral("/dev/") + nome;
}

void TClass_USB::FechaPorta() {
    if (FHandle)
        FHandle->Fecha();
    FHandle.reset();
    FConectado = false;
}

void TClass_USB::Conectar(const QString& AValue) {
    DebugText(QStringLiteral("AbreSerial: ") + AValue);
    FechaPorta();
    auto porta = FFabrica();
    if (!porta->Abre(CaminhoPorta(AValue)))
        return;
    FHandle = std::move(porta);
    DebugText(QStringLiteral("Abriu porta - Definir velocidade"));
    // A port whose settings are refused stays open but unconnected; Desconectar closes it.
    if (!FHandle->Configura(TConfiguracaoSerial{}))
        return;
    DebugText(QStringLiteral("Velocidade definida"));
    FPortaConectada = AValue;
    FConectado = true;
}

void TClass_USB::Desconectar() {
    FechaPorta();
    if (FEvent_Desconectado)
        FEvent_Desconectado();
}

const QStringList& TClass_USB::GetPortList() {
    FPortList.clear();
    for (const QString& caminho : CandidatosPortaSerial(FOrigemPortas)) {
        auto porta = FFabrica();
        if (!porta->Abre(caminho))
            continue; // busy in another program, or not really there
        FPortList.append(caminho);
        porta->Fecha();
        if (FEvent_Desconectado)
            FEvent_Desconectado();
    }
    return FPortList;
}

bool TClass_USB::LerFrame(QString& AErro) {
    AErro.clear();
    if (!FHandle)
        return false;
    TLeituraSerial leitura;
    try {
        leitura = FHandle->Le(MaxBytesLeitura, EsperaLeituraMs);
    } catch (...) {
        AErro = QStringLiteral("EXCP_USB_R_0001");
        return false;
    }
    if (leitura.PortaPerdida) {
        // A vanished port reports its error on every call: close it, so the connection
        // shows as lost instead of spinning on it.
        DebugText(QStringLiteral("TClass_USB.LerFrame - porta perdida: ") +
                  FHandle->DescricaoErro());
        Desconectar();
    }
    if (leitura.Bytes.isEmpty())
        return false;
    if (FHandle)
        FHandle->Descarrega();
    if (FEvent_BytesRecebidos)
        FEvent_BytesRecebidos(BytesToHexa(leitura.Bytes));
    return true;
}

void TClass_USB::EnviaFrame(const HexaString& AFrame) {
    qint64 escritos = -1;
    QByteArray bytes;
    try {
        bytes = HexaToBytes(AFrame);
        if (FHandle)
            escritos = FHandle->Escreve(bytes, PrazoEscritaMs(bytes.size()));
    } catch (...) {
        throw Falha(QStringLiteral("EXCP_USB_W_0001"));
    }
    if (escritos != bytes.size())
        return;
    if (FEvent_BytesEnviados)
        FEvent_BytesEnviados(AFrame);
}

} // namespace travenix
