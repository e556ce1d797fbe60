// Finding the device, checking the link, reading what the device is, writing its clocks,
// resetting it and programming the cable adapter.
#include "common/falha.h"
#include "device/protocol/tarvik.h"
#include "trace/debug.h"

#include <optional>

namespace travenix {

namespace {

constexpr int TempoLocalizacaoMs = 2000;
constexpr int TempoConexaoAtivaBluetoothMs = 5000;

void TracaErro(const QString& metodo, const QString& erro) {
    DebugText(metodo + QStringLiteral(": ") + erro);
}

// Text taken two characters at a time, each pair one byte; nullopt when a pair is not
// hexadecimal or the text runs short.
std::optional<HexaString> ParesHexa(const QString& texto, int qtdBytes) {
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
    const uint valor = texto.toUInt(&ok, 16);
    if (!ok || valor > 0xFF)
        return std::nullopt;
    return IntToHexa(valor, 2);
}

} // namespace

// ---- Location ----

void TClass_Tarvik::AguardaCC() {
    QString erro;
    AguardaComando(QStringLiteral("CC"), TempoLocalizacaoMs, erro);
    if (!erro.isEmpty())
        TracaErro(QStringLiteral("AguardaCC"), erro);
}

bool TClass_Tarvik::LocalizaPorta(const QString& porta, bool aguardaCC, QString& erro) {
    FConexao->Conectar(porta, tcUSB);
    if (!Conectado())
        return false;
    if (aguardaCC)
        AguardaCC();
    return EnviaAguarda(QStringLiteral("80"), {}, QStringLiteral("55 80"), TempoLocalizacaoMs,
                        erro);
}

void TClass_Tarvik::ConcluiLocalizacao(bool achou, const QString& erro) {
    if (achou)
        OnConectado();
    else
        FConexao->Desconectar();
    if (!erro.isEmpty())
        TracaErro(QStringLiteral("LocalizarUSBTarvik"), erro);
}

bool TClass_Tarvik::LocalizarTarvikNaUSB(const QString& APorta) {
    if (Conectado())
        FConexao->Desconectar();
    QString erro;
    const bool achou = !APorta.isEmpty() && LocalizaPorta(APorta, true, erro);
    ConcluiLocalizacao(achou, erro);
    return achou;
}

bool TClass_Tarvik::LocalizarTarvikEmTodasPortasUSB() {
    if (Conectado())
        FConexao->Desconectar();
    QString erro;
    bool achou = false;
    for (const QString& porta : FConexao->GetUsbPortList()) {
        achou = LocalizaPorta(porta, true, erro);
        if (achou)
            break;
        FConexao->Desconectar();
    }
    ConcluiLocalizacao(achou, erro);
    return achou;
}

bool TClass_Tarvik::LocalizarUSBTarvik(const QString& APorta) {
    if (Conectado())
        FConexao->Desconectar();
    DebugText(QStringLiteral("LocalizarUSBTarvik _Porta: ") + APorta);
    QString erro;
    bool achou = LocalizaPorta(APorta, false, erro);
    if (!achou) {
        DebugText(QStringLiteral("Não encontrou"));
        FConexao->Desconectar();
        for (const QString& porta : FConexao->GetUsbPortList()) {
            achou = LocalizaPorta(porta, false, erro);
            if (achou)
                break;
            FConexao->Desconectar();
        }
    }
    ConcluiLocalizacao(achou, erro);
    return achou;
}

bool TClass_Tarvik::ConexaoAtiva() {
    if (!Conectado())
        return false;
    QString erro;
    bool ativa = false;
    try {
        switch (TipoConexao()) {
        case tcUSB:
            ativa = EnviaAguarda(QStringLiteral("80"), {}, QStringLiteral("55 80"),
                                 TempoLocalizacaoMs, erro);
            break;
        case tcBluetooth:
            ativa = EnviaAguarda(QStringLiteral("80"), {}, QStringLiteral("55 80"),
                                 TempoConexaoAtivaBluetoothMs, erro);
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
    QString erro;
    if (!EnviaAguarda(QStringLiteral("69"), {}, QStringLiteral("69"), 3000, erro)) {
        TracaErro(QStringLiteral("GetNrSerie"), erro);
        return 0;
    }
    return static_cast<int>(HexaToInt(FrameDados(FFrameConfirmado)));
}

int TClass_Tarvik::QtdDiagnosticos() {
    QString erro;
    if (!EnviaAguarda(QStringLiteral("BE"), {}, QStringLiteral("BE"), 3000, erro)) {
        TracaErro(QStringLiteral("GetQtdDiagnosticos"), erro);
        return 0;
    }
    return static_cast<int>(HexaToInt(FrameDados(FFrameConfirmado)));
}

QString TClass_Tarvik::GetVersaoFLX() {
    QString erro;
    if (!EnviaAguarda(QStringLiteral("0F"), {}, QStringLiteral("0F"), 5000, erro)) {
        TracaErro(QStringLiteral("GetVersaoFLX"), erro);
        return {};
    }
    return HexaToTexto(FrameDados(FFrameConfirmado));
}

void TClass_Tarvik::GetInfo72() {
    QString erro;
    if (EnviaAguarda(QStringLiteral("72"), {}, QStringLiteral("72"), 2000, erro))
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
    return QString::asprintf("%.2d%.2d", static_cast<int>(HexaToInt(GetByteHexa(dados, 0))),
                             static_cast<int>(HexaToInt(GetByteHexa(dados, 1))));
}

TType_Equipamento TClass_Tarvik::TipoEquipamento() {
    GetInfo72();
    const quint64 valor = HexaToInt(GetByteHexa(DadosInfo72(), 2));
    // A model this program does not know counts as the plain one.
    return valor <= TarvikPad2 ? static_cast<TType_Equipamento>(valor) : VersaoDesc;
}

int TClass_Tarvik::VersaoServicePack() {
    GetInfo72();
    return static_cast<int>(HexaToInt(CopiaHexa(DadosInfo72(), 3, 4)));
}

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
    return HexaSemEspacos(InverteHexa(CopiaHexa(DadosInfo72(), 8, 15)));
}

QString TClass_Tarvik::DataUltAtualizacao() {
    GetInfo72();
    const HexaString d = DadosInfo72();
    if (QtdBytes(d) < 19)
        return {};
    return GetByteHexa(d, 18) + u'/' + GetByteHexa(d, 17) + u'/' + GetByteHexa(d, 16);
}

QString TClass_Tarvik::DataHoraV4() {
    GetInfo72();
    const HexaString d = DadosInfo72();
    if (QtdBytes(d) < 26)
        return {};
    return GetByteHexa(d, 22) + u'/' + GetByteHexa(d, 21) + u'/' + GetByteHexa(d, 20) + u' ' +
           GetByteHexa(d, 23) + u':' + GetByteHexa(d, 24) + u':' + GetByteHexa(d, 25);
}

void TClass_Tarvik::GetUCE() {
    if (!FDadosUCE.isEmpty()) {
        if (FEvent_CodigoUCELido)
            FEvent_CodigoUCELido(HexaToTexto(FDadosUCE));
        return;
    }
    QString erro;
    EnviaAguarda(QStringLiteral("14"), FModeloFLX, QStringLiteral("55 14"), 3000, erro);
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
    const std::optional<HexaString> dados = ParesHexa(ADataHora, 6);
    if (!dados)
        throw Falha(mensagem);
    QString erro;
    if (!EnviaAguarda(QStringLiteral("77"), *dados, QStringLiteral("55 77"), 3000, erro)) {
        TracaErro(QStringLiteral("GravaDataHora"), erro);
        throw Falha(mensagem);
    }
}

void TClass_Tarvik::GravaDataHoraAtualizacao(const QString& ADia, const QString& AMes,
                                             const QString& AAno) {
    const QString mensagem = QStringLiteral("Falha ao salvar data/hora atualizacao: ") + ADia +
                             u'/' + AMes + u'/' + AAno;
    const auto ano = ByteData(AAno), mes = ByteData(AMes), dia = ByteData(ADia);
    if (!ano || !mes || !dia)
        throw Falha(mensagem);
    QString erro;
    if (!EnviaAguarda(QStringLiteral("78"), *ano + u' ' + *mes + u' ' + *dia,
                      QStringLiteral("55 78"), 3000, erro)) {
        TracaErro(QStringLiteral("GravaDataHoraAtualizacao"), erro);
        throw Falha(mensagem);
    }
}

// ---- Reset and adapter ----

bool TClass_Tarvik::Reset() {
    QString erro;
    const bool respondido =
        EnviaAguarda(QStringLiteral("74"), {}, QStringLiteral("55 74"), 8000, erro);
    LimpaEstadoProtocolo();
    if (!respondido || !erro.isEmpty())
        DebugText(QStringLiteral("Erro Reset: ") + erro);
    return respondido;
}

void TClass_Tarvik::HardReset() {
    FRecepcao.SetEmContinuo(false);
    FEmAjuste = false;
    FEmAtuador = false;
    EnviaComando(QStringLiteral("76"), {});
}

void TClass_Tarvik::ProgramarAdaptador(const QString& AProgramacaoV3) {
    const QString mensagem = QStringLiteral("Programação adaptador não respondida.");
    // The first two characters are not sent.
    const std::optional<HexaString> dados = ParesHexa(AProgramacaoV3.mid(2), 5);
    if (!dados)
        throw Falha(QStringLiteral("Programação adaptador inválida: ") + AProgramacaoV3);
    QString erro;
    if (!EnviaAguarda(QStringLiteral("61"), *dados, QStringLiteral("55 61"), 5000, erro)) {
        TracaErro(QStringLiteral("ProgramarAdaptador"), erro);
        throw Falha(mensagem);
    }
}

} // namespace travenix
