/*
 * Builds one diagnosis record from a number, shared by the history, JSON and scan tests. Every
 * field is set, and the numbers sit near the limits of their types: pk_Value at the top of the
 * unsigned 64-bit range, empresaID and nrSerie above the signed 32-bit range, and modeloFlx
 * negative. That way a wrong width or signedness in any save path changes a value the tests
 * compare.
 */
#pragma once

#include "diagnosis/session/lista_diagnosticos.h"

#include <memory>

namespace travenix::teste {

// A record with every field set from its number, so records can be told apart after a trip
// through a file.
inline std::unique_ptr<TClassDiagnostico> DiagnosticoCompleto(int n) {
    auto d = std::make_unique<TClassDiagnostico>();
    const QString s = QString::number(n);
    // n = 1 gives 18446744073709551614, so pk_Value always needs the full unsigned 64-bit range.
    d->SetPk_Value(18446744073709551615ull - static_cast<quint64>(n));
    // A fixed digit prefix plus n keeps DiagID unique per record; the scan file keys its records
    // by this id.
    d->SetDiagID(QStringLiteral("2403051403091234500") + s);
    d->SetRelatorioID(QStringLiteral("rel-") + s);
    // 4000000000 + n and, below, 3000000000 + n exceed the signed 32-bit maximum, so a signed
    // 32-bit read would change them.
    d->SetEmpresaID(4000000000u + static_cast<quint32>(n));
    d->SetUsuarioID(static_cast<quint32>(n) + 1);
    d->SetNrSerie(3000000000u + static_cast<quint32>(n));
    d->SetSP(static_cast<quint32>(n) + 2);
    d->SetFirmware(QStringLiteral("FW ") + s);
    // Odd numbers communicated and even ones did not, so a count of communicating records follows
    // from the numbers in use.
    d->SetComunicou(n % 2 == 1);
    d->SetMontadoraDesc(QStringLiteral("FIAT ") + s);
    d->SetAdaptadorDesc(QStringLiteral("OBD"));
    d->SetSiglaID(QStringLiteral("IJ"));
    d->SetSistemaSimplesDesc(QStringLiteral("IAW 4AF"));
    d->SetSistemaDesc(QStringLiteral("INJEÇÃO ELETRÔNICA IAW 4AF ") + s);
    d->SetAdaptadorProg(QStringLiteral("C:\\prog\\obd ") + s);
    d->SetModeloDesc(QStringLiteral("1.0 FIRE"));
    d->SetGrupoID(10 + n);
    // A negative constant, so text and JSON forms must keep the sign.
    d->SetModeloFlx(-3);
    d->SetModeloCF(33);
    d->SetSiglaDesc(QStringLiteral("INJEÇÃO ELETRÔNICA"));
    d->SetMontadoraID(1);
    d->SetAdaptadorID(3);
    d->SetGrupoDesc(QStringLiteral("PALIO"));
    d->SetSistemaID(1000 + n);
    d->SetModeloID(100 + n);
    d->SetAte(QStringLiteral("--"));
    d->SetDe(QStringLiteral("2000"));
    d->SetStatus(QStringLiteral("ComunicacaoOK"));
    d->SetData(QStringLiteral("05/03/2024"));
    d->SetDataSql(QStringLiteral("2024-03-05"));
    d->SetHora(QStringLiteral("14:03:09"));
    return d;
}

} // namespace travenix::teste
