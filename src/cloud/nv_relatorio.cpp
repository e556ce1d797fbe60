/*
 * Stamps a report with its moment and id, trims its lists before sending, and converts it to and
 * from JSON. The log sections and extra failures travel as nested lists. The company, operator and
 * customer each travel through RegistroOuNulo when written and RegistroOuNada when read, so a
 * report that is read back holds fresh shared records of its own instead of the logged ones.
 */
#include "cloud/nv_relatorio.h"

#include "cloud/registro_nv_json.h"

namespace travenix {

void TClassNVRelatorio::GeraID(const QDateTime& momento) {
    // The display forms and the SQL forms all come from the same moment, so they cannot disagree.
    // The SQL time reuses the display time because both are HH:mm:ss.
    FData = momento.toString(QStringLiteral("dd/MM/yyyy"));
    FHora = momento.toString(QStringLiteral("HH:mm:ss"));
    FDataSQL = momento.toString(QStringLiteral("yyyy-MM-dd"));
    FHoraSQL = FHora;
    // At 14:07:09 with serial 1234, the id is the six date digits, then "001234", then "140709". A
    // serial longer than six digits is written whole and makes the id longer.
    FID = momento.toString(QStringLiteral("yyMMdd")) +
          QStringLiteral("%1").arg(FNr_Serie, 6, 10, QLatin1Char('0')) +
          momento.toString(QStringLiteral("HHmmss"));
}

void TClassNVRelatorio::Trunc() {
    // shrink_to_fit only asks to free spare capacity; the contents and their order stay as they
    // are.
    FListaLogs.shrink_to_fit();
    for (TClassRelatorioLogPorCF& secao : FListaLogs)
        secao.ListaFalhas().shrink_to_fit();
    FListaFalhasExtra.shrink_to_fit();
}

QJsonObject TClassNVRelatorio::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FID", FID)
        .Campo(u"FData", FData)
        .Campo(u"FHora", FHora)
        .Campo(u"FDataSQL", FDataSQL)
        .Campo(u"FHoraSQL", FHoraSQL)
        .Campo(u"FNr_Serie", FNr_Serie)
        .Campo(u"FService_Pack", FService_Pack)
        .Campo(u"FFirmware", FFirmware)
        .Campo(u"FListaLogs", ListaRegistrosParaJson(FListaLogs))
        .Campo(u"FListaFalhasExtra", ListaRegistrosParaJson(FListaFalhasExtra))
        .Campo(u"FEmpresa", RegistroOuNulo(FEmpresa))
        .Campo(u"FUsuario", RegistroOuNulo(FUsuario))
        .Campo(u"FCliente", RegistroOuNulo(FCliente))
        .Objeto();
}

TClassNVRelatorio TClassNVRelatorio::DeJson(const QJsonValue& json) {
    const TLeitorJson l = LeitorRegistroNV(json);
    TClassNVRelatorio relatorio;
    relatorio.FID = l.Texto(u"FID", relatorio.FID);
    relatorio.FData = l.Texto(u"FData", relatorio.FData);
    relatorio.FHora = l.Texto(u"FHora", relatorio.FHora);
    relatorio.FDataSQL = l.Texto(u"FDataSQL", relatorio.FDataSQL);
    relatorio.FHoraSQL = l.Texto(u"FHoraSQL", relatorio.FHoraSQL);
    relatorio.FNr_Serie = l.Inteiro32(u"FNr_Serie", relatorio.FNr_Serie);
    relatorio.FService_Pack = l.Inteiro32(u"FService_Pack", relatorio.FService_Pack);
    relatorio.FFirmware = l.Texto(u"FFirmware", relatorio.FFirmware);
    relatorio.FListaLogs = ListaRegistrosDeJson<TClassRelatorioLogPorCF>(l.Valor(u"FListaLogs"));
    relatorio.FListaFalhasExtra =
        ListaRegistrosDeJson<TClassRelatorioFalhaExtra>(l.Valor(u"FListaFalhasExtra"));
    relatorio.FEmpresa = RegistroOuNada<TClassNVEmpresa>(l.Valor(u"FEmpresa"));
    relatorio.FUsuario = RegistroOuNada<TClassNVUsuario>(l.Valor(u"FUsuario"));
    relatorio.FCliente = RegistroOuNada<TClassNVCliente>(l.Valor(u"FCliente"));
    return relatorio;
}

} // namespace travenix
