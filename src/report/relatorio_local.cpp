/*
 * Builds the HTML of the local diagnosis report by joining sections in a fixed order: a header
 * with the title, the issue time and the workshop, then the vehicle, the system and device, and
 * the fault readings. Two small builders collect rows and close their markup in Html(): TFicha for
 * label/value rows and TTabela for bordered tables. Texts are escaped with E() where they enter
 * the markup, and TTabela takes cells already escaped. A diagnosis with no readings falls back to
 * its plain fault list; otherwise a before/after summary comes first and then one block per
 * reading.
 */
#include "report/relatorio_local.h"

#include "diagnosis/session/diagnostico.h"
#include "i18n/dicionario.h"
#include "i18n/formata_texto.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace travenix {

namespace {

// Colours that still read when printed in grey.
const QString CorTitulo = QStringLiteral("#006DB3");
const QString CorCabecalhoTabela = QStringLiteral("#E3EEF6");
const QString CorNova = QStringLiteral("#B3261E");
const QString CorResolvida = QStringLiteral("#1B7F3B");

// Dictionary lookup for a key given as a Latin-1 literal.
QString T(const char* chave) {
    return Traduz(QString::fromLatin1(chave));
}

QString E(const QString& texto) {
    return texto.toHtmlEscaped();
}

// To the minute only; the reading headings add seconds.
QString DataHora(const QDateTime& momento) {
    return momento.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// A label and value table; empty values are left out.
class TFicha {
public:
    TFicha& Linha(const char* chave, const QString& valor) {
        // A blank or whitespace-only value drops the whole row, so a diagnosis without a plate or
        // client shows no empty line.
        if (!valor.trimmed().isEmpty())
            FLinhas << QStringLiteral("<tr><td width=\"28%\" style=\"color:#555555;\">%1</td>"
                                      "<td><b>%2</b></td></tr>")
                           .arg(E(T(chave)), E(valor));
        return *this;
    }
    QString Html() const {
        // A card with no rows gives an empty string, not an empty table; the section heading the
        // callers put before it still appears.
        if (FLinhas.isEmpty())
            return {};
        return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">") +
               FLinhas.join(QString()) + QStringLiteral("</table>");
    }

private:
    QStringList FLinhas;
};

QString Secao(const char* chave) {
    return QStringLiteral("<h3 style=\"color:%1; margin-top:14px; margin-bottom:4px;\">%2</h3>")
        .arg(CorTitulo, E(T(chave)));
}

QString Paragrafo(const QString& texto) {
    return QStringLiteral("<p>%1</p>").arg(E(texto));
}

// A table column: its heading and its share of the width in percent.
struct TColuna {
    QString Titulo;
    int Largura;
};

// A bordered table with a header row that repeats on every page it runs onto.
class TTabela {
public:
    explicit TTabela(const std::vector<TColuna>& colunas) {
        FHtml = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                               "cellpadding=\"4\" style=\"border-collapse:collapse; "
                               "border-color:#9AA5AE;\"><thead><tr>");
        // Each width is a percentage: a column of 10 becomes width="10%".
        for (const TColuna& coluna : colunas)
            FHtml += QStringLiteral("<th align=\"left\" width=\"%1%\" bgcolor=\"%2\">%3</th>")
                         .arg(coluna.Largura)
                         .arg(CorCabecalhoTabela, E(coluna.Titulo));
        FHtml += QStringLiteral("</tr></thead>");
    }
    // Cells already in HTML.
    TTabela& Linha(const QStringList& celulas) {
        FHtml += QStringLiteral("<tr>");
        // Cells are appended as given, unescaped; callers escape them through E() or Destaque.
        for (const QString& celula : celulas)
            FHtml += QStringLiteral("<td>") + celula + QStringLiteral("</td>");
        FHtml += QStringLiteral("</tr>");
        return *this;
    }
    QString Html() const { return FHtml + QStringLiteral("</table>"); }

private:
    QString FHtml;
};

QString Destaque(const QString& texto, const QString& cor) {
    return QStringLiteral("<b style=\"color:%1;\">%2</b>").arg(cor, E(texto));
}

// Present faults get the plain "still present" text, new ones are red, and esSimples or any other
// value leaves the cell empty.
QString Situacao(TEstadoFalhaVarredura estado) {
    switch (estado) {
    case TEstadoFalhaVarredura::esPresente:
        return E(T("RelatorioFalhaPresente"));
    case TEstadoFalhaVarredura::esNova:
        return Destaque(T("RelatorioFalhaNova"), CorNova);
    case TEstadoFalhaVarredura::esSimples:
        break;
    }
    return {};
}

