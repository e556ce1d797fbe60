#pragma once

#include "common/eventos.h"
#include "launch/info_equipamento.h"
#include "launch/vista_info_equipamento.h"

#include <QDateTime>
#include <functional>

namespace travenix {

class Falha;

// The device information screen without widgets: reads the device into lines and sets its
// clock to the computer's. Failures never leave it: a lost link fires the communication-failure
// event, anything else becomes a message.
class TLogicaInfoEquipamento {
public:
    using TRelogioComputador = std::function<QDateTime()>;

    TLogicaInfoEquipamento(TInfoEquipamento& AInfo, TVistaInfoEquipamento& AVista,
                           TRelogioComputador AAgora = &QDateTime::currentDateTime);

    // The device stopped answering: the caller tears the session down and tells the user.
    void SetEvent_FalhaComunicacao(TNotifyEvent AEvento) {
        FEvent_FalhaComunicacao = std::move(AEvento);
    }

    // Reads everything the device reports and shows it.
    void Mostra();
    // Sets the device's clock to the computer's and shows the clock the device then reports.
    void AcertaRelogio();

    const TDadosEquipamento& Dados() const { return FDados; }
    static QList<TLinhaInfo> Linhas(const TDadosEquipamento& ADados);

private:
    // Runs one device action under a status text; false when it failed (already handled).
    bool Executa(const QString& AStatus, const std::function<void()>& AAcao);
    void TrataFalha(const Falha& AFalha);

    TInfoEquipamento& FInfo;
    TVistaInfoEquipamento& FVista;
    TRelogioComputador FAgora;
    TDadosEquipamento FDados;
    TNotifyEvent FEvent_FalhaComunicacao;
};

} // namespace travenix
