// The commands of a diagnosis: script load, model, communication, faults, live parameters,
// actuator tests, adjustments and the answers to the device's questions. Almost every one
// carries the model number as the start of its data.
#include "common/falha.h"
#include "device/protocol/codigos_tarvik.h"
#include "device/protocol/tarvik.h"
#include "trace/debug.h"

namespace travenix {

namespace {

// For this system on a TarvikV3, CarregarFLX loads the script with the ".app" extension instead of
// ".flx".
constexpr int SistemaScriptApp = 700;
// The frame that announces the end of a script load.
const HexaString FrameFimCarga = MontaFrame(CodigoHexa(FrameTarvik::FimCarga), {});

void TracaErro(const QString& metodo, const QString& erro) {
    DebugText(metodo + QStringLiteral(": ") + erro);
}

// Keeps the low 16 bits as 4 hex digits: 70000 (0x11170) becomes 0x1170, and -1 wraps to 0xFFFF.
HexaString Id2Bytes(int AID) {
    return IntToHexa(static_cast<quint64>(AID) & 0xFFFF, 4);
}

} // namespace

// Every diagnostic command's data start with the model set by ProgramarModeloFLX; before that call
// the prefix is empty.
HexaString TClass_Tarvik::ComModelo(const HexaString& dados) const {
    HexaString resultado = FModeloFLX;
    AddHexa(resultado, dados);
    return resultado;
}

HexaString TClass_Tarvik::ModeloEId(int AID) const {
    return ComModelo(Id2Bytes(AID));
}

// ---- Loading and starting ----

bool TClass_Tarvik::CarregarFLX(int ASistemaID) {
    // Stored before anything is sent, so a failed load still leaves the new number, which
    // FinalizaDiagnostico later puts in its log name.
    FSistemaID = static_cast<quint32>(ASistemaID);
    // TipoEquipamento queries the device, but thanks to the short-circuit only when the system is
    // 700.
    const bool app = ASistemaID == SistemaScriptApp && TipoEquipamento() == TarvikV3;
    // The number is padded to 5 digits: 42 gives "00042.flx", 700 on a TarvikV3 gives "00700.app".
    const QString nome = QStringLiteral("%1").arg(ASistemaID, 5, 10, QLatin1Char('0')) +
                         (app ? QStringLiteral(".app") : QStringLiteral(".flx"));
    // The data are the 2-byte system number passed through InverteHexa, the file name as text and
    // a closing 00 byte.
    HexaString dados = InverteHexa(Id2Bytes(ASistemaID));
    AddHexa(dados, TextoToHexa(nome));
    AddHexa(dados, QStringLiteral("00"));

    QString erro;
    bool carregou = false;
    if (EnviaAguarda(CodigoHexa(ComandoTarvik::CarregarFLX), dados,
                     AckHexa(ComandoTarvik::CarregarFLX), 20000, erro)) {
        // The device announces the end of loading with its own frame. The whole frame
        // is awaited: a refusal (5Ah) carries the system number, often with a 00 byte, and
        // must not pass for the end of loading.
        if (AguardaComando(FrameFimCarga, 30000, erro)) {
            // Bytes and frames that arrived during the load are dropped before the end frame is
            // acknowledged, so later reads start empty.
            FRecepcao.LimpaBuffer();
            FRecepcao.ListaFrames().Clear();
            RespondeAck(CodigoHexa(FrameTarvik::FimCarga));
            carregou = true;
        } else {
            DebugText(QStringLiteral("Comando ") + FrameFimCarga + QStringLiteral(" não recebido"));
        }
    }
    if (!erro.isEmpty())
        TracaErro(QStringLiteral("CarregarFLX"), erro);
    return carregou;
}

void TClass_Tarvik::ProgramarModeloFLX(int AID) {
    // The model is stored before the command is sent, so even after the throw below every later
    // command carries it.
    FModeloFLX = IntToHexa2(static_cast<quint16>(AID));
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::ProgramarModeloFLX), FModeloFLX,
                      CodigoHexa(DadoTarvik::ModeloProgramado) + u' ' + FModeloFLX, 6000, erro)) {
        TracaErro(QStringLiteral("ProgramarModeloFLX"), erro);
        throw Falha(QStringLiteral("Programação modelo cf não respondida."));
    }
}

