/*
 * Loads the system information of one kind (faults, actuators, adjustments or parameters): its
 * lines from the catalogue, the kind's total, and the translated title and total texts. StatusInfo
 * gives the dictionary key of the matching wait status. Textos is indexed by the enum's integer
 * value, so its rows must stay in TTipoInfo order.
 */
#include "selection/info_sistema.h"

#include "database/catalogo_info.h"
#include "i18n/dicionario.h"

namespace travenix {

namespace {

struct TTextosInfo {
    TTipoInfo Tipo;
    const char* Status;
    const char* Titulo;
    const char* Total;
};

// One row per TTipoInfo value, in enum order, holding the status, title and total dictionary keys
// that TextosDe reaches by index.
const TTextosInfo Textos[] = {
    {TTipoInfo::Falhas, "ListandoFalhas", "FalhasSistema", "TotalFalhas"},
    {TTipoInfo::Atuadores, "ListandoAtuadores", "AtuadoresSistema", "TotalAtuadores"},
    {TTipoInfo::Ajustes, "ListandoAjustes", "AjustesSistema", "TotalAjustes"},
    {TTipoInfo::Parametros, "ListandoParametros", "ParametrosSistema", "TotalParametros"},
};

const TTextosInfo& TextosDe(TTipoInfo tipo) {
    return Textos[static_cast<int>(tipo)];
}

QStringList Linhas(TTipoInfo tipo, TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 modelo,
                   qint64 sistema) {
    switch (tipo) {
    case TTipoInfo::Falhas:
        return InfoFalhas(dm, opcoes, modelo, sistema);
    case TTipoInfo::Atuadores:
        return InfoAtuadores(dm, opcoes, modelo, sistema);
    case TTipoInfo::Ajustes:
        return InfoAjustes(dm, opcoes, modelo, sistema);
    case TTipoInfo::Parametros:
        break;
    }
    // The catalogue gives the titles in upper case; a unit keeps its case, "mV" is no "MV".
    QStringList linhas;
    for (const TInfoParametro& p : InfoParametros(dm, opcoes, modelo, sistema))
        linhas << (p.Unidade.isEmpty() ? p.Titulo
                                       : p.Titulo + QStringLiteral(" (") + p.Unidade + u')');
    return linhas;
}

// Parametros, and any value not listed, falls to the parameters total.
int Total(TTipoInfo tipo, const TTotaisInfo& totais) {
    switch (tipo) {
    case TTipoInfo::Falhas:
        return totais.Falhas;
    case TTipoInfo::Atuadores:
        return totais.Atuadores;
    case TTipoInfo::Ajustes:
        return totais.Ajustes;
    case TTipoInfo::Parametros:
        break;
    }
    return totais.Parametros;
}

} // namespace

QString StatusInfo(TTipoInfo tipo) {
    return QString::fromLatin1(TextosDe(tipo).Status);
}

TInfoSistema CarregaInfo(TTipoInfo tipo, TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                         const TSelecaoAtual& selecao) {
    TInfoSistema info;
    info.Tipo = tipo;
    info.Linhas = Linhas(tipo, dm, opcoes, selecao.ModeloID, selecao.SistemaID);
    const TTotaisInfo totais = TotaisInfo(dm, selecao.ModeloID, selecao.SistemaID);
    // With no lines the total shows 0, whatever the totals query reports.
    const int total = info.Linhas.isEmpty() ? 0 : Total(tipo, totais);
    info.Titulo = TraduzUpper(QString::fromLatin1(TextosDe(tipo).Titulo));
    info.Total =
        TraduzUpper(QString::fromLatin1(TextosDe(tipo).Total)) + u' ' + QString::number(total);
    // Busca is set only for the faults kind.
    info.Busca = tipo == TTipoInfo::Falhas;
    return info;
}

QString TextoMensagemInfo(const QString& linha) {
    // A line without a space gets one trailing space; a line that already has a space is returned
    // unchanged.
    return linha.contains(u' ') ? linha : linha + QStringLiteral(" ");
}

} // namespace travenix
