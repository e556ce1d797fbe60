#pragma once

#include "device/protocol/conexao_tarvik.h"
#include "device/protocol/eventos_tarvik.h"
#include "device/protocol/frame.h"
#include "device/protocol/recepcao_frames.h"
#include "device/protocol/relogio_ms.h"
#include "device/protocol/tipos_tarvik.h"

#include <QString>
#include <functional>
#include <memory>

namespace travenix {

// Waits the given milliseconds in 1 ms sleeps; a negative value returns after one turn.
void AguardaMs(int ms);

// The program's single gateway to the device: sends commands, waits for their answers on
// the calling thread (blocking, but every idle turn sleeps in the transport's 1 ms read
// wait), handles the frames the device sends unasked and reports through callbacks.
class TClass_Tarvik {
public:
    TClass_Tarvik(const QString& APath, std::unique_ptr<IConexaoTarvik> AConexao,
                  TRelogioMs ARelogio = RelogioMonotonico());
    ~TClass_Tarvik();
    TClass_Tarvik(const TClass_Tarvik&) = delete;
    TClass_Tarvik& operator=(const TClass_Tarvik&) = delete;

    // ---- Engine ----
    void Conectar(const QString& AValue, TTypeConexao ATipo);
    void Desconectar();
    // True when the frame was handed to the transport.
    bool EnviaComando(const HexaString& AComandoEnvia, const HexaString& ADadosEnvia);
    // Waits for a frame whose text contains AComandoEsperado.
    bool AguardaComando(const QString& AComandoEsperado, quint16 ATimeout, QString& AErro);
    bool EnviaAguarda(const HexaString& AComandoEnvia, const HexaString& ADadosEnvia,
                      const QString& AComandoAguarda, int ATimeoutLeitura, QString& AErro);
    // Acknowledges a device frame: command 55h with the frame's code.
    bool RespondeAck(const HexaString& AComando);
    // One read outside any wait (the screens' timers pick up unasked frames with it).
    void FazerLeitura(QString& AErro);
    void LimpaListaFrames();
    void IniciaNovoDiagnostico() { FQtd5ARecebidos = 0; }
    void ResetTempoUltimoComando() { FRecepcao.ResetTempoUltimoComando(); }

    // Handlers wired to the connection (public: the serial search runs the connected one).
    void OnConectado();
    void OnDesconectado();
    void ReportaErro(const QString& texto);

    // ---- Location and link (device information and maintenance) ----
    bool LocalizarTarvikNaUSB(const QString& APorta);
    bool LocalizarTarvikEmTodasPortasUSB();
    bool LocalizarUSBTarvik(const QString& APorta);
    void AguardaCC();
    bool ConexaoAtiva();
    void LocalizarBTTarvik() { FConexao->LocalizarBTTarvik(); }
    void LimpaListaDevices() { FConexao->LimpaBTTarvikList(); }
    bool DeviceIsOnline(const QString& ADeviceName) {
        return FConexao->DeviceIsOnline(ADeviceName);
    }

    // ---- Information ----
    int NrSerie();
    int QtdDiagnosticos();
    QString GetVersaoFLX();
    void GetUCE();
    // The information block; every read asks the device anew.
    QString VersaoFirmware();
    TType_Equipamento TipoEquipamento();
    int VersaoServicePack();
    QString Idioma();
    int EmpresaID();
    QString UUID();
    QString DataUltAtualizacao();
    QString DataHoraV4();

    // ---- Clocks, files, reset, adapter ----
    void GravaDataHora(const QString& ADataHora);
    void GravaDataHoraAtualizacao(const QString& ADia, const QString& AMes, const QString& AAno);
    bool GravaArquivo(const QString& AArquivoOrigem, const QString& AArquivoDestino);
    quint64 ReadCRC(const QString& AArquivo);
    bool Reset();
    void HardReset();
    void ProgramarAdaptador(const QString& AProgramacaoV3);

