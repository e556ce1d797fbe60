// Finding the device, checking the link, reading what the device is, writing its clocks,
// resetting it and programming the cable adapter.
#include "common/falha.h"
#include "device/protocol/codigos_tarvik.h"
#include "device/protocol/tarvik.h"
#include "trace/debug.h"

#include <optional>

namespace travenix {

namespace {

// Used for both the greeting wait and the link probe while locating, and for the USB probe in
// ConexaoAtiva.
constexpr int TempoLocalizacaoMs = 2000;
// The Bluetooth probe in ConexaoAtiva gets a longer limit than USB.
constexpr int TempoConexaoAtivaBluetoothMs = 5000;

void TracaErro(const QString& metodo, const QString& erro) {
    DebugText(metodo + QStringLiteral(": ") + erro);
}

// Text taken two characters at a time, each pair one byte; nullopt when a pair is not
// hexadecimal or the text runs short.
std::optional<HexaString> ParesHexa(const QString& texto, int qtdBytes) {
    // Characters beyond qtdBytes * 2 are ignored. Example: ParesHexa("1A2B", 2) reads 26 and 43
    // and adds them back as two two-digit hex bytes. ParesHexa("1A", 2) is nullopt.
    if (texto.size() < qtdBytes * 2)
        return std::nullopt;
    HexaString resultado;
    for (int i = 0; i < qtdBytes; ++i) {
        bool ok = false;
        const uint valor = texto.mid(i * 2, 2).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        AddHexa(resultado, IntToHexa(valor, 2));
    }
    return resultado;
}

// One date field as the device keeps it: the text read as a hexadecimal byte.
std::optional<HexaString> ByteData(const QString& texto) {
    bool ok = false;
    // The digits are kept as written: text "25" becomes byte 25h, not 19h. Text above FF, such as
    // "100", is rejected.
    const uint valor = texto.toUInt(&ok, 16);
    if (!ok || valor > 0xFF)
        return std::nullopt;
    return IntToHexa(valor, 2);
}

} // namespace

// ---- Location ----

void TClass_Tarvik::AguardaCC() {
    // A missing greeting is only traced. Location goes on to the link probe either way.
    QString erro;
    AguardaComando(CodigoHexa(FrameTarvik::Saudacao), TempoLocalizacaoMs, erro);
    if (!erro.isEmpty())
        TracaErro(QStringLiteral("AguardaCC"), erro);
}

// The probe sends ConexaoAtiva with no data and succeeds only when its acknowledgement arrives
// within ATimeoutMs.
bool TClass_Tarvik::SondaConexao(int ATimeoutMs, QString& AErro) {
    return EnviaAguarda(CodigoHexa(ComandoTarvik::ConexaoAtiva), {},
                        AckHexa(ComandoTarvik::ConexaoAtiva), ATimeoutMs, AErro);
}

// A port whose connection fails is rejected without sending anything. On a failed probe the port
// is left connected, and the callers disconnect it.
bool TClass_Tarvik::LocalizaPorta(const QString& porta, bool aguardaCC, QString& erro) {
    FConexao->Conectar(porta, tcUSB);
    if (!Conectado())
        return false;
    if (aguardaCC)
        AguardaCC();
    return SondaConexao(TempoLocalizacaoMs, erro);
}

// Ports are tried in list order and the search stops at the first that answers. Each failed port
// is disconnected before the next, and erro ends up holding the last probe's error.
bool TClass_Tarvik::LocalizaEmPortas(const QStringList& portas, const QString& jaTentada,
                                     bool aguardaCC, QString& erro) {
    for (const QString& porta : portas) {
        if (porta == jaTentada)
            continue;
        if (LocalizaPorta(porta, aguardaCC, erro))
            return true;
        FConexao->Desconectar();
    }
    return false;
}

// Any error text is traced whether or not a device was found.
void TClass_Tarvik::ConcluiLocalizacao(bool achou, const QString& erro) {
    if (achou)
        OnConectado();
    else
        FConexao->Desconectar();
    if (!erro.isEmpty())
        TracaErro(QStringLiteral("LocalizarUSBTarvik"), erro);
}

// An empty port name counts as not found without trying to connect. ConcluiLocalizacao still
// disconnects.
bool TClass_Tarvik::LocalizarTarvikNaUSB(const QString& APorta) {
    if (Conectado())
        FConexao->Desconectar();
    QString erro;
    const bool achou = !APorta.isEmpty() && LocalizaPorta(APorta, true, erro);
    ConcluiLocalizacao(achou, erro);
    return achou;
}

// Every listed USB port is tried, each waiting for the greeting before the probe.
bool TClass_Tarvik::LocalizarTarvikEmTodasPortasUSB() {
    if (Conectado())
        FConexao->Desconectar();
    QString erro;
    const bool achou = LocalizaEmPortas(FConexao->GetUsbPortList(), {}, true, erro);
    ConcluiLocalizacao(achou, erro);
    return achou;
}

// Neither the saved port nor the fallback ports wait for the greeting, unlike the two methods
// above.
bool TClass_Tarvik::LocalizarUSBTarvik(const QString& APorta) {
    if (Conectado())
        FConexao->Desconectar();
    DebugText(QStringLiteral("LocalizarUSBTarvik _Porta: ") + APorta);
    QString erro;
    bool achou = LocalizaPorta(APorta, false, erro);
    if (!achou) {
        DebugText(QStringLiteral("Não encontrou"));
        // Listed while the saved port is still held, so the listing leaves it out; it is
        // skipped by name as well. Either way it is not tried (and waited on) a second time.
        const QStringList portas = FConexao->GetUsbPortList();
        FConexao->Desconectar();
        achou = LocalizaEmPortas(portas, APorta, false, erro);
    }
    ConcluiLocalizacao(achou, erro);
    return achou;
}

// Without a connection, or with tcNone, the link counts as inactive. An exception during the probe
// also gives false instead of propagating.
bool TClass_Tarvik::ConexaoAtiva() {
    if (!Conectado())
        return false;
    QString erro;
    bool ativa = false;
    try {
        switch (TipoConexao()) {
        case tcUSB:
            ativa = SondaConexao(TempoLocalizacaoMs, erro);
            break;
        case tcBluetooth:
            ativa = SondaConexao(TempoConexaoAtivaBluetoothMs, erro);
            break;
        case tcNone:
            break;
        }
    } catch (const std::exception&) {
        ativa = false;
    }
    if (!erro.isEmpty())
        TracaErro(QStringLiteral("ConexaoAtiva"), erro);
    return ativa;
}

// ---- Information ----

int TClass_Tarvik::NrSerie() {
    // The answer awaited is a frame with the command's own code, not its acknowledgement. All data
    // bytes are read as one number, and 0 is returned on failure.
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::NrSerie), {}, CodigoHexa(ComandoTarvik::NrSerie),
                      3000, erro)) {
        TracaErro(QStringLiteral("GetNrSerie"), erro);
        return 0;
    }
    return static_cast<int>(HexaToInt(FrameDados(FFrameConfirmado)));
}

