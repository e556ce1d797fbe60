#pragma once

#include "armazenamento.h"
#include "cenario.h"
#include "device/protocol/codigos_tarvik.h"
#include "dialogo_teste.h"
#include "gerador_parametro.h"
#include "leitor_entrada.h"
#include "opcoes_simulador.h"
#include "saida_simulador.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace travenix {

// The Tarvik device without a transport: bytes from the PC go in, bytes for the PC come out,
// and time moves only when the owner drives the clock (milliseconds from 0). The pty front end
// drives it from a monotonic clock; tests drive it by hand.
class TarvikSimulator {
public:
    explicit TarvikSimulator(TOpcoesSimulador opcoes = {});
    TarvikSimulator(const TarvikSimulator&) = delete;
    TarvikSimulator& operator=(const TarvikSimulator&) = delete;

    // The PC opened the link: the greeting (a frame with CCh) follows shortly.
    void PortaAberta();
    // The PC closed the link: queued output is lost and continuous reading stops.
    void PortaFechada();
    bool Aberta() const { return FPortaAberta; }

    // Bytes from the PC.
    void Recebe(const QByteArray& bytes);
    // Bytes for the PC whose time has come, one entry per chunk as it goes on the line.
    QList<QByteArray> RetiraBlocos();
    QByteArray Retira();

    qint64 Agora() const { return FAgora; }
    // Moves the clock forward, running everything that falls due on the way.
    void AvancaPara(qint64 ms);
    void Avanca(qint64 ms) { AvancaPara(FAgora + ms); }
    // When something is due next; -1 when nothing waits for the clock.
    qint64 ProximoEventoMs() const;
    // Continuous reading with no rate limit: more data appears whenever the output is taken.
    bool ProduzSemLimite() const;

    // Traffic in the program's trace form: "> " what the PC sent, "< " what the device sent.
    void SetEvent_Log(std::function<void(const QString&)> evento) {
        FEvent_Log = std::move(evento);
    }

    TArmazenamentoSim& Armazenamento() { return FArmazenamento; }
    TInjecaoFalhas& Injecao() { return FOpcoes.Injecao; }

    // State, for tests and the front end's status line.
    bool ScriptCarregado() const { return FCenario.has_value(); }
    QByteArray Modelo() const { return FModelo; }
    bool Comunicando() const { return FComunicando; }
    bool EmContinuo() const { return FEmContinuo; }
    bool EmTeste() const { return FDialogo.Ativo(); }
    QByteArray ProgramacaoAdaptador() const { return FProgramacaoAdaptador; }
    QDateTime RelogioDispositivo() const;
    QDate DataUltAtualizacao() const { return FDataUltAtualizacao; }
    QMap<quint8, int> RespostasInfo() const { return FRespostasInfo; }
    qint64 FramesContinuo() const { return FFramesContinuo; }

private:
    // Frames out.
    void EnviaFrame(quint8 codigo, const QByteArray& dados = {});
    void Responde(quint8 comando) {
        EnviaFrame(CodigoAck, QByteArray(1, static_cast<char>(comando)));
    }
    void Agenda(qint64 atrasoMs, std::function<void()> acao);
    void Log(const QString& prefixo, const QByteArray& bytes);

    // Frames in.
    void TrataFrame(const QByteArray& frame);
    void TrataBrutos(const QByteArray& bytes, qint64 restantes);
    bool ModeloConfere(const QByteArray& dados);
    // The dialogue an answer (50h, 56h) belongs to: the one with a question open.
    TDialogoTeste& DialogoAguardando();

    // Commands.
    QByteArray BlocoInformacao() const;
    void GravaRelogio(const QByteArray& dados);
    void Reinicia(qint64 ocupadoMs, bool saudacao);
    void IniciaUpload(const QByteArray& dados);
    void CarregaScript(const QByteArray& dados);
    QString NomeNoCartao(const QString& nome) const;
    void ProgramaModelo(const QByteArray& dados);
    void IniciaComunicacao(const QByteArray& dados);
    void EnviaDisponiveis();
    void IniciaMensagensSessao();
    void SolicitaFalhas(const QByteArray& dados);
    void EnviaFalhas();
    void ApagaFalhas(const QByteArray& dados);
    void ConfiguraParametro(const QByteArray& dados);
    void ConfiguraTodos();
    void AdicionaGerador(const TParametroCenario& parametro);
    void ComandoTeste(quint8 codigo, const QByteArray& dados);
    void EnviaFrameContinuo();
    void EncerraDiagnostico();

    TOpcoesSimulador FOpcoes;
    qint64 FAgora = 0;
    bool FPortaAberta = false;
    TArmazenamentoSim FArmazenamento;
    TSaidaSimulador FSaida;
    TLeitorEntrada FLeitor;
    TDialogoTeste FDialogo;       // the actuator test or adjustment running
    TDialogoTeste FDialogoSessao; // device messages outside tests
    std::multimap<qint64, std::function<void()>> FAgenda;
    qint64 FOcupadoAte = 0;
    std::function<void(const QString&)> FEvent_Log;

    // Identity and clocks.
    QDateTime FRelogioBase;
    qint64 FRelogioBaseMs = 0;
    QDate FDataUltAtualizacao;
    quint32 FQtdDiagnosticos;
    QByteArray FProgramacaoAdaptador;

    // Upload in progress.
    QString FUploadNome;
    QByteArray FUploadDados;

    // Diagnosis.
    std::optional<TCenario> FCenario;
    QByteArray FModelo;
    bool FComunicando = false;
    quint64 FLigacao = 0; // counts the vehicle links, so a timer of an earlier one stays quiet
    QMap<quint8, int> FRespostasInfo;
    QList<TFalhaCenario> FFalhas;

    // Continuous reading.
    std::vector<TGeradorParametro> FGeradores;
    size_t FRotacao = 0;
    bool FEmContinuo = false;
    double FProximoContinuoMs = 0;
    qint64 FFramesContinuo = 0;
};

} // namespace travenix
