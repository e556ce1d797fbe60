// The commands of a diagnosis: script load, model, communication, faults, live parameters,
// actuator tests, adjustments and the answers to the device's questions. Almost every one
// carries the model number as the start of its data.
#include "common/falha.h"
#include "device/protocol/tarvik.h"
#include "trace/debug.h"

namespace travenix {

namespace {

constexpr int SistemaScriptApp = 700;
const QString FimCarga = QStringLiteral("01 00 FF FF");

void TracaErro(const QString& metodo, const QString& erro) {
    DebugText(metodo + QStringLiteral(": ") + erro);
}

HexaString Id2Bytes(int _ID) {
    return IntToHexa(static_cast<quint64>(_ID) & 0xFFFF, 4);
}

} // namespace

HexaString TClass_Tarvik::ComModelo(const HexaString& dados) const {
    HexaString resultado = FModeloFLX;
    AddHexa(resultado, dados);
    return resultado;
}

HexaString TClass_Tarvik::ModeloEId(int _ID) const {
    return ComModelo(Id2Bytes(_ID));
}

// ---- Loading and starting ----

bool TClass_Tarvik::CarregarFLX(int _SistemaID) {
    FSistemaID = static_cast<quint32>(_SistemaID);
    const bool app = _SistemaID == SistemaScriptApp && TipoEquipamento() == TarvikV3;
    const QString nome = QStringLiteral("%1").arg(_SistemaID, 5, 10, QLatin1Char('0')) +
                         (app ? QStringLiteral(".app") : QStringLiteral(".flx"));
    HexaString dados = InverteHexa(Id2Bytes(_SistemaID));
    AddHexa(dados, TextoToHexa(nome));
    AddHexa(dados, QStringLiteral("00"));

    QString erro;
    bool carregou = false;
    if (EnviaAguarda(QStringLiteral("B3"), dados, QStringLiteral("55 B3"), 20000, erro)) {
        // The device announces the end of loading with the frame 01 00 FF FF. The whole frame
        // is awaited: a refusal (5Ah) carries the system number, often with a 00 byte, and
        // must not pass for the end of loading.
        if (AguardaComando(FimCarga, 30000, erro)) {
            FRecepcao.LimpaBuffer();
            FRecepcao.ListaFrames().Clear();
            RespondeAck(QStringLiteral("00"));
            carregou = true;
        } else {
            DebugText(QStringLiteral("Comando 01 00 FF FF não recebido"));
        }
    }
    if (!erro.isEmpty())
        TracaErro(QStringLiteral("CarregarFLX"), erro);
    return carregou;
}

void TClass_Tarvik::ProgramarModeloFLX(int _ID) {
    FModeloFLX = IntToHexa2(static_cast<quint16>(_ID));
    QString erro;
    if (!EnviaAguarda(QStringLiteral("11"), FModeloFLX, QStringLiteral("01 ") + FModeloFLX, 6000,
                      erro)) {
        TracaErro(QStringLiteral("ProgramarModeloFLX"), erro);
        throw Falha(QStringLiteral("Programação modelo cf não respondida."));
    }
}

void TClass_Tarvik::InicioComunicacao() {
    QString erro;
    if (!EnviaAguarda(QStringLiteral("12"), FModeloFLX, QStringLiteral("55 12"), 10000, erro)) {
        TracaErro(QStringLiteral("InicioComunicacao"), erro);
        throw Falha(QStringLiteral("inicio de comunicação não respondida."));
    }
    if (FEvent_StartLeitura)
        FEvent_StartLeitura();
}

bool TClass_Tarvik::DiagnosticoAtivo() {
    QString erro;
    const bool ativo = EnviaAguarda(QStringLiteral("DA"), {}, QStringLiteral("55 DA"), 3000, erro);
    if (!ativo)
        TracaErro(QStringLiteral("DiagnosticoAtivo"), erro);
    return ativo;
}

void TClass_Tarvik::FinalizaDiagnostico() {
    FRecepcao.SetEmContinuo(false);
    FEmAjuste = false;
    FEmAtuador = false;
    Reset();
    DebugSave(QStringLiteral("OK_%1").arg(FSistemaID, 5, 10, QLatin1Char('0')));
}

// ---- Faults ----

void TClass_Tarvik::SolicitaFalhas() {
    FFalhaRespondida = false;
    QString erro;
    if (!EnviaAguarda(QStringLiteral("13"), FModeloFLX, QStringLiteral("55 13"), 5000, erro))
        TracaErro(QStringLiteral("SolicitaFalhas"), erro);
}

void TClass_Tarvik::ApagaFalhas() {
    QString erro;
    if (!EnviaAguarda(QStringLiteral("15"), FModeloFLX, QStringLiteral("55 15"), 3000, erro))
        TracaErro(QStringLiteral("ApagaFalhas"), erro);
}

// ---- Live parameters ----

bool TClass_Tarvik::LimpaPIDS() {
    QString erro;
    const bool limpou =
        EnviaAguarda(QStringLiteral("36"), FModeloFLX, QStringLiteral("F8"), 3000, erro);
    if (!limpou)
        TracaErro(QStringLiteral("LimpaPIDS"), erro);
    return limpou;
}

void TClass_Tarvik::ConfiguraPID(int _ID) {
    HexaString dados = ModeloEId(_ID);
    AddHexa(dados, QStringLiteral("01"));
    QString erro;
    if (!EnviaAguarda(QStringLiteral("30"), dados, QStringLiteral("30 ") + ModeloEId(_ID), 2000,
                      erro)) {
        DebugText(QStringLiteral("Falha ao configurar parametro : %1").arg(_ID));
        TracaErro(QStringLiteral("ConfiguraPID"), erro);
    }
}

void TClass_Tarvik::SelecionaTodosPids() {
    QString erro;
    if (!EnviaAguarda(QStringLiteral("35"), FModeloFLX, QStringLiteral("55 35"), 3000, erro)) {
        TracaErro(QStringLiteral("SelecionaTodosPids"), erro);
        throw Falha(QStringLiteral("Falha ao configurar parametros"));
    }
}

void TClass_Tarvik::ComandoIniciaContinuo() {
    QString erro;
    if (EnviaAguarda(QStringLiteral("31"), FModeloFLX, QStringLiteral("55 31"), 3000, erro)) {
        FRecepcao.SetEmContinuo(true);
        if (FEvent_EmContinuo)
            FEvent_EmContinuo();
        return;
    }
    DebugText(erro.isEmpty() ? QStringLiteral("Erro ao iniciar continuo")
                             : QStringLiteral("ComandoIniciaContinuo: ") + erro);
}

bool TClass_Tarvik::ComandoFinalizaContinuo() {
    QString erro;
    const bool parou =
        EnviaAguarda(QStringLiteral("32"), FModeloFLX, QStringLiteral("55 32"), 10000, erro);
    TracaErro(QStringLiteral("ComandoFinalizaContinuo"), erro);
    FRecepcao.SetEmContinuo(false);
    return parou;
}

// ---- Actuator tests and adjustments ----

bool TClass_Tarvik::ComandoTeste(const QString& metodo, const HexaString& codigo, int _ID,
                                 const QString& aguardado, TReacaoSemResposta reacao,
                                 const QString& mensagem) {
    QString erro;
    const bool respondido = EnviaAguarda(codigo, ModeloEId(_ID), aguardado, 3000, erro);
    if (!erro.isEmpty())
        TracaErro(metodo, erro);
    if (respondido)
        return true;
    const QString texto = mensagem + QString::number(_ID);
    if (reacao == TReacaoSemResposta::Excecao)
        throw Falha(texto);
    DebugText(texto);
    return false;
}

void TClass_Tarvik::ConfiguraAtuador(int _ID) {
    if (ComandoTeste(QStringLiteral("ConfiguraAtuador"), QStringLiteral("20"), _ID,
                     QStringLiteral("02 ") + ModeloEId(_ID), TReacaoSemResposta::Excecao,
                     QStringLiteral("Falha ao configurar atuador: ")))
        FEmAtuador = true;
}

bool TClass_Tarvik::IniciaAtuador(int _ID) {
    return ComandoTeste(QStringLiteral("IniciaAtuador"), QStringLiteral("21"), _ID,
                        QStringLiteral("55 21"), TReacaoSemResposta::SoRastro,
                        QStringLiteral("Falha ao iniciar atuador: "));
}

void TClass_Tarvik::IncAtuador(int _ID) {
    ComandoTeste(QStringLiteral("IncAtuador"), QStringLiteral("22"), _ID, QStringLiteral("55 22"),
                 TReacaoSemResposta::Excecao, QStringLiteral("Falha ao incrementar atuador: "));
}

void TClass_Tarvik::DecAtuador(int _ID) {
    ComandoTeste(QStringLiteral("DecAtuador"), QStringLiteral("23"), _ID, QStringLiteral("55 23"),
                 TReacaoSemResposta::SoRastro, QStringLiteral("Falha ao decrementar atuador: "));
}

void TClass_Tarvik::FinalizaAtuador(int _ID) {
    FEmAtuador = false;
    ComandoTeste(QStringLiteral("FinalizaAtuador"), QStringLiteral("24"), _ID,
                 QStringLiteral("55 24"), TReacaoSemResposta::Excecao,
                 QStringLiteral("Falha ao finalizar atuador: "));
}

void TClass_Tarvik::PassoAtuador(int _ID) {
    ComandoTeste(QStringLiteral("PassoAtuador"), QStringLiteral("2D"), _ID, QStringLiteral("55 2D"),
                 TReacaoSemResposta::Excecao, QStringLiteral("Falha no passo atuador: "));
}

void TClass_Tarvik::ConfiguraAjuste(int _ID) {
    if (ComandoTeste(QStringLiteral("ConfiguraAjuste"), QStringLiteral("27"), _ID,
                     QStringLiteral("06 ") + ModeloEId(_ID), TReacaoSemResposta::Excecao,
                     QStringLiteral("Falha ao configurar ajuste: ")))
        FEmAjuste = true;
}

bool TClass_Tarvik::IniciaAjuste(int _ID) {
    return ComandoTeste(QStringLiteral("IniciaAjuste"), QStringLiteral("28"), _ID,
                        QStringLiteral("55 28"), TReacaoSemResposta::SoRastro,
                        QStringLiteral("Falha ao iniciar ajuste: "));
}

void TClass_Tarvik::IncAjuste(int _ID) {
    ComandoTeste(QStringLiteral("IncAjuste"), QStringLiteral("29"), _ID, QStringLiteral("55 29"),
                 TReacaoSemResposta::Excecao, QStringLiteral("Falha ao incrementar ajuste: "));
}

void TClass_Tarvik::DecAjuste(int _ID) {
    ComandoTeste(QStringLiteral("DecAjuste"), QStringLiteral("2A"), _ID, QStringLiteral("55 2A"),
                 TReacaoSemResposta::SoRastro, QStringLiteral("Falha ao decrementar ajuste: "));
}

void TClass_Tarvik::FinalizaAjuste(int _ID) {
    FEmAjuste = false;
    ComandoTeste(QStringLiteral("FinalizaAjuste"), QStringLiteral("2B"), _ID,
                 QStringLiteral("55 2B"), TReacaoSemResposta::Excecao,
                 QStringLiteral("Falha ao finalizar ajuste: "));
}

void TClass_Tarvik::PassoAjuste(int _ID) {
    ComandoTeste(QStringLiteral("PassoAjuste"), QStringLiteral("2E"), _ID, QStringLiteral("55 2E"),
                 TReacaoSemResposta::Excecao, QStringLiteral("Falha no passo ajuste: "));
}

// ---- Answers to the device ----

void TClass_Tarvik::RespondeEntradaDados(const QString& _Dados, int _Tipo) {
    const QString mensagem = QStringLiteral("Falha na entrada de dados");
    if (_Dados.size() > 250)
        throw Falha(mensagem);
    HexaString dados = ComModelo(IntToHexa(static_cast<quint64>(_Dados.size()), 2));
    for (const QChar caractere : _Dados) {
        bool ok = false;
        // Type 2 carries BCD numbers: the character's code written in decimal is the byte's
        // hexadecimal text. Otherwise each character is one hexadecimal digit.
        const uint valor = _Tipo == 2 ? QString::number(caractere.unicode()).toUInt(&ok, 16)
                                      : QString(caractere).toUInt(&ok, 16);
        if (!ok || valor > 0xFF)
            throw Falha(mensagem);
        AddHexa(dados, IntToHexa(valor, 2));
    }
    QString erro;
    if (!EnviaAguarda(QStringLiteral("56"), dados, QStringLiteral("55 56"), 3000, erro)) {
        TracaErro(QStringLiteral("RespondeEntradaDados"), erro);
        throw Falha(mensagem);
    }
}

void TClass_Tarvik::RespondeInfoAdicional(const HexaString& _Comando, const HexaString& _BtnCod) {
    QString erro;
    if (EnviaAguarda(_Comando, ComModelo(_BtnCod), QStringLiteral("55 ") + _Comando, 10000, erro)) {
        FUltimaMensagem.clear(); // the device may show the same message again
    } else {
        DebugText(QStringLiteral("*********************** RESPOSTA NÃO RESPONDIDA. - COMANDO: ") +
                  _Comando + QStringLiteral(" - MODELOFLX + BTNCOD: ") + FModeloFLX + u' ' +
                  _BtnCod);
    }
    if (!erro.isEmpty())
        TracaErro(QStringLiteral("RespondeInfoAdicional"), erro);
}

} // namespace travenix
