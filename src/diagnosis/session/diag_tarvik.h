#pragma once

#include "device/protocol/conexao_tarvik.h"
#include "device/protocol/tarvik.h"
#include "device/transport/tarvik_conexao.h"
#include "diagnosis/model/atuador_ajuste.h"
#include "diagnosis/model/falha.h"
#include "diagnosis/model/lista_falhas_dtb.h"
#include "diagnosis/model/lista_parametros.h"

#include <QList>
#include <memory>

namespace travenix {

// Parameter identifiers, in the order they are configured on the device.
using TArrayInteiro = QList<int>;

// The program's one diagnostic session: owns the protocol object and the lists of the
// diagnosis, turns the device's data frames into faults, parameter values and parameter
// availability, and runs the multi-command sequences the screens need.
class TClassDiagTarvik {
public:
    // `APath` is the logs folder; `AFabrica` makes the device link and `ARelogio` measures the
    // engine's time limits (tests pass an in-process device and its clock).
    explicit TClassDiagTarvik(const QString& APath,
                              const TFabricaConexaoTarvik& AFabrica = FabricaConexaoTarvik(),
                              TRelogioMs ARelogio = RelogioMonotonico());
    ~TClassDiagTarvik();
    TClassDiagTarvik(const TClassDiagTarvik&) = delete;
    TClassDiagTarvik& operator=(const TClassDiagTarvik&) = delete;

    TClass_Tarvik& Tarvik() { return *FTarvik; }
    TListaParametros& ParametrosSVG() { return *FParametrosSVG; }
    TListaParametrosVG& ParametrosCVG() { return *FParametrosCVG; }
    TListaFalhas& ListaFalhas() { return *FListaFalhas; }
    TListaFalhasDTB& ListaFalhasDTB() { return *FListaFalhasDTB; }
    TListaAtuadoresAjustes& ListaAtuadores() { return *FListaAtuadores; }
    TListaAtuadoresAjustes& ListaAjustes() { return *FListaAjustes; }
    TClassAtuadorAjuste* AtuadorEmUso() const { return FAtuadorEmUso; }
    TClassAtuadorAjuste* AjusteEmUso() const { return FAjusteEmUso; }
    // Also relays the protocol object's status texts.
    void SetEvent_DebugStatus(TEvent_RetornaStr e);

    // ---- Lookups (exact ID, first match, nullptr when absent) ----
    // During a test, the test's parameters; otherwise the graph list, then the other one.
    TClassParametro* GetParam(quint32 AID) const;
    TClassParametro* GetParamSVG(quint32 AID) const;
    TClassParametro* GetParamCVG(quint32 AID) const;
    TClassParametro* GetParamAtuador(quint32 AID) const;
    TClassParametro* GetParamAjuste(quint32 AID) const;
    TClassAtuadorAjuste* GetAtuador(int AID) const;
    TClassAtuadorAjuste* GetAjuste(int AID) const;

    // ---- Counts over both parameter lists (255 at most) ----
    quint8 GetQtdParamDisponivel() const;
    quint8 GetQtdParamSelecionados() const;
    quint8 GetQtdParamGrafSelecionados() const;

    // ---- Parameter selection ----
    void ResetParamVisible();
    void SetGraficoUnchecked();
    // Stops the stream, configures these parameters in order and starts it again; false,
    // changing nothing on the device, when the stop was not answered.
    bool IniciarContinuoVisible(const TArrayInteiro& AParams);
    // Stops the stream and clears its parameters; false when the device did not answer the stop
    // (it may be streaming still).
    bool FinalizaContinuo();

    // ---- Faults ----
    void SolicitaFalhas();
    void ApagaFalhas();

    // ---- Actuator tests ----
    void SetAtuador(int AID);
    bool ComandosIniciaAtuador();
    void IniciaAtuador();
    void FinalizaAtuador();
    // ---- Adjustments ----
    void SetAjuste(int AID);
    bool ComandosIniciaAjuste();
    void IniciaAjuste();
    void FinalizaAjuste();
    // The device or the user ended the test: neither test is in use any more.
    void AtuadorAjusteFinalizado();

    // ---- Frame handlers (installed on the protocol object) ----
    void OnParamDisp(const HexaString& AValue);
    void TrataDadosFalhas(quint8 AComando, const HexaString& AValue);
    void TrataDadosPids(const HexaString& AValue);
    // Parameter values taken from continuous-reading frames since the session began: the
    // screens tell fresh data and its rate by it.
    quint64 QtdValoresRecebidos() const { return FQtdValoresRecebidos; }
    // Each parameter value taken from a continuous-reading frame, as it is taken (the
    // recording of live values).
    void SetEvent_ValorRecebido(std::function<void(const TClassParametro&)> e) {
        FEvent_ValorRecebido = std::move(e);
    }

private:
    // The device commands of one kind of test, so actuators and adjustments share one sequence.
    struct TComandosTeste;
    static const TComandosTeste ComandosAtuador;
    static const TComandosTeste ComandosAjuste;

    TClassAtuadorAjuste* EscolheTeste(TListaAtuadoresAjustes& lista, int AID,
                                      const QString& naoEncontrado);
    bool ComandosIniciaTeste(TClassAtuadorAjuste& teste, const TComandosTeste& comandos);
    void IniciaTeste(TClassAtuadorAjuste* teste, const TComandosTeste& comandos);
    void FinalizaTeste(TClassAtuadorAjuste* teste, const TComandosTeste& comandos);
    template <class Acao> void ParaCadaParametro(Acao acao) const;
    template <class Condicao> quint8 ContaParametros(Condicao condicao) const;

    std::unique_ptr<TClass_Tarvik> FTarvik;
    std::unique_ptr<TListaParametros> FParametrosSVG;
    std::unique_ptr<TListaParametrosVG> FParametrosCVG;
    std::unique_ptr<TListaFalhas> FListaFalhas;
    std::unique_ptr<TListaFalhasDTB> FListaFalhasDTB;
    std::unique_ptr<TListaAtuadoresAjustes> FListaAtuadores;
    std::unique_ptr<TListaAtuadoresAjustes> FListaAjustes;
    TClassAtuadorAjuste* FAtuadorEmUso = nullptr;
    TClassAtuadorAjuste* FAjusteEmUso = nullptr;
    TEvent_RetornaStr FEvent_DebugStatus;
    quint64 FQtdValoresRecebidos = 0;
    std::function<void(const TClassParametro&)> FEvent_ValorRecebido;
};

} // namespace travenix
