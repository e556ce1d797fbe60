#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace travenix {

// The web search of a fault that the details' search picture opens over pai: make, model group,
// description and code of the fault.
using TBuscaDetalhes =
    std::function<void(QWidget* pai, const QString& montadora, const QString& modelo,
                       const QString& descricao, const QString& falha)>;

// The program names its search screen at start: the browser lives in a library of its own, so
// the diagnosis screens and their tests do not load the web engine. Unset, the picture says the
// search is not available.
void DefineBuscaDetalhes(TBuscaDetalhes busca);
const TBuscaDetalhes& BuscaDetalhesPrograma();

} // namespace travenix
