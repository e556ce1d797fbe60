#pragma once

#include "cloud/nv_veiculo.h"

#include <QJsonObject>
#include <QString>

namespace travenix {

// The vehicle owner a workshop serves, as the cloud service knows it. A customer counts as
// present only with an e-mail.
class TClassNVCliente {
public:
    const QString& EMAIL() const { return FEMAIL; }
    void SetEMAIL(const QString& v) { FEMAIL = v; }
    const QString& CPF() const { return FCPF; }
    void SetCPF(const QString& v) { FCPF = v; }
    int ID() const { return FID; }
    void SetID(int v) { FID = v; }
    const QString& PW() const { return FPW; }
    void SetPW(const QString& v) { FPW = v; }
    const QString& NOME() const { return FNOME; }
    void SetNOME(const QString& v) { FNOME = v; }
    const std::vector<TClassNVVeiculo>& ListaVeiculos() const { return FListaVeiculos; }
    std::vector<TClassNVVeiculo>& ListaVeiculos() { return FListaVeiculos; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassNVCliente DeJson(const QJsonValue& json);

private:
    QString FEMAIL;
    QString FCPF;
    int FID = 0;
    QString FPW;
    QString FNOME;
    std::vector<TClassNVVeiculo> FListaVeiculos;
};

} // namespace travenix