    // ---- Diagnosis ----
    bool CarregarFLX(int ASistemaID);
    void ProgramarModeloFLX(int AID);
    void InicioComunicacao();
    bool DiagnosticoAtivo();
    void FinalizaDiagnostico();
    void SolicitaFalhas();
    void ApagaFalhas();
    bool LimpaPIDS();
    void ConfiguraPID(int AID);
    void SelecionaTodosPids();
    void ComandoIniciaContinuo();
    bool ComandoFinalizaContinuo();
    void ConfiguraAtuador(int AID);
    bool IniciaAtuador(int AID);
    void IncAtuador(int AID);
    void DecAtuador(int AID);
    void FinalizaAtuador(int AID);
    void PassoAtuador(int AID);
    void ConfiguraAjuste(int AID);
    bool IniciaAjuste(int AID);
    void IncAjuste(int AID);
    void DecAjuste(int AID);
    void FinalizaAjuste(int AID);
    void PassoAjuste(int AID);
    void RespondeEntradaDados(const QString& ADados, int ATipo);
    void RespondeInfoAdicional(const HexaString& AComando, const HexaString& ABtnCod);

    // ---- Read-only properties ----
    bool Conectado() const { return FConexao->Conectado(); }
    TTypeConexao TipoConexao() const { return FConexao->TipoConexao(); }
    QString PortaConectada() const { return FConexao->DeviceName(); }
    QString NomeConexao() const { return FConexao->DeviceName(); }
    QString MacAddress() const { return FConexao->MacAddress(); }
    bool BTEnabled() const { return FConexao->BTEnabled(); }
    QList<TClass_BTTarvik> BTTarvikList() const { return FConexao->BTTarvikList(); }
    bool LendoFrames() const { return !FRecepcao.ListaFrames().IsEmpty(); }
    quint16 TempoUltComando() const;
    bool EmContinuo() const { return FRecepcao.EmContinuo(); }
    bool EmAtuador() const { return FEmAtuador; }
    bool EmAjuste() const { return FEmAjuste; }
    TTypeStatusProtocolo ProtocoloAtivo() const { return FProtocoloAtivo; }
    quint8 Qtd5ARecebidos() const { return FQtd5ARecebidos; }
    bool FalhaRespondida() const { return FFalhaRespondida; }
    // State worth looking at from outside (the session controller, tests, the command line).
    QString Path() const { return FPath; }
    quint32 SistemaID() const { return FSistemaID; }
    HexaString ModeloFLX() const { return FModeloFLX; }
    TTypeFrameTarvik Dados72() const { return FDados72; }
    TTypeFrameTarvik FrameConfirmado() const { return FFrameConfirmado; }
    // The text the current or last unanswered wait looks for.
    QString ComandoAguardado() const { return FComandoAguardado; }
    HexaString UltimaMensagem() const { return FUltimaMensagem; }
    HexaString DadosUCE() const { return FDadosUCE; }
    HexaString Buffer() const { return FRecepcao.Buffer(); }
    TTypeListaFrame& ListaFrames() { return FRecepcao.ListaFrames(); }
    IConexaoTarvik& Conexao() { return *FConexao; }

