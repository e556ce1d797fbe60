#pragma once

#include <QJsonObject>
#include <QString>
#include <vector>

namespace travenix {

// The parts of a diagnosis report: one section per control unit with its faults, and the
// faults typed in by hand.

// An id and a text: a fault's chosen solution (empty when none), or an extra fault itself.
class TClassRelatorioFalhaSolucao {
public:
    const QString& ID() const { return FID; }
    void SetID(const QString& v) { FID = v; }
    const QString& Descricao() const { return FDescricao; }
    void SetDescricao(const QString& v) { FDescricao = v; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassRelatorioFalhaSolucao DeJson(const QJsonValue& json);

private:
    QString FID;
    QString FDescricao;
};

// One fault of a section; INDICE counts from 1 within the section (-1 until placed). The
// ids are the catalogue's, as decimal text.
class TClassRelatorioFalha {
public:
    const QString& ID_LOG() const { return FID_LOG; }
    void SetID_LOG(const QString& v) { FID_LOG = v; }
    int INDICE() const { return FINDICE; }
    void SetINDICE(int v) { FINDICE = v; }
    const QString& ID_FALHA() const { return FID_FALHA; }
    void SetID_FALHA(const QString& v) { FID_FALHA = v; }
    const QString& ID_GRUPO() const { return FID_GRUPO; }
    void SetID_GRUPO(const QString& v) { FID_GRUPO = v; }
    const QString& ID_SCANNER() const { return FID_SCANNER; }
    void SetID_SCANNER(const QString& v) { FID_SCANNER = v; }
    const QString& ID_TITULO() const { return FID_TITULO; }
    void SetID_TITULO(const QString& v) { FID_TITULO = v; }
    const QString& FALHA_PC() const { return FFALHA_PC; }
    void SetFALHA_PC(const QString& v) { FFALHA_PC = v; }
    const QString& FALHA_TK() const { return FFALHA_TK; }
    void SetFALHA_TK(const QString& v) { FFALHA_TK = v; }
    const QString& FALHA_HEXA() const { return FFALHA_HEXA; }
    void SetFALHA_HEXA(const QString& v) { FFALHA_HEXA = v; }
    const QString& DESCRICAO() const { return FDESCRICAO; }
    void SetDESCRICAO(const QString& v) { FDESCRICAO = v; }
    const TClassRelatorioFalhaSolucao& Solucao() const { return FSolucao; }
    TClassRelatorioFalhaSolucao& Solucao() { return FSolucao; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassRelatorioFalha DeJson(const QJsonValue& json);

private:
    QString FID_LOG;
    int FINDICE = -1;
    QString FID_FALHA;
    QString FID_GRUPO;
    QString FID_SCANNER;
    QString FID_TITULO;
    QString FFALHA_PC;
    QString FFALHA_TK;
    QString FFALHA_HEXA;
    QString FDESCRICAO;
    TClassRelatorioFalhaSolucao FSolucao;
};

using TClassRelatorioListaFalhas = std::vector<TClassRelatorioFalha>;

// A fault entered by hand, with its solution.
class TClassRelatorioFalhaExtra {
public:
    const QString& RELATORIO_ID() const { return FRELATORIO_ID; }
    void SetRELATORIO_ID(const QString& v) { FRELATORIO_ID = v; }
    int INDICE() const { return FINDICE; }
    void SetINDICE(int v) { FINDICE = v; }
    const TClassRelatorioFalhaSolucao& FalhaExtra() const { return FFalhaExtra; }
    TClassRelatorioFalhaSolucao& FalhaExtra() { return FFalhaExtra; }
    const TClassRelatorioFalhaSolucao& Solucao() const { return FSolucao; }
    TClassRelatorioFalhaSolucao& Solucao() { return FSolucao; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassRelatorioFalhaExtra DeJson(const QJsonValue& json);

private:
    QString FRELATORIO_ID;
    int FINDICE = 0;
    TClassRelatorioFalhaSolucao FFalhaExtra;
    TClassRelatorioFalhaSolucao FSolucao;
};

using TClassRelatorioListaFalhasExtra = std::vector<TClassRelatorioFalhaExtra>;

// One section of a report: one control unit of one model and the faults read from it.
class TClassRelatorioLogPorCF {
public:
    const QString& ID() const { return FID; }
    void SetID(const QString& v) { FID = v; }
    int ID_LOG_SW() const { return FID_LOG_SW; }
    void SetID_LOG_SW(int v) { FID_LOG_SW = v; }
    int MODELO() const { return FMODELO; }
    void SetMODELO(int v) { FMODELO = v; }
    int SISTEMA() const { return FSISTEMA; }
    void SetSISTEMA(int v) { FSISTEMA = v; }
    const QString& MONTADORA_STR() const { return FMONTADORA_STR; }
    void SetMONTADORA_STR(const QString& v) { FMONTADORA_STR = v; }
    const QString& GRUPO_MODELO_STR() const { return FGRUPO_MODELO_STR; }
    void SetGRUPO_MODELO_STR(const QString& v) { FGRUPO_MODELO_STR = v; }
    const QString& MODELO_STR() const { return FMODELO_STR; }
    void SetMODELO_STR(const QString& v) { FMODELO_STR = v; }
    const QString& SISTEMA_STR() const { return FSISTEMA_STR; }
    void SetSISTEMA_STR(const QString& v) { FSISTEMA_STR = v; }
    const QString& ID_IDE() const { return FID_IDE; }
    void SetID_IDE(const QString& v) { FID_IDE = v; }
    int QTD_TELAS() const { return FQTD_TELAS; }
    void SetQTD_TELAS(int v) { FQTD_TELAS = v; }
    const std::vector<TClassRelatorioFalha>& ListaFalhas() const { return FListaFalhas; }
    std::vector<TClassRelatorioFalha>& ListaFalhas() { return FListaFalhas; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassRelatorioLogPorCF DeJson(const QJsonValue& json);

private:
    QString FID;
    int FID_LOG_SW = 0;
    int FMODELO = 0;
    int FSISTEMA = 0;
    QString FMONTADORA_STR;
    QString FGRUPO_MODELO_STR;
    QString FMODELO_STR;
    QString FSISTEMA_STR;
    QString FID_IDE;
    int FQTD_TELAS = 0;
    std::vector<TClassRelatorioFalha> FListaFalhas;
};

using TClassRelatorioListaLogPorCF = std::vector<TClassRelatorioLogPorCF>;

} // namespace travenix
