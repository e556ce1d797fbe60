#pragma once

#include "cloud/nv_cliente.h"
#include "cloud/nv_empresa.h"
#include "cloud/nv_usuario.h"
#include "cloud/relatorio_secoes.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <vector>

namespace travenix {

// One diagnosis as the cloud service keeps it. The company, operator and customer are shared,
// not owned: a report the program builds points at the logged company and operator, which
// outlive it, while one read from the service keeps its own copies alive.
class TClassNVRelatorio {
public:
    const QString& ID() const { return FID; }
    void SetID(const QString& v) { FID = v; }
    const QString& Data() const { return FData; }
    void SetData(const QString& v) { FData = v; }
    const QString& Hora() const { return FHora; }
    void SetHora(const QString& v) { FHora = v; }
    const QString& DataSQL() const { return FDataSQL; }
    void SetDataSQL(const QString& v) { FDataSQL = v; }
    const QString& HoraSQL() const { return FHoraSQL; }
    void SetHoraSQL(const QString& v) { FHoraSQL = v; }
    int Nr_Serie() const { return FNr_Serie; }
    void SetNr_Serie(int v) { FNr_Serie = v; }
    int Service_Pack() const { return FService_Pack; }
    void SetService_Pack(int v) { FService_Pack = v; }
    const QString& Firmware() const { return FFirmware; }
    void SetFirmware(const QString& v) { FFirmware = v; }
    const std::vector<TClassRelatorioLogPorCF>& ListaLogs() const { return FListaLogs; }
    std::vector<TClassRelatorioLogPorCF>& ListaLogs() { return FListaLogs; }
    const std::vector<TClassRelatorioFalhaExtra>& ListaFalhasExtra() const {
        return FListaFalhasExtra;
    }
    std::vector<TClassRelatorioFalhaExtra>& ListaFalhasExtra() { return FListaFalhasExtra; }
    const std::shared_ptr<TClassNVEmpresa>& Empresa() const { return FEmpresa; }
    void SetEmpresa(std::shared_ptr<TClassNVEmpresa> v) { FEmpresa = std::move(v); }
    const std::shared_ptr<TClassNVUsuario>& Usuario() const { return FUsuario; }
    void SetUsuario(std::shared_ptr<TClassNVUsuario> v) { FUsuario = std::move(v); }
    const std::shared_ptr<TClassNVCliente>& Cliente() const { return FCliente; }
    void SetCliente(std::shared_ptr<TClassNVCliente> v) { FCliente = std::move(v); }
    // Stamps the report with the moment: its date and time in both forms and its id, date
    // "yyMMdd" + the device serial in at least six digits + time "HHmmss".
    void GeraID(const QDateTime& momento = QDateTime::currentDateTime());
    // Gives back the spare storage of every list before the report is sent.
    void Trunc();

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassNVRelatorio DeJson(const QJsonValue& json);

private:
    QString FID;
    QString FData;
    QString FHora;
    QString FDataSQL;
    QString FHoraSQL;
    int FNr_Serie = 0;
    int FService_Pack = 0;
    QString FFirmware;
    std::vector<TClassRelatorioLogPorCF> FListaLogs;
    std::vector<TClassRelatorioFalhaExtra> FListaFalhasExtra;
    std::shared_ptr<TClassNVEmpresa> FEmpresa;
    std::shared_ptr<TClassNVUsuario> FUsuario;
    std::shared_ptr<TClassNVCliente> FCliente;
};

using TClassNVListaRelatorios = std::vector<TClassNVRelatorio>;

} // namespace travenix
