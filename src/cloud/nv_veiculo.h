#pragma once

#include <QJsonObject>
#include <QString>
#include <vector>

namespace travenix {

// A customer's vehicle, as the cloud service knows it. The plate is kept as ValidaPlaca
// normalises it; Selecionado marks the vehicle a report is about.
class TClassNVVeiculo {
public:
    int ID() const { return FID; }
    void SetID(int v) { FID = v; }
    const QString& PLACA() const { return FPLACA; }
    void SetPLACA(const QString& v) { FPLACA = v; }
    const QString& CHASSI() const { return FCHASSI; }
    void SetCHASSI(const QString& v) { FCHASSI = v; }
    const QString& MONTADORA_STR() const { return FMONTADORA_STR; }
    void SetMONTADORA_STR(const QString& v) { FMONTADORA_STR = v; }
    const QString& GRUPO_MODELO_STR() const { return FGRUPO_MODELO_STR; }
    void SetGRUPO_MODELO_STR(const QString& v) { FGRUPO_MODELO_STR = v; }
    const QString& MODELO_STR() const { return FMODELO_STR; }
    void SetMODELO_STR(const QString& v) { FMODELO_STR = v; }
    int ANO() const { return FANO; }
    void SetANO(int v) { FANO = v; }
    bool Selecionado() const { return FSelecionado; }
    void SetSelecionado(bool v) { FSelecionado = v; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassNVVeiculo DeJson(const QJsonValue& json);

private:
    int FID = 0;
    QString FPLACA;
    QString FCHASSI;
    QString FMONTADORA_STR;
    QString FGRUPO_MODELO_STR;
    QString FMODELO_STR;
    int FANO = 0;
    bool FSelecionado = false;
};

using TClassNVListaVeiculos = std::vector<TClassNVVeiculo>;

// The first vehicle marked Selecionado, or none.
const TClassNVVeiculo* GetVeiculoSelected(const TClassNVListaVeiculos& lista);

} // namespace travenix
