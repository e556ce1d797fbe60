#pragma once

#include "cloud/nv_cliente.h"
#include "cloud/nv_veiculo.h"
#include "diagnosis/model/lista_falhas_dtb.h"
#include "diagnosis/session/varreduras_falhas.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace travenix {

// What one diagnosis of a vehicle system leaves behind: the device, the vehicle and system,
// whether the system answered, the faults found and, when the user gave them, the cloud
// customer and vehicle.
class TClassDiagnostico {
public:
    // Everything zero or empty, no faults.
    TClassDiagnostico() = default;
    // A record made now for a device; DiagID is the moment ("YYMMDDHHNNSS"), the serial
    // number and the index in four digits.
    TClassDiagnostico(quint32 ANrSerie, quint32 AIndice, quint32 ASP, const QString& AFirmware,
                      const QDateTime& AAgora = QDateTime::currentDateTime());
    TClassDiagnostico(const TClassDiagnostico&) = delete;
    TClassDiagnostico& operator=(const TClassDiagnostico&) = delete;

    // True when the test-script folder holds the system's script "NNNNN.v4", or for system
    // 700. An empty folder (normal mode) has no scripts: only system 700 is native then.
    bool SistemaNativo(const QString& APath) const;

    quint64 Pk_Value() const { return FPk_Value; }
    void SetPk_Value(quint64 v) { FPk_Value = v; }
    const QString& DiagID() const { return FDiagID; }
    void SetDiagID(const QString& v) { FDiagID = v; }
    const QString& RelatorioID() const { return FRelatorioID; }
    void SetRelatorioID(const QString& v) { FRelatorioID = v; }
    quint32 EmpresaID() const { return FEmpresaID; }
    void SetEmpresaID(quint32 v) { FEmpresaID = v; }
    quint32 UsuarioID() const { return FUsuarioID; }
    void SetUsuarioID(quint32 v) { FUsuarioID = v; }
    // Shared with the screens that chose them; nullptr when there is none.
    const std::shared_ptr<TClassNVCliente>& Cliente() const { return FCliente; }
    void SetCliente(std::shared_ptr<TClassNVCliente> v) { FCliente = std::move(v); }
    const std::shared_ptr<TClassNVVeiculo>& Veiculo() const { return FVeiculo; }
    void SetVeiculo(std::shared_ptr<TClassNVVeiculo> v) { FVeiculo = std::move(v); }
    quint32 NrSerie() const { return FNrSerieDiag; }
    void SetNrSerie(quint32 v) { FNrSerieDiag = v; }
    quint32 SP() const { return FSP; }
    void SetSP(quint32 v) { FSP = v; }
    const QString& Firmware() const { return FFirmware; }
    void SetFirmware(const QString& v) { FFirmware = v; }
    bool Comunicou() const { return FComunicou; }
    void SetComunicou(bool v) { FComunicou = v; }
    const QString& MontadoraDesc() const { return FMontadoraDesc; }
    void SetMontadoraDesc(const QString& v) { FMontadoraDesc = v; }
    const QString& AdaptadorDesc() const { return FAdaptadorDesc; }
    void SetAdaptadorDesc(const QString& v) { FAdaptadorDesc = v; }
    // The adapter's picture name (kept with the automatic search's candidates).
    const QString& AdaptadorImg() const { return FAdaptadorImg; }
    void SetAdaptadorImg(const QString& v) { FAdaptadorImg = v; }
    const QString& SiglaID() const { return FSiglaID; }
    void SetSiglaID(const QString& v) { FSiglaID = v; }
    const QString& SistemaSimplesDesc() const { return FSistemaSimplesDesc; }
    void SetSistemaSimplesDesc(const QString& v) { FSistemaSimplesDesc = v; }
    const QString& SistemaDesc() const { return FSistemaDesc; }
    void SetSistemaDesc(const QString& v) { FSistemaDesc = v; }
    // The adapter programming text; empty when the system is not reached with a known adapter.
    const QString& AdaptadorProg() const { return FAdaptadorProg; }
    void SetAdaptadorProg(const QString& v) { FAdaptadorProg = v; }
    const QString& ModeloDesc() const { return FModeloDesc; }
    void SetModeloDesc(const QString& v) { FModeloDesc = v; }
    int GrupoID() const { return FGrupoID; }
    void SetGrupoID(int v) { FGrupoID = v; }
    int ModeloFlx() const { return FModeloFlx; }
    void SetModeloFlx(int v) { FModeloFlx = v; }
    int ModeloCF() const { return FModeloCF; }
    void SetModeloCF(int v) { FModeloCF = v; }
    const QString& SiglaDesc() const { return FSiglaDesc; }
    void SetSiglaDesc(const QString& v) { FSiglaDesc = v; }
    int MontadoraID() const { return FMontadoraID; }
    void SetMontadoraID(int v) { FMontadoraID = v; }
    int AdaptadorID() const { return FAdaptadorID; }
    void SetAdaptadorID(int v) { FAdaptadorID = v; }
    const QString& GrupoDesc() const { return FGrupoDesc; }
    void SetGrupoDesc(const QString& v) { FGrupoDesc = v; }
    int SistemaID() const { return FSistemaID; }
    void SetSistemaID(int v) { FSistemaID = v; }
    int ModeloID() const { return FModeloID; }
    void SetModeloID(int v) { FModeloID = v; }
    // The model's year range.
    const QString& Ate() const { return FAte; }
    void SetAte(const QString& v) { FAte = v; }
    const QString& De() const { return FDe; }
    void SetDe(const QString& v) { FDe = v; }
    const QString& Status() const { return FStatus; }
    void SetStatus(const QString& v) { FStatus = v; }
    // When the record was made: "DD/MM/YYYY", "YYYY-MM-DD", "HH:NN:SS".
    const QString& Data() const { return FData; }
    void SetData(const QString& v) { FData = v; }
    const QString& DataSql() const { return FDataSql; }
    void SetDataSql(const QString& v) { FDataSql = v; }
    const QString& Hora() const { return FHora; }
    void SetHora(const QString& v) { FHora = v; }
    // The faults found, with their message and status texts.
    TListaFalhasDTB& ListaFalhas() { return FListaFalhas; }
    const TListaFalhasDTB& ListaFalhas() const { return FListaFalhas; }
    // Each request of the faults and the erases between them; kept in a file of their own, so
    // the history file stays as it was.
    TVarredurasFalhas& Varreduras() { return FVarreduras; }
    const TVarredurasFalhas& Varreduras() const { return FVarreduras; }

private:
    quint64 FPk_Value = 0;
    QString FDiagID;
    QString FRelatorioID;
    quint32 FEmpresaID = 0;
    quint32 FUsuarioID = 0;
    std::shared_ptr<TClassNVCliente> FCliente;
    std::shared_ptr<TClassNVVeiculo> FVeiculo;
    quint32 FNrSerieDiag = 0;
    quint32 FSP = 0;
    QString FFirmware;
    bool FComunicou = false;
    QString FMontadoraDesc;
    QString FAdaptadorDesc;
    QString FAdaptadorImg;
    QString FSiglaID;
    QString FSistemaSimplesDesc;
    QString FSistemaDesc;
    QString FAdaptadorProg;
    QString FModeloDesc;
    int FGrupoID = 0;
    int FModeloFlx = 0;
    int FModeloCF = 0;
    QString FSiglaDesc;
    int FMontadoraID = 0;
    int FAdaptadorID = 0;
    QString FGrupoDesc;
    int FSistemaID = 0;
    int FModeloID = 0;
    QString FAte;
    QString FDe;
    QString FStatus;
    QString FData;
    QString FDataSql;
    QString FHora;
    TListaFalhasDTB FListaFalhas;
    TVarredurasFalhas FVarreduras;
};

} // namespace travenix
