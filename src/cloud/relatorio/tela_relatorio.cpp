/*
 * Turns a report into the texts of the report screen: the title, the company block, an optional
 * customer block and the fault lines. It also gives the label heights the screen lays these lines
 * out with.
 */
#include "cloud/relatorio/tela_relatorio.h"

namespace travenix {

namespace {

const QChar Quebra = u'\r';

// Gives "(DDD) number"; the caller chooses which form of the number to pass, so DDD "11" with
// "1234-5678" gives "(11) 1234-5678".
QString Telefone(const TClassNVTelefone& t, const QString& numero) {
    return u'(' + t.DDD() + QStringLiteral(") ") + numero;
}

QString InfoCliente(const TClassNVCliente& cliente) {
    // Only the selected vehicle is described; with none selected the customer info stays empty.
    const TClassNVVeiculo* v = GetVeiculoSelected(cliente.ListaVeiculos());
    if (!v)
        return {};
    return QStringLiteral("Placa: ") + v->PLACA() + QStringLiteral(" - Veí.: ") +
           v->MONTADORA_STR() + u' ' + v->GRUPO_MODELO_STR() + u' ' + v->MODELO_STR() +
           QStringLiteral(" - Ano: ") + QString::number(v->ANO());
}

void LinhasFalhas(const TClassNVRelatorio& r, std::vector<TLinhaRelatorio>& linhas) {
    // A report with no sections still shows one "no fault" line.
    if (r.ListaLogs().empty())
        linhas.push_back({NenhumaFalhaNoSistema, {}});
    for (const TClassRelatorioLogPorCF& secao : r.ListaLogs()) {
        // Each faultless section adds its own "no fault" line, so two empty sections show it
        // twice.
        if (secao.ListaFalhas().empty())
            linhas.push_back({NenhumaFalhaNoSistema, {}});
        for (const TClassRelatorioFalha& f : secao.ListaFalhas())
            linhas.push_back({f.FALHA_PC() + QStringLiteral(" - ") + f.DESCRICAO().toUpper(),
                              f.Solucao().Descricao()});
    }
    // Extra faults come after all sections, following any "no fault" lines.
    for (const TClassRelatorioFalhaExtra& extra : r.ListaFalhasExtra())
        linhas.push_back({extra.FalhaExtra().Descricao().toUpper(), extra.Solucao().Descricao()});
}

} // namespace

QString InfoEmpresaRelatorio(const TClassNVEmpresa& e) {
    QString info = QStringLiteral("CNPJ: ") + e.CNPJFormatado() + Quebra +
                   QStringLiteral("End.: ") + e.Endereco() + QStringLiteral(", ") + e.Numero() +
                   QStringLiteral(" - ") + e.Cidade() + u'/' + e.Estado() + Quebra;
    const auto& tels = e.ListaTelefone();
    // One phone uses its formatted number; with two or more, only the first two appear, with the
    // plain number.
    if (tels.size() == 1)
        info += QStringLiteral("Tel: ") + Telefone(tels[0], tels[0].TelefoneFormatado()) + Quebra;
    else if (tels.size() >= 2)
        info += QStringLiteral("Tels: ") + Telefone(tels[0], tels[0].Telefone()) +
                QStringLiteral(" / ") + Telefone(tels[1], tels[1].Telefone()) + Quebra;
    return info + QStringLiteral("Site: ") + e.Site();
}

int AlturaLabelRelatorio(const QString& ATexto) {
    // Integer division: 0 to 49 characters give 18, 50 to 99 give 36, and 100 give 54; an empty
    // text still gets 18.
    return 18 * (static_cast<int>(ATexto.size()) / 50 + 1);
}

int AlturaLinhaRelatorio(const TLinhaRelatorio& ALinha) {
    const int falha = AlturaLabelRelatorio(ALinha.Falha);
    // A 60-character fault with a 10-character solution gives 36 + 18 + 20 = 74; without a
    // solution it gives 36 + 6 = 42.
    return ALinha.Solucao.isEmpty() ? falha + 6 : falha + AlturaLabelRelatorio(ALinha.Solucao) + 20;
}

TTelaRelatorio TelaRelatorio(const TClassNVRelatorio& r) {
    TTelaRelatorio tela;
    // A missing operator leaves the name empty but keeps the rest of the title.
    tela.Titulo = QStringLiteral("Operador: ") + (r.Usuario() ? r.Usuario()->Nome() : QString()) +
                  QStringLiteral(" - Dt/Hr: ") + r.Data() + u' ' + r.Hora();
    if (r.Empresa()) {
        tela.NomeEmpresa = r.Empresa()->Razao_Social();
        tela.InfoEmpresa = InfoEmpresaRelatorio(*r.Empresa());
    }
    // Reports the program makes carry no customer.
    const TClassNVCliente* cliente = r.Cliente().get();
    if (cliente && !cliente->EMAIL().isEmpty()) {
        tela.ClienteVisivel = true;
        tela.NomeCliente = cliente->NOME() + QStringLiteral(" e-mail: ") + cliente->EMAIL();
        tela.InfoCliente = InfoCliente(*cliente);
    }
    LinhasFalhas(r, tela.Linhas);
    return tela;
}

} // namespace travenix
