#pragma once

#include "launch/vista_falhas.h"
#include "vista_diagnostico_cli.h"

#include <QTextStream>

namespace travenix {

// The fault frame on the terminal: each line of the list as the frame shows it, bare on its
// own line so a script can compare it; status and messages go through the road's own view.
class TVistaFalhasCli : public TVistaFalhas {
public:
    TVistaFalhasCli(QTextStream& saida, TVistaDiagnosticoCli& vista)
        : FSaida(saida), FVista(vista) {}

    void LimpaLista() override {}
    void LinhaMensagem(const QString& chave) override;
    void LinhaFalha(const TLinhaFalha& linha) override;
    void Status(const QString& chave, const QString& argumento) override {
        FVista.Status(chave, argumento);
    }
    void EscondeStatus() override { FVista.EscondeStatus(); }
    void Mensagem(const QString& titulo, const QString& chave) override {
        FVista.Mensagem(titulo, chave, {});
    }
    bool MensagemVisivel() const override { return FVista.MensagemVisivel(); }

private:
    void Escreve(const QString& texto);

    QTextStream& FSaida;
    TVistaDiagnosticoCli& FVista;
};

} // namespace travenix
