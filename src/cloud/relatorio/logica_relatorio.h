#pragma once

#include "cloud/login/estado_login.h"
#include "cloud/nv_relatorio.h"
#include "cloud/relatorio/vista_relatorio.h"
#include "cloud/rest/rest_lib.h"

#include <QString>
#include <functional>
#include <optional>

namespace travenix {

class TClassDiagnostico;

// The diagnosis report behind its screen: the current report (one, replaced by the next one
// built or opened, kept after the screen closes), building it from a history record, storing,
// opening and e-mailing it.
class TLogicaRelatorio {
public:
    TLogicaRelatorio(const TClass_RestLib& rest, TVistaRelatorio& vista,
                     const TEstadoLoginNorvia& login = LoginNorviaAtual())
        : FRest(rest), FVista(vista), FLogin(login) {}

    const TClassNVRelatorio* Atual() const { return FAtual ? &*FAtual : nullptr; }

    // The report of a last-tested record: its stored report when it has one, else a new one
    // built, shown and stored. The record gets the new report's id only once the service has
    // stored it; saving the history is the caller's. False when nothing is shown.
    bool RelatorioDoDiagnostico(TClassDiagnostico& ADiagnostico, int AServicePack,
                                const QString& AFirmware);
    // Opens a stored report; "Relatório não localizado" when the service has none with the id
    // or cannot be read.
    bool AbreRelatorioSalvo(const QString& AId);
    // The e-mail button.
    void EnviarEmail();
    // The end of the confirmation timer: asks to send to the typed address.
    void ConfirmaEmail();
    void Fechar() { FVista.Fecha(); }

    const QString& EmailCliente() const { return FEmailCliente; }

private:
    // Stamps, shows and stores the current report; true when the service answered "OK".
    bool PreparaRelatorio();
    // One sending call under its status; the answer "OK" or the failure is shown.
    void Envia(const std::function<QString()>& chamada);

    const TClass_RestLib& FRest;
    TVistaRelatorio& FVista;
    const TEstadoLoginNorvia& FLogin;
    std::optional<TClassNVRelatorio> FAtual;
    QString FEmailCliente;
};

} // namespace travenix
