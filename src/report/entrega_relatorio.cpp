/*
 * Delivers a diagnosis report: it names the file after the diagnosis id inside the given folder,
 * makes the folder, has the destination write the PDF from the report's HTML and then open it, and
 * turns the outcome into the notice the user is shown. AvisoRelatorio reads only the result and
 * file name that EntregaRelatorioLocal returns, so it comes after it. Writing and opening are
 * whatever the IDestinoRelatorio passed in does.
 */
#include "report/entrega_relatorio.h"

#include "context/program_context.h"
#include "diagnosis/session/diagnostico.h"
#include "i18n/dicionario.h"
#include "settings/conf_locais.h"
#include "trace/debug.h"

#include <QDir>

namespace travenix {

// Read under "Oficina"/"Nome" and trimmed, so a name made only of spaces counts as unknown.
QString OficinaConhecida() {
    return ReadString(QStringLiteral("Oficina"), QStringLiteral("Nome")).trimmed();
}

QString PastaRelatoriosLocais() {
    return Contexto().PastaDados + QStringLiteral("relatorios/");
}

QString ArquivoRelatorioLocal(const QString& APasta, const TClassDiagnostico& ADiagnostico) {
    // The diagnosis id is digits only; anything else could reach outside the folder.
    QString id = ADiagnostico.DiagID();
    // Every character that is not a letter or digit is dropped; for example an id "12/34" gives
    // "relatorio_1234.pdf".
    id.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    // An id with no letter or digit left falls back to "relatorio_diagnostico.pdf".
    if (id.isEmpty())
        id = QStringLiteral("diagnostico");
    return QDir(APasta).filePath(QStringLiteral("relatorio_") + id + QStringLiteral(".pdf"));
}

TRelatorioEntregue EntregaRelatorioLocal(const TClassDiagnostico& ADiagnostico,
                                         const TDadosRelatorioLocal& ADados, const QString& APasta,
                                         IDestinoRelatorio& ADestino) {
    TRelatorioEntregue entregue;
    // The name is set before anything can fail, so the failure notice can still show where the
    // file was meant to go.
    entregue.Arquivo = ArquivoRelatorioLocal(APasta, ADiagnostico);
    // When the folder cannot be made, no PDF is attempted; either failure returns with Resultado
    // still at its default rrNaoGravado.
    if (!QDir().mkpath(APasta) || !ADestino.GravaPdf(HtmlRelatorioLocal(ADiagnostico, ADados),
                                                     TituloRelatorioLocal(), entregue.Arquivo)) {
        DebugText(QStringLiteral("Relatório local não gravado: ") + entregue.Arquivo);
        return entregue;
    }
    // A file that was written but that no viewer took is rrSoGravado, so the user is told its
    // path.
    entregue.Resultado = ADestino.Abre(entregue.Arquivo) ? TResultadoRelatorio::rrAberto
                                                         : TResultadoRelatorio::rrSoGravado;
    return entregue;
}

std::optional<TAvisoRelatorio> AvisoRelatorio(const TRelatorioEntregue& AEntregue) {
    // The file on a line of its own, so the user can find it.
    const auto texto = [&](const char* chave) {
        return Traduz(QString::fromLatin1(chave)) + u'\n' +
               QDir::toNativeSeparators(AEntregue.Arquivo);
    };
    switch (AEntregue.Resultado) {
    case TResultadoRelatorio::rrAberto:
        return std::nullopt;
    case TResultadoRelatorio::rrSoGravado:
        return TAvisoRelatorio{QStringLiteral("Informacao"), texto("RelatorioLocalSalvoEm")};
    // The break falls through to the failure notice, which is also what any value outside the enum
    // gets.
    case TResultadoRelatorio::rrNaoGravado:
        break;
    }
    return TAvisoRelatorio{QStringLiteral("Falha"), texto("FalhaGravarRelatorioLocal")};
}

} // namespace travenix