// The fault columns; with the result column after an erase the others give it room.
std::vector<TColuna> ColunasFalha(bool comSituacao) {
    // Without the result column the widths are 10+40+16+34, with it 10+30+16+26+18; both add up to
    // 100.
    if (!comSituacao)
        return {{T("RelatorioCodigo"), 10},
                {T("RelatorioDescricao"), 40},
                {T("RelatorioStatus"), 16},
                {T("RelatorioMensagem"), 34}};
    return {{T("RelatorioCodigo"), 10},
            {T("RelatorioDescricao"), 30},
            {T("RelatorioStatus"), 16},
            {T("RelatorioMensagem"), 26},
            {T("RelatorioSituacao"), 18}};
}

QStringList CelulasFalha(const QString& codigo, const QString& descricao, const QString& status,
                         const QString& mensagem) {
    // The code is bold, and all four values are escaped here so TTabela::Linha can take them as
    // HTML.
    return {QStringLiteral("<b>%1</b>").arg(E(codigo)), E(descricao), E(status), E(mensagem)};
}

QString Ano(const TClassDiagnostico& d) {
    // A positive year on the vehicle record wins. Otherwise the catalogue range is used: De "2010"
    // and Ate "2014" give "2010 – 2014", De "2012" with an empty Ate gives "2012", and both empty
    // give an empty value, which TFicha then drops.
    if (d.Veiculo() && d.Veiculo()->ANO() > 0)
        return QString::number(d.Veiculo()->ANO());
    if (d.De().isEmpty() || d.Ate().isEmpty() || d.De() == d.Ate())
        return d.De().isEmpty() ? d.Ate() : d.De();
    return d.De() + QStringLiteral(" – ") + d.Ate();
}

QString Cabecalho(const TDadosRelatorioLocal& dados) {
    // Title on the left and issue time on the right, aligned to the bottom; the workshop row
    // spanning both columns is added only when the name is known.
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                                  "<td><h1 style=\"color:%1; margin:0;\">%2</h1></td>"
                                  "<td align=\"right\" valign=\"bottom\">%3: %4</td></tr>")
                       .arg(CorTitulo, E(TituloRelatorioLocal()), E(T("RelatorioEmitidoEm")),
                            E(DataHora(dados.Emitido)));
    if (!dados.Oficina.trimmed().isEmpty())
        html += QStringLiteral("<tr><td colspan=\"2\" style=\"font-size:13pt;\"><b>%1</b></td>"
                               "</tr>")
                    .arg(E(dados.Oficina.trimmed()));
    return html + QStringLiteral("</table><hr>");
}

QString Veiculo(const TClassDiagnostico& d) {
    TFicha ficha;
    // Group and model are joined by a space and trimmed, so when one of them is missing no stray
    // space is left.
    ficha.Linha("RelatorioMontadora", d.MontadoraDesc())
        .Linha("RelatorioModelo", (d.GrupoDesc() + u' ' + d.ModeloDesc()).trimmed())
        .Linha("RelatorioAno", Ano(d));
    // Plate and client rows appear only when the diagnosis has the related record.
    if (d.Veiculo())
        ficha.Linha("RelatorioPlaca", d.Veiculo()->PLACA());
    if (d.Cliente())
        ficha.Linha("RelatorioCliente", d.Cliente()->NOME());
    return Secao("RelatorioVeiculo") + ficha.Html();
}

QString SistemaEquipamento(const TClassDiagnostico& d) {
    TFicha sistema;
    sistema.Linha("RelatorioSistema", d.SistemaDesc())
        .Linha("RelatorioAdaptador", d.AdaptadorDesc())
        .Linha("RelatorioDataDiagnostico", (d.Data() + u' ' + d.Hora()).trimmed());
    TFicha equipamento;
    // A serial number of zero counts as unknown and becomes an empty value, which drops the row.
    equipamento.Linha("RelatorioNrSerie", d.NrSerie() ? QString::number(d.NrSerie()) : QString())
        .Linha("RelatorioFirmware", d.Firmware());
    return Secao("RelatorioSistema") + sistema.Html() + Secao("RelatorioEquipamento") +
           equipamento.Html();
}

QString TituloLeitura(int numero, const TVarreduraFalhas& v) {
    // The reading's number fills the dictionary text through FormataTexto, followed by the reading
    // time to the second and, when it applies, the after-erase mark.
    QString titulo = FormataTexto(T("RelatorioLeitura"), {numero}) + QStringLiteral(" — ") +
                     v.Momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (v.AposApagar)
        titulo += QStringLiteral(" — ") + T("RelatorioAposApagar");
    return QStringLiteral("<h4 style=\"margin-top:10px; margin-bottom:3px;\">%1</h4>")
        .arg(E(titulo));
}

