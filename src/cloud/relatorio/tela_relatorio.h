#pragma once

#include "cloud/nv_relatorio.h"

#include <QString>
#include <vector>

namespace travenix {

// One fault line of the report screen: the fault text and its solution (empty when none).
struct TLinhaRelatorio {
    QString Falha;
    QString Solucao;

    bool operator==(const TLinhaRelatorio&) const = default;
};

// What the report screen shows, as texts; line breaks are carriage returns. A report without
// customer, or whose customer has no e-mail, hides the customer block and leaves its texts
// empty.
struct TTelaRelatorio {
    QString Titulo;
    QString NomeEmpresa;
    QString InfoEmpresa;
    bool ClienteVisivel = false;
    QString NomeCliente;
    QString InfoCliente;
    std::vector<TLinhaRelatorio> Linhas;
};

inline const QString NenhumaFalhaNoSistema = QStringLiteral("NENHUMA FALHA NO SISTEMA");

TTelaRelatorio TelaRelatorio(const TClassNVRelatorio& ARelatorio);

// The company block's second label: CNPJ, address, at most two phones and the site.
QString InfoEmpresaRelatorio(const TClassNVEmpresa& AEmpresa);

// The height of a fault label of the text: 18 for each started run of 50 characters.
int AlturaLabelRelatorio(const QString& ATexto);
// The height of a fault line's item: its fault label + 6, or both labels + 20 with a solution.
int AlturaLinhaRelatorio(const TLinhaRelatorio& ALinha);

} // namespace travenix
