#pragma once

#include <QJsonObject>
#include <QString>
#include <vector>

namespace travenix {

// A device registered for a company (SerieReduzido is its serial number).
class TClassNVScanner {
public:
    int SerieReduzido() const { return FSerieReduzido; }
    void SetSerieReduzido(int v) { FSerieReduzido = v; }
    const QString& MacAddress() const { return FMacAddress; }
    void SetMacAddress(const QString& v) { FMacAddress = v; }
    int EmpresaID() const { return FEmpresaID; }
    void SetEmpresaID(int v) { FEmpresaID = v; }
    const QString& Ativo() const { return FAtivo; }
    void SetAtivo(const QString& v) { FAtivo = v; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassNVScanner DeJson(const QJsonValue& json);

private:
    int FSerieReduzido = 0;
    QString FMacAddress;
    int FEmpresaID = 0;
    QString FAtivo;
};

// The devices of a company. The service sends them wrapped in an object with one member,
// "lista", holding the owning list.
class TListaNVScanners {
public:
    const std::vector<TClassNVScanner>& Lista() const { return FLista; }
    std::vector<TClassNVScanner>& Lista() { return FLista; }
    bool NrSerieNaLista(int serie) const;

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TListaNVScanners DeJson(const QJsonValue& json);

private:
    std::vector<TClassNVScanner> FLista;
};

} // namespace travenix
