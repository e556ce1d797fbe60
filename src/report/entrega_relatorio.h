#pragma once

#include "report/relatorio_local.h"

#include <QString>
#include <optional>

namespace travenix {

class TClassDiagnostico;

// Where a report goes: the screens write it as a PDF and hand it to the desktop's viewer.
class IDestinoRelatorio {
public:
    virtual ~IDestinoRelatorio() = default;
    // False when the file could not be written.
    virtual bool GravaPdf(const QString& AHtml, const QString& ATitulo,
                          const QString& AArquivo) = 0;
    // False when no viewer took the file.
    virtual bool Abre(const QString& AArquivo) = 0;
};

enum class TResultadoRelatorio : quint8 { rrNaoGravado, rrAberto, rrSoGravado };

struct TRelatorioEntregue {
    TResultadoRelatorio Resultado = TResultadoRelatorio::rrNaoGravado;
    QString Arquivo;
};

// The workshop's name when the program knows it (the logged company keeps it in the local
// settings); empty otherwise.
QString OficinaConhecida();

// The folder the reports are written to: "relatorios" in the data folder.
QString PastaRelatoriosLocais();

// The report's file in the folder: one per diagnosis, written anew each time.
QString ArquivoRelatorioLocal(const QString& APasta, const TClassDiagnostico& ADiagnostico);

// Writes the report of the diagnosis into the folder (made when missing) and opens it.
TRelatorioEntregue EntregaRelatorioLocal(const TClassDiagnostico& ADiagnostico,
                                         const TDadosRelatorioLocal& ADados, const QString& APasta,
                                         IDestinoRelatorio& ADestino);

// What the user is told afterwards, as a title and a text: nothing when the viewer shows it.
struct TAvisoRelatorio {
    QString Titulo;
    QString Texto;
};
std::optional<TAvisoRelatorio> AvisoRelatorio(const TRelatorioEntregue& AEntregue);

} // namespace travenix
