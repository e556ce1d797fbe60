/*
 * Builds the report list's text lines, adding customer and vehicle details only when the report
 * has them.
 */
#include "cloud/norvia/linha_relatorio_norvia.h"

namespace travenix {

TLinhaRelatorioNorvia LinhaRelatorioNorvia(const TClassNVRelatorio& ARelatorio) {
    TLinhaRelatorioNorvia linha;
    // The date and time are shown as stored, separated by one space.
    linha.Texto = QStringLiteral("Data/Hora: ") + ARelatorio.Data() + u' ' + ARelatorio.Hora();
    linha.Det2 = QStringLiteral("Nr. Série: ") + QString::number(ARelatorio.Nr_Serie());
    linha.ID = ARelatorio.ID();
    // A customer counts only with an e-mail.
    const TClassNVCliente* cliente = ARelatorio.Cliente().get();
    if (!cliente || cliente->EMAIL().isEmpty())
        return linha;
    linha.Det1 = QStringLiteral("Cliente: ") + cliente->NOME();
    if (cliente->ListaVeiculos().empty())
        return linha;
    // Only the first vehicle is shown; for example serial 42 and plate ABC1234 give Det2 "Nr.
    // Série: 42 - Placa: ABC1234".
    const TClassNVVeiculo& veiculo = cliente->ListaVeiculos().front();
    linha.Det2 += QStringLiteral(" - Placa: ") + veiculo.PLACA();
    linha.Det3 = veiculo.MONTADORA_STR() + QStringLiteral(" - ") + veiculo.GRUPO_MODELO_STR() +
                 u' ' + veiculo.MODELO_STR() + QStringLiteral(" Ano: ") +
                 QString::number(veiculo.ANO());
    return linha;
}

std::vector<TLinhaRelatorioNorvia> LinhasRelatoriosNorvia(const TClassNVListaRelatorios& ALista) {
    std::vector<TLinhaRelatorioNorvia> linhas;
    // One line per report, so the final size is known in advance.
    linhas.reserve(ALista.size());
    for (const TClassNVRelatorio& relatorio : ALista)
        linhas.push_back(LinhaRelatorioNorvia(relatorio));
    return linhas;
}

QString TextoQtdRelatorios(qsizetype AQuantidade) {
    return QStringLiteral("Qtd. de Relatórios: ") + QString::number(AQuantidade);
}

} // namespace travenix
