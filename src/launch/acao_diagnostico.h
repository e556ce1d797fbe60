#pragma once

#include "diagnosis/session/diag_tarvik.h"
#include "launch/nuvem_lancamento.h"
#include "launch/temporizador.h"
#include "launch/verificacao_conexao.h"
#include "launch/verificacao_script.h"
#include "selection/logica_selecao.h"

#include <functional>
#include <memory>
#include <optional>

namespace travenix {

class TBuscaDispositivo;
class TDmTravenix;
class TEscolhaAdaptador;
class TListaDiagnosticos;
class TVistaAcaoDiagnostico;
struct TSelecaoAtual;

// What the diagnosis action works from.
struct TAmbienteAcaoDiagnostico {
    // A new device session (its protocol object closed, its link not yet open).
    std::function<std::unique_ptr<TClassDiagTarvik>()> CriaSessao;
    TDadosConexao Conexao;
    // The cloud service's part in the connection and the script check; none without a client.
    TNuvemLancamento Nuvem;
    // The installed packages and folders, read when the script is checked (the device's
    // fields are filled in by the action).
    std::function<TDadosVerificacaoScript()> Pacotes;
    TDmTravenix* Dm = nullptr;
    TFabricaTemporizador Temporizadores;
    // The Bluetooth connection wait: it lets the interface breathe, and measures on this clock.
    TEsperaMs Espera;
    TRelogioMs Relogio;
    bool DebugTotal = false;
    // The history of tested systems the hub appends to, and the file it is saved in.
    std::function<TListaDiagnosticos*()> Historico;
    QString ArquivoHistorico;
};

// The selection screen's diagnosis action: makes sure a device session exists and is
// connected, checks the device, and goes on by what the connection is for — the automatic
// search, the device information, or the chosen system (pre-load checks, adapter, script,
// the hub). Handles the hub's return, the loss of communication and the session teardown.
// One instance per screen; the session it owns is the program's only one.
class TAcaoDiagnostico {
public:
    TAcaoDiagnostico(TVistaAcaoDiagnostico& AVista, TSelecaoAtual& ASelecao,
                     TAmbienteAcaoDiagnostico AAmbiente);
    ~TAcaoDiagnostico();
    TAcaoDiagnostico(const TAcaoDiagnostico&) = delete;
    TAcaoDiagnostico& operator=(const TAcaoDiagnostico&) = delete;

    // The action for this origin (acnDiagnostico).
    void Executa(TOrigemConexao AOrigem);

    // The device's connected event (the search's success).
    void OnConectado();
    // The user picked one of the two adapters.
    void AdaptadorEscolhido(qint64 AAdaptadorID);
    // The device tab: reload, a click on an entry, back.
    void RecarregaDispositivos();
    void DispositivoClicado(int AIndice);
    void VoltaDispositivos();

    // The hub ended normally.
    void DiagnosticoFechado();
    // The hub or the session lost the device, or the device reported no service pack.
    void ErroFatal();
    // A screen found the device silent: the session goes and the user is told.
    void FalhaComunicacao();

    // The automatic search's requests: a session when none exists (the action's first step),
    // the device on the saved serial port (its connected event goes to whoever holds it), and
    // the session discarded.
    void CriaSessaoSeFalta();
    void LocalizaNaPortaSalva();
    // The session is freed on the next timer turn: discarding may be asked from inside one of
    // its own calls.
    void DescartaSessao();
    // The search let go of the session's events: connected and lost come back here.
    void RetomaEventosSessao();

    TClassDiagTarvik* Sessao() const { return FSessao.get(); }
    TOrigemConexao Origem() const { return FOrigem; }

private:
    void CriaSessao();
    void ContinuaPorOrigem();
    bool PreCarga();
    void EscolheAdaptador();
    void VerificaScript();
    void Lanca();
    void LeModelosDispositivo();
    void EncerraNoEquipamento();
    void SalvaHistorico();
    void FinalizaDiagnosticoNovo();
    const TDadosVerificacaoScript& DadosScript();
    bool SistemaV4() const;
    // Runs a step of the road; a failure is traced and saved, and ends in the communication
    // failure when the device went silent.
    void Protegido(const QString& tag, const std::function<void()>& passo);

    TVistaAcaoDiagnostico& FVista;
    TSelecaoAtual& FSelecao;
    TAmbienteAcaoDiagnostico FAmbiente;
    TOrigemConexao FOrigem = TOrigemConexao::ocSistema;
    std::unique_ptr<TClassDiagTarvik> FSessao;
    std::unique_ptr<TClassDiagTarvik> FSessaoDescartada;
    std::unique_ptr<TBuscaDispositivo> FBusca;
    std::unique_ptr<TVerificacaoConexao> FVerificacao;
    std::unique_ptr<TEscolhaAdaptador> FAdaptador;
    std::unique_ptr<TVerificacaoScript> FScript;
    std::optional<TDadosVerificacaoScript> FDadosScript;
    std::unique_ptr<ITemporizador> tmrIniciaComunicacao;
    std::unique_ptr<ITemporizador> tmrDestroygDiag;
    std::unique_ptr<ITemporizador> tmrFinalizaDiagnosticoNovo;
    std::unique_ptr<ITemporizador> tmrLiberaSessao;
};

} // namespace travenix
