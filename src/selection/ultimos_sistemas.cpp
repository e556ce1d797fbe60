/*
 * Keeps the history of tested systems in an ini file with a file of fault scans beside it, turns
 * it into the last-tested entries and maps a click on an entry to one of its buttons. Loading and
 * saving both handle the history file first and the scans file second.
 */
#include "selection/ultimos_sistemas.h"

#include "common/falha.h"
#include "diagnosis/session/varreduras_falhas.h"
#include "i18n/dicionario.h"
#include "trace/debug.h"

#include <QFile>

namespace travenix {

void CarregaHistorico(TListaDiagnosticos& historico, const QString& arquivo) {
    // A missing file leaves the list untouched, not cleared.
    if (!QFile::exists(arquivo))
        return;
    historico.Clear();
    // An unreadable file is removed so the next start does not read it again, and its scans file
    // is then not read.
    if (!historico.LoadFromFileIni(arquivo)) {
        DebugText(QStringLiteral("Histórico ilegível, apagado: ") + arquivo);
        historico.Clear();
        QFile::remove(arquivo);
        return;
    }
    CarregaVarredurasFalhas(historico, ArquivoVarredurasAoLado(arquivo));
}

void SalvaHistorico(const TListaDiagnosticos& historico, const QString& arquivo) {
    if (!historico.SaveToFileIni(arquivo))
        throw Falha(QStringLiteral("não foi possível gravar ") + arquivo);
    SalvaVarredurasFalhas(historico, ArquivoVarredurasAoLado(arquivo));
}

TClassDiagnostico* RegistroHistorico(const TListaDiagnosticos& historico, const QString& diagID) {
    for (int i = 0; i < historico.Count(); ++i)
        if (historico.Items(i)->DiagID() == diagID)
            return historico.Items(i);
    return nullptr;
}

std::vector<TEntradaUltimo> EntradasUltimos(const TListaDiagnosticos& historico) {
    std::vector<TEntradaUltimo> entradas;
    // Walks from the last record down, so the list's last record becomes the first entry.
    for (int i = historico.Count() - 1; i >= 0; --i) {
        const TClassDiagnostico* d = historico.Items(i);
        entradas.push_back(
            {d->DiagID(),
             Traduz(QStringLiteral("TituloData")) + u'/' + Traduz(QStringLiteral("TituloHora")) +
                 QStringLiteral(": ") + d->Data() + u' ' + d->Hora(),
             d->MontadoraDesc() + QStringLiteral(" - ") + d->GrupoDesc() + u' ' + d->ModeloDesc(),
             d->SistemaDesc(),
             Traduz(QStringLiteral("TotalFalhas")) + QStringLiteral(": ") +
                 QString::number(d->ListaFalhas().Count())});
    }
    return entradas;
}

TZonaUltimo ZonaUltimo(const QPoint& posicao, const QRect& entrada, int larguraBotoes,
                       int topoRelatorio, int larguraPdf) {
    // With right 500, larguraBotoes 60 and larguraPdf 40: x below 400 is nothing, 400 to 439 the
    // PDF button, from 440 the report when more than topoRelatorio pixels below the top, else
    // reload.
    if (posicao.x() < entrada.right() - larguraBotoes - larguraPdf)
        return TZonaUltimo::Nenhuma;
    if (posicao.x() < entrada.right() - larguraBotoes)
        return TZonaUltimo::RelatorioLocal;
    return posicao.y() - entrada.top() > topoRelatorio ? TZonaUltimo::Relatorio
                                                       : TZonaUltimo::Recarregar;
}

} // namespace travenix