    // ---- Callbacks (one receiver each, fired only when set) ----
    void SetEvent_Conectado(TNotifyEvent e) { FEvent_Conectado = std::move(e); }
    void SetEvent_Desconectado(TNotifyEvent e);
    void SetEvent_BytesEnviados(TOnReturnHexaString e) { FEvent_BytesEnviados = std::move(e); }
    void SetEvent_BytesRecebidos(TOnReturnHexaString e);
    void SetEvent_PerdaComunicacao(TNotifyEvent e) { FEvent_PerdaComunicacao = std::move(e); }
    void SetEvent_StartLeitura(TNotifyEvent e) { FEvent_StartLeitura = std::move(e); }
    void SetEvent_EmContinuo(TNotifyEvent e) { FEvent_EmContinuo = std::move(e); }
    void SetEvent_DebugStatus(TEvent_RetornaStr e);
    void SetEvent_ProtocoloAtivo(TNotifyEvent e) { FEvent_ProtocoloAtivo = std::move(e); }
    void SetEvent_ProtocoloInativo(TNotifyEvent e) { FEvent_ProtocoloInativo = std::move(e); }
    void SetEvent_ProtocoloInativoGen(TNotifyEvent e) { FEvent_ProtocoloInativoGen = std::move(e); }
    void SetEvent_FalhaCarga(TNotifyEvent e) { FEvent_FalhaCarga = std::move(e); }
    void SetEvent_CodigoUCELido(TEvent_ReturnString e) { FEvent_CodigoUCELido = std::move(e); }
    void SetEvent_DadosFalhasRecebidos(TEvent_ReturnFalha e) {
        FEvent_DadosFalhasRecebidos = std::move(e);
    }
    void SetEvent_FalhaRecebida(TNotifyEvent e) { FEvent_FalhaRecebida = std::move(e); }
    void SetEvent_FalhasApagadas(TNotifyEvent e) { FEvent_FalhasApagadas = std::move(e); }
    void SetEvent_ParamDisp(TOnReturnHexaString e) { FEvent_ParamDisp = std::move(e); }
    void SetEvent_FimPids(TNotifyEvent e) { FEvent_FimPids = std::move(e); }
    void SetEvent_DadosPidsRecebidos(TOnReturnHexaString e) {
        FEvent_DadosPidsRecebidos = std::move(e);
    }
    void SetEvent_AtuadorAjusteFinalizado(TNotifyEvent e) {
        FEvent_AtuadorAjusteFinalizado = std::move(e);
    }
    void SetEvent_AtuadorAjusteInvalido(TNotifyEvent e) {
        FEvent_AtuadorAjusteInvalido = std::move(e);
    }
    void SetEvent_FuncaoIndisp(TNotifyEvent e) { FEvent_FuncaoIndisp = std::move(e); }
    void SetEvent_MostraMsgUsuario(TEvent_MostraMsgUsuario e) {
        FEvent_MostraMsgUsuario = std::move(e);
    }
    void SetEvent_MostraStatusUsuario(TEvent_MostraStatusUsuario e) {
        FEvent_MostraStatusUsuario = std::move(e);
    }
    void SetEvent_MostraStatusSinalizacao(TEvent_MostraStatusUsuario e) {
        FEvent_MostraStatusSinalizacao = std::move(e);
    }
    void SetEvent_EntradaDados(TEvent_MostraEntradaDados e) { FEvent_EntradaDados = std::move(e); }
    void SetEvent_MostraMsgTemporizada(TEvent_MostraMsgTemporizada e) {
        FEvent_MostraMsgTemporizada = std::move(e);
    }
    void SetEvent_FechaMsg(TNotifyEvent e) { FEvent_FechaMsg = std::move(e); }
    void SetEvent_StopKeepAlive(TNotifyEvent e) { FEvent_StopKeepAlive = std::move(e); }
    void SetEvent_StartKeepAlive(TNotifyEvent e) { FEvent_StartKeepAlive = std::move(e); }
    void SetEvent_StatusTemp(TEvent_StatusTemporizado e) { FEvent_StatusTemp = std::move(e); }
    void SetEvent_ListaLida(TNotifyEvent e) { FConexao->SetEvent_ListaLida(std::move(e)); }

private:
    // Queue handling (unasked frames).
    void TrataFrameEmLista();
    void TrataFrameEspecial(const TTypeFrameTarvik& F);
    void AplicaFrameEspecial(const TTypeFrameTarvik& F);
    void DrenaLista();

