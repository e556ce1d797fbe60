#pragma once

#include <QString>

namespace travenix {

// A fault description of the catalogue: the code shown to the user, its text and, once the
// fault screen knows them, the additional message and status texts of a read fault.
class TClassFalhaDTB {
public:
    quint32 GrupoID() const { return FGrupoID; }
    void SetGrupoID(quint32 v) { FGrupoID = v; }
    quint32 FalhaID() const { return FFalhaID; }
    void SetFalhaID(quint32 v) { FFalhaID = v; }
    // The key a read fault's ID is matched against.
    quint64 ScannerID() const { return FScannerID; }
    void SetScannerID(quint64 v) { FScannerID = v; }
    // The code bytes without blanks, matched against a new-kind fault.
    const QString& CodHexa() const { return FCodHexa; }
    void SetCodHexa(const QString& v) { FCodHexa = v; }
    const QString& FalhaPC() const { return FFalhaPC; }
    void SetFalhaPC(const QString& v) { FFalhaPC = v; }
    quint32 TituloID() const { return FTituloID; }
    void SetTituloID(quint32 v) { FTituloID = v; }
    const QString& Descricao() const { return FDescricao; }
    void SetDescricao(const QString& v) { FDescricao = v; }
    quint32 MsgAdicionalID() const { return FMsgAdicionalID; }
    void SetMsgAdicionalID(quint32 v) { FMsgAdicionalID = v; }
    const QString& MsgAdicionalDesc() const { return FMsgAdicionalDesc; }
    void SetMsgAdicionalDesc(const QString& v) { FMsgAdicionalDesc = v; }
    quint32 StatusID() const { return FStatusID; }
    void SetStatusID(quint32 v) { FStatusID = v; }
    const QString& StatusDesc() const { return FStatusDesc; }
    void SetStatusDesc(const QString& v) { FStatusDesc = v; }

    // Descricao, then " - " and the additional message when there is one.
    QString DescMsgAdic() const;
    // DescMsgAdic, then " - " and the status text when there is one.
    QString DescCompleta() const;

private:
    quint32 FGrupoID = 0;
    quint32 FFalhaID = 0;
    quint64 FScannerID = 0;
    QString FCodHexa;
    QString FFalhaPC;
    quint32 FTituloID = 0;
    QString FDescricao;
    quint32 FMsgAdicionalID = 0;
    QString FMsgAdicionalDesc;
    quint32 FStatusID = 0;
    QString FStatusDesc;
};

} // namespace travenix