// Throws when unanswered; the StartLeitura callback fires only after the acknowledgement.
void TClass_Tarvik::InicioComunicacao() {
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::InicioComunicacao), FModeloFLX,
                      AckHexa(ComandoTarvik::InicioComunicacao), 10000, erro)) {
        TracaErro(QStringLiteral("InicioComunicacao"), erro);
        throw Falha(QStringLiteral("inicio de comunicação não respondida."));
    }
    if (FEvent_StartLeitura)
        FEvent_StartLeitura();
}

// Sends no data and gives the device 3 s; false means no acknowledgement arrived.
bool TClass_Tarvik::DiagnosticoAtivo() {
    QString erro;
    const bool ativo = EnviaAguarda(CodigoHexa(ComandoTarvik::DiagnosticoAtivo), {},
                                    AckHexa(ComandoTarvik::DiagnosticoAtivo), 3000, erro);
    if (!ativo)
        TracaErro(QStringLiteral("DiagnosticoAtivo"), erro);
    return ativo;
}

// The local flags are cleared before Reset, whose result is ignored, so they end false even if the
// device does not answer; the log entry is named "OK_" plus the 5-digit system number, e.g.
// "OK_00042".
void TClass_Tarvik::FinalizaDiagnostico() {
    FRecepcao.SetEmContinuo(false);
    FEmAjuste = false;
    FEmAtuador = false;
    Reset();
    DebugSave(QStringLiteral("OK_%1").arg(FSistemaID, 5, 10, QLatin1Char('0')));
}

// ---- Faults ----

void TClass_Tarvik::SolicitaFalhas() {
    // Cleared before the request; only the acknowledgement is awaited here, and a missing one is
    // merely logged.
    FFalhaRespondida = false;
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::SolicitaFalhas), FModeloFLX,
                      AckHexa(ComandoTarvik::SolicitaFalhas), 5000, erro))
        TracaErro(QStringLiteral("SolicitaFalhas"), erro);
}

void TClass_Tarvik::ApagaFalhas() {
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::ApagaFalhas), FModeloFLX,
                      AckHexa(ComandoTarvik::ApagaFalhas), 3000, erro))
        TracaErro(QStringLiteral("ApagaFalhas"), erro);
}

// ---- Live parameters ----

bool TClass_Tarvik::LimpaPIDS() {
    QString erro;
    // Satisfied by the PidsLimpos frame rather than an acknowledgement of the command.
    const bool limpou = EnviaAguarda(CodigoHexa(ComandoTarvik::LimpaPIDS), FModeloFLX,
                                     CodigoHexa(FrameTarvik::PidsLimpos), 3000, erro);
    if (!limpou)
        TracaErro(QStringLiteral("LimpaPIDS"), erro);
    return limpou;
}

void TClass_Tarvik::ConfiguraPID(int AID) {
    // Data are model, id and the byte 01; the answer must echo the command code followed by model
    // and id.
    HexaString dados = ModeloEId(AID);
    AddHexa(dados, QStringLiteral("01"));
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::ConfiguraPID), dados,
                      CodigoHexa(ComandoTarvik::ConfiguraPID) + u' ' + ModeloEId(AID), 2000,
                      erro)) {
        // A parameter that fails to configure is logged, never thrown, so the caller goes on with
        // the rest.
        DebugText(QStringLiteral("Falha ao configurar parametro : %1").arg(AID));
        TracaErro(QStringLiteral("ConfiguraPID"), erro);
    }
}

void TClass_Tarvik::SelecionaTodosPids() {
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::SelecionaTodosPids), FModeloFLX,
                      AckHexa(ComandoTarvik::SelecionaTodosPids), 3000, erro)) {
        TracaErro(QStringLiteral("SelecionaTodosPids"), erro);
        throw Falha(QStringLiteral("Falha ao configurar parametros"));
    }
}