int TClass_Tarvik::QtdDiagnosticos() {
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::QtdDiagnosticos), {},
                      CodigoHexa(ComandoTarvik::QtdDiagnosticos), 3000, erro)) {
        TracaErro(QStringLiteral("GetQtdDiagnosticos"), erro);
        return 0;
    }
    return static_cast<int>(HexaToInt(FrameDados(FFrameConfirmado)));
}

QString TClass_Tarvik::GetVersaoFLX() {
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::GetVersaoFLX), {},
                      CodigoHexa(ComandoTarvik::GetVersaoFLX), 5000, erro)) {
        TracaErro(QStringLiteral("GetVersaoFLX"), erro);
        return {};
    }
    return HexaToTexto(FrameDados(FFrameConfirmado));
}

// The block is refreshed only when the request is answered. On failure FDados72 keeps the previous
// block, so the getters below read that one. Each getter sends its own request.
void TClass_Tarvik::GetInfo72() {
    QString erro;
    if (EnviaAguarda(CodigoHexa(ComandoTarvik::Info72), {}, CodigoHexa(ComandoTarvik::Info72), 2000,
                     erro))
        FDados72 = FFrameConfirmado;
    if (!erro.isEmpty())
        TracaErro(QStringLiteral("GetInfo72"), erro);
}

