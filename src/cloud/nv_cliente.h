#pragma once

#include <QJsonObject>
#include <QString>

namespace travenix {

// The vehicle owner a workshop serves, as the cloud service knows it.
class TClassNVCliente {
public:
    const QString& EMAIL() const { return FEMAIL; }
    void SetEMAIL(const QString& v) { FEMAIL = v; }
    const QString& CPF() const { return FCPF; }
    void SetCPF(const QString& v) { FCPF = v; }
    int ID() const { return FID; }
    void SetID(int v) { FID = v; }
    const QString& NOME() const { return FNOME; }
    void SetNOME(const QString& v) { FNOME = v; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassNVCliente DeJson(const QJsonValue& json);

private:
    QString FEMAIL;
    QString FCPF;
    int FID = 0;
    QString FNOME;
};

} // namespace travenix
