/*
 * Builds a cloud report from one diagnosis record and the logged company and operator. The report
 * gets a single section holding the record's model, system and description texts, plus one fault
 * entry for each final fault. IdSecaoRelatorio gives the section its id, and every fault copies
 * that id as its log id.
 */
#include "cloud/relatorio/cria_relatorio.h"

#include "diagnosis/session/diagnostico.h"
#include "diagnosis/session/varreduras_falhas.h"

namespace travenix {

// The moment gives twelve digits and serial 42 becomes "000042", so the usual id has 21
// characters. A serial of seven or more digits keeps every digit, because the width is only a
// minimum.
QString IdSecaoRelatorio(const QDateTime& AMomento, quint32 ANrSerie) {
    return AMomento.toString(QStringLiteral("yyMMddHHmmss")) +
           QStringLiteral("%1").arg(ANrSerie, 6, 10, QLatin1Char('0')) + QStringLiteral("001");
}

std::optional<TClassNVRelatorio> CriaRelatorioDiagnostico(const TClassDiagnostico& ADiagnostico,
                                                          int AServicePack,
                                                          const QString& AFirmware,
                                                          const TEstadoLoginNorvia& ALogin,
                                                          const QDateTime& AAgora) {
    // Both are dereferenced below to make the copies, so either one missing gives no report.
    if (!ALogin.Empresa || !ALogin.Operador)
        return std::nullopt;
    TClassNVRelatorio relatorio;
    // Copies: a logout while the report is open must not pull them from under it.
    relatorio.SetEmpresa(std::make_shared<TClassNVEmpresa>(*ALogin.Empresa));
    relatorio.SetUsuario(std::make_shared<TClassNVUsuario>(*ALogin.Operador));
    relatorio.SetNr_Serie(static_cast<int>(ADiagnostico.NrSerie()));
    relatorio.SetService_Pack(AServicePack);
    relatorio.SetFirmware(AFirmware);

    TClassRelatorioLogPorCF secao;
    secao.SetID(IdSecaoRelatorio(AAgora, ADiagnostico.NrSerie()));
    secao.SetID_LOG_SW(1);
    secao.SetMODELO(ADiagnostico.ModeloID());
    secao.SetSISTEMA(ADiagnostico.SistemaID());
    secao.SetMONTADORA_STR(ADiagnostico.MontadoraDesc());
    secao.SetGRUPO_MODELO_STR(ADiagnostico.GrupoDesc());
    secao.SetMODELO_STR(ADiagnostico.ModeloDesc());
    secao.SetSISTEMA_STR(ADiagnostico.SistemaSimplesDesc());
    int indice = 0;
    for (const TClassFalhaDTB* f : FalhasFinais(ADiagnostico)) {
        TClassRelatorioFalha falha;
        falha.SetID_LOG(secao.ID());
        // Pre-increment, so indices run 1, 2, 3 in the order FalhasFinais yields the faults.
        falha.SetINDICE(++indice);
        falha.SetFALHA_TK(f->FalhaPC());
        falha.SetFALHA_PC(f->FalhaPC());
        falha.SetID_FALHA(QString::number(f->FalhaID()));
        falha.SetID_GRUPO(QString::number(f->GrupoID()));
        falha.SetID_SCANNER(QString::number(f->ScannerID()));
        falha.SetID_TITULO(QString::number(f->TituloID()));
        falha.SetFALHA_HEXA(f->CodHexa());
        falha.SetDESCRICAO(f->Descricao());
        secao.ListaFalhas().push_back(falha);
    }
    // Pushed after the loop because push_back copies the section; faults added to the local
    // afterwards would not reach the report.
    relatorio.ListaLogs().push_back(secao);
    return relatorio;
}

} // namespace travenix