HexaString TClass_Tarvik::DadosInfo72() const {
    return FrameDados(FDados72);
}

QString TClass_Tarvik::VersaoFirmware() {
    GetInfo72();
    const HexaString dados = DadosInfo72();
    if (QtdBytes(dados) < 2)
        return {};
    // Each of bytes 0 and 1 is printed as two decimal digits. Example: 3 and 12 give "0312".
    return QString::asprintf("%.2d%.2d", static_cast<int>(HexaToInt(GetByteHexa(dados, 0))),
                             static_cast<int>(HexaToInt(GetByteHexa(dados, 1))));
}

TType_Equipamento TClass_Tarvik::TipoEquipamento() {
    GetInfo72();
    // Byte 2 of the block. Example: 8 gives TarvikV4, and 12 gives VersaoDesc.
    const quint64 valor = HexaToInt(GetByteHexa(DadosInfo72(), 2));
    // A model this program does not know counts as the plain one.
    return valor <= TarvikPad2 ? static_cast<TType_Equipamento>(valor) : VersaoDesc;
}

int TClass_Tarvik::VersaoServicePack() {
    GetInfo72();
    // Bytes 3 and 4 read as one number.
    return static_cast<int>(HexaToInt(CopiaHexa(DadosInfo72(), 3, 4)));
}

// Byte 5 selects the language. Any other value, or a missing byte, gives an empty string.
QString TClass_Tarvik::Idioma() {
    GetInfo72();
    const HexaString byte = GetByteHexa(DadosInfo72(), 5);
    if (byte == QStringLiteral("00"))
        return QStringLiteral("PT");
    if (byte == QStringLiteral("01"))
        return QStringLiteral("ES");
    if (byte == QStringLiteral("02"))
        return QStringLiteral("EN");
    return {};
}

int TClass_Tarvik::EmpresaID() {
    GetInfo72();
    return static_cast<int>(HexaToInt(GetByteHexa(DadosInfo72(), 7)));
}

QString TClass_Tarvik::UUID() {
    GetInfo72();
    // Bytes 8 to 15 in reverse order with no spaces, which is 16 hex characters.
    return HexaSemEspacos(InverteHexa(CopiaHexa(DadosInfo72(), 8, 15)));
}

QString TClass_Tarvik::DataUltAtualizacao() {
    GetInfo72();
    const HexaString d = DadosInfo72();
    if (QtdBytes(d) < 19)
        return {};
    // Bytes 18, 17 and 16 are shown as their hex digits, the same way GravaDataHoraAtualizacao
    // writes date digits as hex bytes.
    return GetByteHexa(d, 18) + u'/' + GetByteHexa(d, 17) + u'/' + GetByteHexa(d, 16);
}

QString TClass_Tarvik::DataHoraV4() {
    GetInfo72();
    const HexaString d = DadosInfo72();
    if (QtdBytes(d) < 26)
        return {};
    // Bytes 22, 21 and 20 make the date and bytes 23 to 25 the time, each shown as its hex digits.
    return GetByteHexa(d, 22) + u'/' + GetByteHexa(d, 21) + u'/' + GetByteHexa(d, 20) + u' ' +
           GetByteHexa(d, 23) + u':' + GetByteHexa(d, 24) + u':' + GetByteHexa(d, 25);
}