void TClass_Tarvik::ComandoIniciaContinuo() {
    QString erro;
    if (EnviaAguarda(CodigoHexa(ComandoTarvik::ComandoIniciaContinuo), FModeloFLX,
                     AckHexa(ComandoTarvik::ComandoIniciaContinuo), 3000, erro)) {
        // The continuous flag and the EmContinuo callback are set only once the device
        // acknowledges.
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
    const bool parou = EnviaAguarda(CodigoHexa(ComandoTarvik::ComandoFinalizaContinuo), FModeloFLX,
                                    AckHexa(ComandoTarvik::ComandoFinalizaContinuo), 10000, erro);
    // Called even when the wait succeeded, in which case erro is empty.
    TracaErro(QStringLiteral("ComandoFinalizaContinuo"), erro);
    // Cleared whether or not the device answered the stop.
    FRecepcao.SetEmContinuo(false);
    return parou;
}

// ---- Actuator tests and adjustments ----

bool TClass_Tarvik::ComandoTeste(const QString& metodo, quint8 codigo, int AID,
                                 const QString& aguardado, TReacaoSemResposta reacao,
                                 const QString& mensagem) {
    QString erro;
    // Every test and adjustment command sends model plus id and gives the device 3 s.
    const bool respondido = EnviaAguarda(CodigoHexa(codigo), ModeloEId(AID), aguardado, 3000, erro);
    if (!erro.isEmpty())
        TracaErro(metodo, erro);
    if (respondido)
        return true;
    const QString texto = mensagem + QString::number(AID);
    // Configure, increment, finish and step throw on no answer; start and decrement only log and
    // report false.
    if (reacao == TReacaoSemResposta::Excecao)
        throw Falha(texto);
    DebugText(texto);
    return false;
}

// FEmAtuador becomes true only on an answer, since with Excecao a missing one throws first.
void TClass_Tarvik::ConfiguraAtuador(int AID) {
    if (ComandoTeste(QStringLiteral("ConfiguraAtuador"), ComandoTarvik::ConfiguraAtuador, AID,
                     CodigoHexa(DadoTarvik::AtuadorConfigurado) + u' ' + ModeloEId(AID),
                     TReacaoSemResposta::Excecao, QStringLiteral("Falha ao configurar atuador: ")))
        FEmAtuador = true;
}

bool TClass_Tarvik::IniciaAtuador(int AID) {
    return ComandoTeste(QStringLiteral("IniciaAtuador"), ComandoTarvik::IniciaAtuador, AID,
                        AckHexa(ComandoTarvik::IniciaAtuador), TReacaoSemResposta::SoRastro,
                        QStringLiteral("Falha ao iniciar atuador: "));
}

void TClass_Tarvik::IncAtuador(int AID) {
    ComandoTeste(QStringLiteral("IncAtuador"), ComandoTarvik::IncAtuador, AID,
                 AckHexa(ComandoTarvik::IncAtuador), TReacaoSemResposta::Excecao,
                 QStringLiteral("Falha ao incrementar atuador: "));
}

void TClass_Tarvik::DecAtuador(int AID) {
    ComandoTeste(QStringLiteral("DecAtuador"), ComandoTarvik::DecAtuador, AID,
                 AckHexa(ComandoTarvik::DecAtuador), TReacaoSemResposta::SoRastro,
                 QStringLiteral("Falha ao decrementar atuador: "));
}

void TClass_Tarvik::FinalizaAtuador(int AID) {
    // Cleared before sending, so the flag is off even when the command throws.
    FEmAtuador = false;
    ComandoTeste(QStringLiteral("FinalizaAtuador"), ComandoTarvik::FinalizaAtuador, AID,
                 AckHexa(ComandoTarvik::FinalizaAtuador), TReacaoSemResposta::Excecao,
                 QStringLiteral("Falha ao finalizar atuador: "));
}

void TClass_Tarvik::PassoAtuador(int AID) {
    ComandoTeste(QStringLiteral("PassoAtuador"), ComandoTarvik::PassoAtuador, AID,
                 AckHexa(ComandoTarvik::PassoAtuador), TReacaoSemResposta::Excecao,
                 QStringLiteral("Falha no passo atuador: "));
}

// Sets FEmAjuste only when the device echoes the AjusteConfigurado code with model and id.
void TClass_Tarvik::ConfiguraAjuste(int AID) {
    if (ComandoTeste(QStringLiteral("ConfiguraAjuste"), ComandoTarvik::ConfiguraAjuste, AID,
                     CodigoHexa(DadoTarvik::AjusteConfigurado) + u' ' + ModeloEId(AID),
                     TReacaoSemResposta::Excecao, QStringLiteral("Falha ao configurar ajuste: ")))
        FEmAjuste = true;
}

bool TClass_Tarvik::IniciaAjuste(int AID) {
    return ComandoTeste(QStringLiteral("IniciaAjuste"), ComandoTarvik::IniciaAjuste, AID,
                        AckHexa(ComandoTarvik::IniciaAjuste), TReacaoSemResposta::SoRastro,
                        QStringLiteral("Falha ao iniciar ajuste: "));
}

void TClass_Tarvik::IncAjuste(int AID) {
    ComandoTeste(QStringLiteral("IncAjuste"), ComandoTarvik::IncAjuste, AID,
                 AckHexa(ComandoTarvik::IncAjuste), TReacaoSemResposta::Excecao,
                 QStringLiteral("Falha ao incrementar ajuste: "));
}

void TClass_Tarvik::DecAjuste(int AID) {
    ComandoTeste(QStringLiteral("DecAjuste"), ComandoTarvik::DecAjuste, AID,
                 AckHexa(ComandoTarvik::DecAjuste), TReacaoSemResposta::SoRastro,
                 QStringLiteral("Falha ao decrementar ajuste: "));
}

void TClass_Tarvik::FinalizaAjuste(int AID) {
    // Cleared before sending, so the flag is off even when the command throws.
    FEmAjuste = false;
    ComandoTeste(QStringLiteral("FinalizaAjuste"), ComandoTarvik::FinalizaAjuste, AID,
                 AckHexa(ComandoTarvik::FinalizaAjuste), TReacaoSemResposta::Excecao,
                 QStringLiteral("Falha ao finalizar ajuste: "));
}

void TClass_Tarvik::PassoAjuste(int AID) {
    ComandoTeste(QStringLiteral("PassoAjuste"), ComandoTarvik::PassoAjuste, AID,
                 AckHexa(ComandoTarvik::PassoAjuste), TReacaoSemResposta::Excecao,
                 QStringLiteral("Falha no passo ajuste: "));
}

// ---- Answers to the device ----

void TClass_Tarvik::RespondeEntradaDados(const QString& ADados, int ATipo) {
    const QString mensagem = QStringLiteral("Falha na entrada de dados");
    // At most 250 characters, so the count fits the single length byte placed after the model.
    if (ADados.size() > 250)
        throw Falha(mensagem);
    HexaString dados = ComModelo(IntToHexa(static_cast<quint64>(ADados.size()), 2));
    for (const QChar caractere : ADados) {
        bool ok = false;
        // Type 2 carries BCD numbers: the character's code written in decimal is the byte's
        // hexadecimal text. Otherwise each character is one hexadecimal digit.
        const uint valor = ATipo == 2 ? QString::number(caractere.unicode()).toUInt(&ok, 16)
                                      : QString(caractere).toUInt(&ok, 16);
        if (!ok || valor > 0xFF)
            throw Falha(mensagem);
        AddHexa(dados, IntToHexa(valor, 2));
    }
    QString erro;
    if (!EnviaAguarda(CodigoHexa(ComandoTarvik::RespondeEntradaDados), dados,
                      AckHexa(ComandoTarvik::RespondeEntradaDados), 3000, erro)) {
        TracaErro(QStringLiteral("RespondeEntradaDados"), erro);
        throw Falha(mensagem);
    }
}

void TClass_Tarvik::RespondeInfoAdicional(const HexaString& AComando, const HexaString& ABtnCod) {
    QString erro;
    // The caller's command goes out with model and button code; the answer must be the
    // acknowledgement code followed by that same command.
    if (EnviaAguarda(AComando, ComModelo(ABtnCod), CodigoHexa(CodigoAck) + u' ' + AComando, 10000,
                     erro)) {
        FUltimaMensagem.clear(); // the device may show the same message again
    } else {
        DebugText(QStringLiteral("*********************** RESPOSTA NÃO RESPONDIDA. - COMANDO: ") +
                  AComando + QStringLiteral(" - MODELOFLX + BTNCOD: ") + FModeloFLX + u' ' +
                  ABtnCod);
    }
    if (!erro.isEmpty())
        TracaErro(QStringLiteral("RespondeInfoAdicional"), erro);
}

} // namespace travenix
