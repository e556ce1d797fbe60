#pragma once

#include "launch/vista_falhas.h"
#include "report/pdf/destino_relatorio_pdf.h"
#include "vista_diagnostico_cli.h"

#include <QTextStream>

namespace travenix {

// The fault frame on the terminal: each line of the list as the frame shows it, bare on its
// own line so a script can compare it (after an erase, the line's mark follows a tab); status
// and messages go through the road's own view.
class TVistaFalhasCli : public TVistaFalhas {
public:
    TVistaFalhasCli(QTextStream& saida, TVistaDiagnosticoCli& vista)
        : FSaida(saida), FVista(vista) {}

    void LimpaLista() override {}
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

private:
    void Escreve(const QString& texto, const QString& marca = {});

    QTextStream& FSaida;
    TVistaDiagnosticoCli& FVista;
    TDestinoRelatorioPdf FDestinoRelatorio;
};

} // namespace travenix