// A cached code is handed to the event again without asking the device. Otherwise the model goes
// as the request's data. Frames are then read for up to 3000 ms until FDadosUCE is filled or a
// read error is set. If the acknowledgement fails, erro is already set and the loop does not run.
void TClass_Tarvik::GetUCE() {
    if (!FDadosUCE.isEmpty()) {
        if (FEvent_CodigoUCELido)
            FEvent_CodigoUCELido(HexaToTexto(FDadosUCE));
        return;
    }
    QString erro;
    EnviaAguarda(CodigoHexa(ComandoTarvik::GetUCE), FModeloFLX, AckHexa(ComandoTarvik::GetUCE),
                 3000, erro);
    // The code itself comes in a frame of its own (14h or 15h), handled as it arrives.
    const qint64 inicio = FRelogio();
    while (FDadosUCE.isEmpty() && erro.isEmpty() && FRelogio() - inicio <= 3000) {
        try {
            FConexao->LerFrame(erro);
        } catch (const std::exception&) {
            ReportaErro(QStringLiteral("LerCodUCE"));
        }
    }
    if (!erro.isEmpty())
        TracaErro(QStringLiteral("GetUCE"), erro);
}

// ---- Clocks ----

void TClass_Tarvik::GravaDataHora(const QString& ADataHora) {
    const QString mensagem = QStringLiteral("Falha ao salvar data/hora: ") + ADataHora;
    // Needs at least 12 characters, read as six hex pairs. Bad text throws before anything is
    // sent.
    const std::optional<HexaString> dados = ParesHexa(ADataHora, 6);
    if (!dados)
        throw Falha(mensagem);
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::GravaDataHora), *dados,
                      AckHexa(ComandoTarvik::GravaDataHora), 3000, erro)) {
        TracaErro(QStringLiteral("GravaDataHora"), erro);
        throw Falha(mensagem);
    }
}

void TClass_Tarvik::GravaDataHoraAtualizacao(const QString& ADia, const QString& AMes,
                                             const QString& AAno) {
    const QString mensagem = QStringLiteral("Falha ao salvar data/hora atualizacao: ") + ADia +
                             u'/' + AMes + u'/' + AAno;
    // Each field must fit one byte. They are sent year, month, day, the reverse of the parameter
    // order.
    const auto ano = ByteData(AAno), mes = ByteData(AMes), dia = ByteData(ADia);
    if (!ano || !mes || !dia)
        throw Falha(mensagem);
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::GravaDataHoraAtualizacao),
                      *ano + u' ' + *mes + u' ' + *dia,
                      AckHexa(ComandoTarvik::GravaDataHoraAtualizacao), 3000, erro)) {
        TracaErro(QStringLiteral("GravaDataHoraAtualizacao"), erro);
        throw Falha(mensagem);
    }
}

// ---- Reset and adapter ----

bool TClass_Tarvik::Reset() {
    // Waits up to 8000 ms. Meanwhile TrataFrameEmLista drops every frame but the reset
    // acknowledgement. The protocol state is cleared whether or not the answer came.
    QString erro;
    const bool respondido = EnviaAguarda(CodigoHexa(ComandoTarvik::Reset), {},
                                         AckHexa(ComandoTarvik::Reset), 8000, erro);
    LimpaEstadoProtocolo();
    if (!respondido || !erro.isEmpty())
        DebugText(QStringLiteral("Erro Reset: ") + erro);
    return respondido;
}

// Nothing is awaited. Continuous mode and the actuator and adjustment flags are cleared before the
// command goes out.
void TClass_Tarvik::HardReset() {
    FRecepcao.SetEmContinuo(false);
    FEmAjuste = false;
    FEmAtuador = false;
    EnviaComando(CodigoHexa(ComandoTarvik::HardReset), {});
}

void TClass_Tarvik::ProgramarAdaptador(const QString& AProgramacaoV3) {
    const QString mensagem = QStringLiteral("Programação adaptador não respondida.");
    // The first two characters are not sent.
    const std::optional<HexaString> dados = ParesHexa(AProgramacaoV3.mid(2), 5);
    if (!dados)
        throw Falha(QStringLiteral("Programação adaptador inválida: ") + AProgramacaoV3);
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::ProgramarAdaptador), *dados,
                      AckHexa(ComandoTarvik::ProgramarAdaptador), 5000, erro)) {
        TracaErro(QStringLiteral("ProgramarAdaptador"), erro);
        throw Falha(mensagem);
    }
}

} // namespace travenix
