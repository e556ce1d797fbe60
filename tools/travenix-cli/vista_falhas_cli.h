#pragma once

#include "launch/vista_falhas.h"
#include "report/pdf/destino_relatorio_pdf.h"
#include "vista_diagnostico_cli.h"

#include <QList>
#include <QTextStream>

namespace travenix {

// The fault frame on the terminal: each line of the list as the frame shows it, bare on its
// own line so a script can compare it (after an erase, the line's mark follows a tab); status
// and messages go through the road's own view. The lines are kept as the frame's list keeps
// them, for the cloud's solutions.
class TVistaFalhasCli : public TVistaFalhas {
public:
    // A line as listed, with its fault's record as JSON (empty for a message line).
    struct TLinha {
        QString Texto;
        QString Json;
    };

    TVistaFalhasCli(QTextStream& saida, TVistaDiagnosticoCli& vista)
        : FSaida(saida), FVista(vista) {}

    void LimpaLista() override { FLinhas.clear(); }
    void LinhaMensagem(const QString& chave) override;
    void LinhaFalha(const TLinhaFalha& linha) override;
    void LinhaAusente(const QString& texto) override;
    void Status(const QString& chave, const QString& argumento) override {
        FVista.Status(chave, argumento);
    }
    void EscondeStatus() override { FVista.EscondeStatus(); }
    void Mensagem(const QString& titulo, const QString& chave) override {
        FVista.Mensagem(titulo, chave, {});
    }
    bool MensagemVisivel() const override { return FVista.MensagemVisivel(); }
    IDestinoRelatorio& DestinoRelatorio() override { return FDestinoRelatorio; }

    const QList<TLinha>& Linhas() const { return FLinhas; }

private:
    void Escreve(const QString& texto, const QString& marca = {}, const QString& json = {});

    QTextStream& FSaida;
    TVistaDiagnosticoCli& FVista;
    TDestinoRelatorioPdf FDestinoRelatorio;
    QList<TLinha> FLinhas;
};

} // namespace travenix
