#pragma once

#include "launch/logica_diagnostico.h"
#include "launch/temporizador.h"
#include "launch/vista_falhas.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace travenix {

// The faults tab without widgets: asks the device for the stored faults and waits for them,
// lists them with the catalogue's texts (each one also in the diagnosis's history record),
// and erases them. The hub forwards its fault events to CarregaFalhas and FalhasApagadas.
class TLogicaFalhas {
public:
    // The wall clock a scan of the faults is dated by.
    using TRelogioComputador = std::function<QDateTime()>;

    // The hub outlives this logic.
    TLogicaFalhas(const TLogicaDiagnostico& hub, TVistaFalhas& vista,
                  TRelogioComputador AAgora = &QDateTime::currentDateTime);
    TLogicaFalhas(const TLogicaFalhas&) = delete;
    TLogicaFalhas& operator=(const TLogicaFalhas&) = delete;

    void IniciaTela();
    // "Solicitar Falhas" and "Apagar Falhas".
    void SolicitarFalhas();
    void ApagarFalhas();
    // The faults the device sent are in the session: listed, and kept as a scan of the
    // diagnosis.
    void CarregaFalhas();
    // The device confirmed the erase: the next scan compares with the last one before it.
    void FalhasApagadas();
    // "Relatório": the diagnosis report written as a PDF and opened with the desktop's viewer.
    void Relatorio();
    void CloseFrame();

    // The cloud's solution check, run shortly after a list with faults was shown, so the list
    // paints before the service is asked.
    void SetEvent_VerificaSolucoes(std::function<void()> evento) {
        FEvent_VerificaSolucoes = std::move(evento);
    }

private:
    void AguardaFalhasTick();
    void ApagarSemRespostaTick();
    void VerificaSolucoesTick();
    // The fault's line (its record kept in the history) and the fault as the scan keeps it.
    TFalhaVarredura DescreveLinha(const TClassFalha& falha, TLinhaFalha& linha);
    void FalhaAoApagar();
    void PararTimers();

    const TLogicaDiagnostico& FHub;
    TVistaFalhas& FVista;
    TRelogioComputador FAgora;
    int FContador = 0;
    std::function<void()> FEvent_VerificaSolucoes;
    std::unique_ptr<ITemporizador> tmrAguardaFalhas;
    // The cloud's solution check starts here once the list holds faults.
    std::unique_ptr<ITemporizador> tmrVerificaSolucaoFalhas;
    // The device confirms an erase well within this; without it the wait would never end.
    std::unique_ptr<ITemporizador> tmrAguardaApagar;
};

} // namespace travenix
