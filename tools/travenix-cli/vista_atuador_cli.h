#pragma once

#include "actuators/vista_atuador_ajuste.h"
#include "vista_diagnostico_cli.h"

#include <QHash>
#include <QObject>

namespace travenix {

// The actuator and adjustment screen on the terminal: what the screen shows, each a timed line
// through the road's view in the program's language (a parameter "<title>: <value>" when its
// value changes). The device's questions and data requests are answered from the command
// line's lists in turn, on the event loop's next turn as a user's click would come.
class TVistaAtuadorCli : public TVistaAtuadorAjuste {
public:
    TVistaAtuadorCli(TVistaDiagnosticoCli& vista, QList<int> respostas, QStringList entradas);

    // A press would reach the test now: its buttons are enabled and no dialog waits.
    bool BotoesProntos() const;
    // The key of the last failure message shown; empty when none was.
    const QString& Falha() const { return FFalha; }

    // Device messages
    void Informacao(const QString& ATexto) override;
    void PerguntaBotoes(const QString& ATitulo, const QString& ATexto, const QString& ABotao1,
                        const QString& ATag1, const QString& ABotao2, const QString& ATag2,
                        std::function<void(const QString& ATag)> AAoEscolher) override;

    // The screen
    QSizeF TamanhoTela() const override { return {1024, 768}; }
    void Monta(const QString& ATitulo, const QList<TLinhaParamTeste>& AParametros,
               const QStringList& ABotoes) override;
    void Dispoe(const TDisposicaoAtuador&) override {}
    void ValorParametro(quint32 AID, const QString& AValor) override;
    void LinhaStatus(const QString& ATexto) override;
    void LinhaStatusVisivel(bool) override {}
    void BotoesHabilitados(bool AHabilitados) override { FBotoesHabilitados = AHabilitados; }
    void CamadaBotoesHabilitada(bool AHabilitada) override { FCamadaHabilitada = AHabilitada; }
    void Status(const QString& AChave) override;
    void FechaStatus() override {}
    void EscondeMensagemStatus() override {}
    void EscondeMensagens() override {}
    void Mensagem(const QString& ATitulo, const QString& AChave,
                  std::function<void()> AAoConfirmar) override;
    bool MensagemVisivel() const override { return FDialogos > 0; }
    void PedeDados(const QString& ACaption, const QString& APrompt, int ATipo, int AQtd,
                   std::function<void(const QString& AValor)> AAoResponder) override;
    void FechaPedeDados() override {}

private:
    // The dialog stays open until the next turn of the event loop, then `AResposta` runs.
    void Responde(std::function<void()> AResposta);

    TVistaDiagnosticoCli& FVista;
    QList<int> FRespostas;
    QStringList FEntradas;
    QHash<quint32, QString> FTitulos;
    bool FBotoesHabilitados = true;
    bool FCamadaHabilitada = true;
    int FDialogos = 0;
    QString FFalha;
    // Answers still due die with the view.
    QObject FContexto;
};

} // namespace travenix
