#pragma once

#include <QString>
#include <QTextStream>
#include <functional>

namespace travenix {

class TDmTravenix;
struct TOpcoesCatalogo;

// The program context on the base folder given, as the start-up sets it up: its folders
// (created when missing), the local settings and the message dictionary.
void PreparaBaseCli(const QString& base);

// Opens the data folder's catalogue in the program's data module; Falha with the reason when
// it cannot.
TDmTravenix& AbreCatalogoCli();

// A road's failure on `erros`: its key (or text), then the key's translation when it has one.
void EscreveFalhaCli(QTextStream& erros, const QString& falha);

// A road on the base folder's catalogue: the base prepared and the catalogue opened, then the
// road, which returns the exit status and may leave a failure key in `falha` (a Falha thrown on
// the way counts as one). A road that did not end well has its failure written to `erros`; both
// streams are flushed.
using TRoteiroCatalogoCli =
    std::function<int(TDmTravenix& dm, const TOpcoesCatalogo& catalogo, QString& falha)>;
int ExecutaNoCatalogoCli(const QString& base, QTextStream& saida, QTextStream& erros,
                         const TRoteiroCatalogoCli& roteiro);

} // namespace travenix