    // Engine helpers.
    void RelayBytesEnviados(const HexaString& frame);
    void LimpaEstadoProtocolo();
    bool LeUmaVez(QString& AErro);
    void GetInfo72();
    HexaString DadosInfo72() const;
    // Command 80h: whether the device on the open link answers.
    bool SondaConexao(int ATimeoutMs, QString& AErro);
    bool LocalizaPorta(const QString& porta, bool aguardaCC, QString& erro);
    // Tries the ports in order (all but jaTentada) until one answers; the others are closed.
    bool LocalizaEmPortas(const QStringList& portas, const QString& jaTentada, bool aguardaCC,
                          QString& erro);
    void ConcluiLocalizacao(bool achou, const QString& erro);
    bool EnviaPacotes(const QStringList& pacotes, const QString& destino, QString& erro);

    // Diagnostic helpers.
    HexaString ComModelo(const HexaString& dados) const;
    HexaString ModeloEId(int AID) const;
    enum class TReacaoSemResposta { Excecao, SoRastro };
    bool ComandoTeste(const QString& metodo, quint8 codigo, int AID, const QString& aguardado,
                      TReacaoSemResposta reacao, const QString& mensagem);

    QString FPath;
    quint8 FQtd5ARecebidos = 0;
    bool FAborta = false;
    // Time limits and the age of the last data; declared before FRecepcao, which reads it.
    TRelogioMs FRelogio;
    // The received bytes not yet cut (FBuffer), the frame queue (FListaFrames), the
    // continuous-reading flag (FEmContinuo) and the time data last arrived (FNowUltComando).
    TRecepcaoFrames FRecepcao;
    bool FEmAjuste = false;
    bool FEmAtuador = false;
    TTypeStatusProtocolo FProtocoloAtivo = protNone;
    bool FFalhaRespondida = false;
    quint32 FSistemaID = 0;
    HexaString FModeloFLX;
    TTypeFrameTarvik FDados72;
    QString FComandoAguardado;
    TTypeFrameTarvik FFrameConfirmado;
    bool FFrameRespondido = false;
    HexaString FUltimaMensagem;
    std::unique_ptr<IConexaoTarvik> FConexao;
    HexaString FDadosUCE;

    TNotifyEvent FEvent_Conectado;
    TNotifyEvent FEvent_Desconectado;
    TOnReturnHexaString FEvent_BytesEnviados;
    TNotifyEvent FEvent_PerdaComunicacao;
    TNotifyEvent FEvent_StartLeitura;
    TNotifyEvent FEvent_EmContinuo;
    TEvent_RetornaStr FEvent_DebugStatus;
    TNotifyEvent FEvent_ProtocoloAtivo;
    TNotifyEvent FEvent_ProtocoloInativo;
    TNotifyEvent FEvent_ProtocoloInativoGen;
    TNotifyEvent FEvent_FalhaCarga;
    TEvent_ReturnString FEvent_CodigoUCELido;
    TEvent_ReturnFalha FEvent_DadosFalhasRecebidos;
    TNotifyEvent FEvent_FalhaRecebida;
    TNotifyEvent FEvent_FalhasApagadas;
    TOnReturnHexaString FEvent_ParamDisp;
    TNotifyEvent FEvent_FimPids;
    TOnReturnHexaString FEvent_DadosPidsRecebidos;
    TNotifyEvent FEvent_AtuadorAjusteFinalizado;
    TNotifyEvent FEvent_AtuadorAjusteInvalido;
    TNotifyEvent FEvent_FuncaoIndisp;
    TEvent_MostraMsgUsuario FEvent_MostraMsgUsuario;
    TEvent_MostraStatusUsuario FEvent_MostraStatusUsuario;
    TEvent_MostraStatusUsuario FEvent_MostraStatusSinalizacao;
    TEvent_MostraEntradaDados FEvent_EntradaDados;
    TEvent_MostraMsgTemporizada FEvent_MostraMsgTemporizada;
    TNotifyEvent FEvent_FechaMsg;
    TNotifyEvent FEvent_StopKeepAlive;
    TNotifyEvent FEvent_StartKeepAlive;
    TEvent_StatusTemporizado FEvent_StatusTemp;
};

} // namespace travenix