QString Leitura(int numero, const TVarreduraFalhas& v) {
    QString html = TituloLeitura(numero, v);
    // A reading with no faults still gets its heading and a "no fault found" paragraph.
    if (v.Falhas.empty()) {
        html += Paragrafo(T("NenhumaFalhaEncontradaVeiculo"));
    } else {
        // The result column is there only for readings after an erase, matching the Situacao cell
        // appended below.
        TTabela tabela(ColunasFalha(v.AposApagar));
        for (const TFalhaVarredura& f : v.Falhas) {
            QStringList celulas = CelulasFalha(f.Codigo, f.Descricao, f.Status, f.Mensagem);
            if (v.AposApagar)
                celulas << Situacao(f.Estado);
            tabela.Linha(celulas);
        }
        html += tabela.Html();
    }
    // The faults in Ausentes get their own table, each marked as resolved in green.
    if (!v.Ausentes.empty()) {
        html += QStringLiteral("<p style=\"margin-top:6px; margin-bottom:3px;\"><b>%1</b></p>")
                    .arg(E(T("RelatorioFalhasAusentes")));
        TTabela tabela({{T("RelatorioCodigo"), 10},
                        {T("RelatorioDescricao"), 72},
                        {T("RelatorioSituacao"), 18}});
        for (const TFalhaVarredura& f : v.Ausentes)
            tabela.Linha({QStringLiteral("<b>%1</b>").arg(E(f.Codigo)), E(f.Descricao),
                          Destaque(T("RelatorioFalhaResolvida"), CorResolvida)});
        html += tabela.Html();
    }
    return html;
}

// The answer to "is it fixed?": the last reading after an erase against the one before it.
QString AntesDepois(const TVarredurasFalhas& varreduras) {
    const auto& itens = varreduras.Itens();
    // Searching from the end finds the latest after-erase reading; any plain readings after it are
    // ignored.
    const auto ultima = std::find_if(itens.rbegin(), itens.rend(),
                                     [](const TVarreduraFalhas& v) { return v.AposApagar; });
    // With no reading after an erase, the summary section is left out entirely.
    if (ultima == itens.rend())
        return {};
    // Counts that reading's faults in one state. For example, three present, one new and two
    // absent fill the summary text's three numbers in that order.
    const auto conta = [&](TEstadoFalhaVarredura estado) {
        return static_cast<int>(
            std::count_if(ultima->Falhas.begin(), ultima->Falhas.end(),
                          [&](const TFalhaVarredura& f) { return f.Estado == estado; }));
    };
    const QString resumo =
        FormataTexto(T("RelatorioResumoAntesDepois"), {conta(TEstadoFalhaVarredura::esPresente),
                                                       conta(TEstadoFalhaVarredura::esNova),
                                                       static_cast<int>(ultima->Ausentes.size())});
    return Secao("RelatorioAntesDepois") + Paragrafo(resumo);
}

QString Falhas(const TClassDiagnostico& d) {
    const TVarredurasFalhas& varreduras = d.Varreduras();
    if (varreduras.IsEmpty()) {
        // A record from before readings were kept still has the faults it found.
        if (d.ListaFalhas().Count() == 0)
            return Secao("RelatorioLeituras") + Paragrafo(T("RelatorioSemLeituras"));
        // No result column, since without readings there is no erase to compare against.
        TTabela tabela(ColunasFalha(false));
        for (const TClassFalhaDTB* f : FalhasFinais(d))
            tabela.Linha(
                CelulasFalha(f->FalhaPC(), f->Descricao(), f->StatusDesc(), f->MsgAdicionalDesc()));
        return Secao("RelatorioFalhasRegistradas") + tabela.Html();
    }
    // The summary comes before the list of readings.
    QString html = AntesDepois(varreduras) + Secao("RelatorioLeituras");
    int numero = 0;
    // Readings are numbered from 1, in their stored order.
    for (const TVarreduraFalhas& v : varreduras.Itens())
        html += Leitura(++numero, v);
    return html;
}

} // namespace

QString TituloRelatorioLocal() {
    return T("RelatorioLocalTitulo");
}

QString HtmlRelatorioLocal(const TClassDiagnostico& ADiagnostico,
                           const TDadosRelatorioLocal& ADados) {
    // The whole body uses a 10pt base font.
    return QStringLiteral("<html><body style=\"font-size:10pt;\">") + Cabecalho(ADados) +
           Veiculo(ADiagnostico) + SistemaEquipamento(ADiagnostico) + Falhas(ADiagnostico) +
           QStringLiteral("</body></html>");
}

} // namespace travenix
