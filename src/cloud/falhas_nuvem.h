#pragma once

#include <QJsonObject>
#include <QString>
#include <vector>

namespace travenix {

// The fault and solution records of the newer cloud service, behind the fault screen.

// A fault as the cloud service counts it: how often it was seen and how many solutions it has.
class TClassFalhaObj {
public:
    int ID() const { return FID; }
    void SetID(int v) { FID = v; }
    int SISTEMA_ID() const { return FSISTEMA_ID; }
    void SetSISTEMA_ID(int v) { FSISTEMA_ID = v; }
    const QString& SISTEMA_STR() const { return FSISTEMA_STR; }
    void SetSISTEMA_STR(const QString& v) { FSISTEMA_STR = v; }
    const QString& FALHA_PC() const { return FFALHA_PC; }
    void SetFALHA_PC(const QString& v) { FFALHA_PC = v; }
    const QString& FALHA_DESC() const { return FFALHA_DESC; }
    void SetFALHA_DESC(const QString& v) { FFALHA_DESC = v; }
    int QTD() const { return FQTD; }
    void SetQTD(int v) { FQTD = v; }
    int QTD_TRAVENIX() const { return FQTD_TRAVENIX; }
    void SetQTD_TRAVENIX(int v) { FQTD_TRAVENIX = v; }
    int QTD_SOLUCOES() const { return FQTD_SOLUCOES; }
    void SetQTD_SOLUCOES(int v) { FQTD_SOLUCOES = v; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassFalhaObj DeJson(const QJsonValue& json);

private:
    int FID = 0;
    int FSISTEMA_ID = 0;
    QString FSISTEMA_STR;
    QString FFALHA_PC;
    QString FFALHA_DESC;
    int FQTD = 0;
    int FQTD_TRAVENIX = 0;
    int FQTD_SOLUCOES = 0;
};

using TClassListaFalhaObj = std::vector<TClassFalhaObj>;

// One answer of the solution-count query.
class TClassFalhasComQtdSolucoesViewModel {
public:
    int ID() const { return FID; }
    void SetID(int v) { FID = v; }
    const QString& FALHA_PC() const { return FFALHA_PC; }
    void SetFALHA_PC(const QString& v) { FFALHA_PC = v; }
    const QString& FALHA_DESC() const { return FFALHA_DESC; }
    void SetFALHA_DESC(const QString& v) { FFALHA_DESC = v; }
    int QTD_SOLUCOES() const { return FQTD_SOLUCOES; }
    void SetQTD_SOLUCOES(int v) { FQTD_SOLUCOES = v; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassFalhasComQtdSolucoesViewModel DeJson(const QJsonValue& json);

private:
    int FID = 0;
    QString FFALHA_PC;
    QString FFALHA_DESC;
    int FQTD_SOLUCOES = 0;
};

using TClassListaFalhaObjQtd = std::vector<TClassFalhasComQtdSolucoesViewModel>;

// A solution of one fault with the company that wrote it and its likes (LIKED: the asking
// company likes it).
class TClassSolucaoComEmpresaViewModel {
public:
    int ID() const { return FID; }
    void SetID(int v) { FID = v; }
    const QString& DESCRICAO() const { return FDESCRICAO; }
    void SetDESCRICAO(const QString& v) { FDESCRICAO = v; }
    const QString& NOME_EMPRESA() const { return FNOME_EMPRESA; }
    void SetNOME_EMPRESA(const QString& v) { FNOME_EMPRESA = v; }
    int LIKES() const { return FLIKES; }
    void SetLIKES(int v) { FLIKES = v; }
    bool LIKED() const { return FLIKED; }
    void SetLIKED(bool v) { FLIKED = v; }
    int INDICE() const { return FINDICE; }
    void SetINDICE(int v) { FINDICE = v; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassSolucaoComEmpresaViewModel DeJson(const QJsonValue& json);

private:
    int FID = 0;
    QString FDESCRICAO;
    QString FNOME_EMPRESA;
    int FLIKES = 0;
    bool FLIKED = false;
    int FINDICE = 0;
};

using TClassListaSolucoesComEmpresaObj = std::vector<TClassSolucaoComEmpresaViewModel>;

// The body of a new solution.
class TClassEditorSolucaoParaFalhaViewModel {
public:
    const QString& DESCRICAO() const { return FDESCRICAO; }
    void SetDESCRICAO(const QString& v) { FDESCRICAO = v; }
    int EMPRESA_ID() const { return FEMPRESA_ID; }
    void SetEMPRESA_ID(int v) { FEMPRESA_ID = v; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassEditorSolucaoParaFalhaViewModel DeJson(const QJsonValue& json);

private:
    QString FDESCRICAO;
    int FEMPRESA_ID = 0;
};

// A stored solution, as the service returns it for a new one.
class TClassSolucaoObj {
public:
    int ID() const { return FID; }
    void SetID(int v) { FID = v; }
    const QString& DESCRICAO() const { return FDESCRICAO; }
    void SetDESCRICAO(const QString& v) { FDESCRICAO = v; }
    int EMPRESA_ID() const { return FEMPRESA_ID; }
    void SetEMPRESA_ID(int v) { FEMPRESA_ID = v; }
    int BONUS() const { return FBONUS; }
    void SetBONUS(int v) { FBONUS = v; }
    int LIKES() const { return FLIKES; }
    void SetLIKES(int v) { FLIKES = v; }

    QJsonObject ParaJson() const;
    // Raises Falha when the value is not an object or a member has the wrong kind.
    static TClassSolucaoObj DeJson(const QJsonValue& json);

private:
    int FID = 0;
    QString FDESCRICAO;
    int FEMPRESA_ID = 0;
    int FBONUS = 0;
    int FLIKES = 0;
};

} // namespace travenix
