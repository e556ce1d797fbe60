#pragma once

#include "cloud/login/estado_login.h"
#include "cloud/login/vista_norvia.h"
#include "cloud/rest/rest_lib.h"

#include <QString>

namespace travenix {

// The "Data_Aceite" of a company that has not accepted the terms.
inline const QString DataVazia = QStringLiteral("1899-12-30");

// The Norvia sequences that load, register and drop the logged company. Each first checks
// that the service root is online and gives false before any status when it is not; every
// status shown is closed before it returns. Failures are shown on the view and give false.
class TSessaoNorvia {
public:
    TSessaoNorvia(const TClass_RestLib& rest, TVistaNorvia& vista,
                  TEstadoLoginNorvia& estado = LoginNorviaAtual())
        : FRest(rest), FVista(vista), FEstado(estado) {}

    // Logs in with the password as typed and loads company, operator and devices; activates
    // the login and accepts the terms when the service still lacks them.
    bool LoginNorvia(const QString& email, const QString& senha);
    // Registers a company for the connected device. Never leaves the program logged in.
    bool CadastraEmpresa(const QString& email, const QString& macAddress, int nrSerie);
    // Registers the device for the company unless it is listed already (then false without
    // a request). "OUTRA_EMPRESA" and other refusals are shown; the list stays as it was.
    bool CadastraScanner(int empresa, int nrSerie, const QString& macAddress);
    bool ObtemEmpresa(const QString& email);
    bool ObtemOperador(const QString& email);
    bool ObtemScanners(int empresa);
    bool SincronizaNrSerieEmpresa(int empresa, int nrSerie, const QString& email);
    bool SincronizaTelefonesEmpresa();
    // Drops company, operator and devices. The saved login is the caller's (TLoginSalvo).
    void EncerraSessao() { FEstado.Descarrega(); }

    TEstadoLoginNorvia& Estado() { return FEstado; }
    const TClass_RestLib& Rest() const { return FRest; }

private:
    bool Online() const;
    // Writes today as the company's acceptance date when it has none, under the status key.
    bool AceitaTermos(const QString& chaveStatus);

    const TClass_RestLib& FRest;
    TVistaNorvia& FVista;
    TEstadoLoginNorvia& FEstado;
};

} // namespace travenix
