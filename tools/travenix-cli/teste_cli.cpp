/*
 * Drives an actuator test or adjustment through TLogicaAtuadorAjuste, with a single-shot timer
 * pacing the steps. Confere checks that the chosen id is in the list, which is the adjustments
 * when --adjustment is given and the actuators otherwise, and that every press fits its buttons.
 * Abre opens the test and schedules the first step. Passo presses the buttons one per step, then
 * waits the given seconds and exits. The close and communication-loss events stop the timer and
 * pass on to the handlers set by the caller.
 */
#include "teste_cli.h"

namespace travenix {

namespace {

// How far apart the presses come, and how often a press that cannot go yet is tried again.
constexpr int IntervaloBotoesMs = 1000;
constexpr int NovaTentativaMs = 100;

} // namespace

TTesteCli::TTesteCli(TLogicaDiagnostico& hub, TVistaDiagnosticoCli& vista, const TOpcoesCli& opcoes)
    : FOpcoes(opcoes), FDiag(hub.Ambiente().Diag), FVistaRoteiro(vista),
      FVista(vista, opcoes.RespostasTeste, opcoes.Entradas), FLogica(hub.Ambiente(), FVista) {
    // Single-shot: each step schedules the next one itself, so at most one step is ever pending.
    FPasso.setSingleShot(true);
    QObject::connect(&FPasso, &QTimer::timeout, [this] { Passo(); });
    // The screen closes itself, as the hub closes it, before the hub hears of it.
    FLogica.SetEvent_Close([this] {
        FLogica.Fecha();
        // Stopping the timer keeps Passo from running on a closed test.
        FPasso.stop();
        FVistaRoteiro.Linha(QStringLiteral("test ended"));
        if (FEvent_Fim)
            FEvent_Fim(FVista.Falha());
    });
    FLogica.SetEvent_PerdaComunicacao([this] {
        FLogica.Fecha();
        FPasso.stop();
        if (FEvent_PerdaComunicacao)
            FEvent_PerdaComunicacao();
    });
}

const TListaAtuadoresAjustes& TTesteCli::Lista() const {
    return FOpcoes.Ajuste ? FDiag.ListaAjustes() : FDiag.ListaAtuadores();
}

std::optional<QString> TTesteCli::Confere() const {
    // Expects --adjustment or --actuator to be set; when both are, the adjustment wins.
    const int id = FOpcoes.Ajuste ? *FOpcoes.Ajuste : *FOpcoes.Atuador;
    const QString nome = FOpcoes.Ajuste ? QStringLiteral("adjustment") : QStringLiteral("actuator");
    QStringList oferecidos;
    const TClassAtuadorAjuste* teste = nullptr;
    for (const auto& t : Lista()) {
        oferecidos << QString::number(t->ID());
        if (t->ID() == id)
            teste = t.get();
    }
    if (!teste)
        return QStringLiteral("%1 %2 is not offered by this system; it offers %3")
            .arg(nome)
            .arg(id)
            .arg(oferecidos.isEmpty() ? QStringLiteral("none") : oferecidos.join(u','));
    const qsizetype botoes = BotoesTeste(*teste).size();
    // Presses count from 1, so a test with 3 buttons rejects --press 4.
    for (const int botao : FOpcoes.Botoes)
        if (botao > botoes)
            return QStringLiteral("--press %1: %2 %3 has %4 buttons")
                .arg(botao)
                .arg(nome)
                .arg(id)
                .arg(botoes);
    return std::nullopt;
}

bool TTesteCli::Abre(int AID, TTipoTeste ATipo) {
    if (!FLogica.Open(AID, ATipo))
        return false;
    // With no presses, the exit comes after the given seconds (for example 10 gives 10000 ms);
    // otherwise the first press comes after one second.
    Agenda(FOpcoes.Botoes.isEmpty() ? FOpcoes.Segundos * 1000 : IntervaloBotoesMs);
    return true;
}

// The next press once the test runs and takes it, else, the presses done, the exit.
void TTesteCli::Passo() {
    const TEstadoTeste estado = FLogica.Estado();
    // Any other state means the test has closed, so stepping stops without scheduling again.
    if (estado != TEstadoTeste::Iniciando && estado != TEstadoTeste::Rodando)
        return;
    const bool pressiona = FProximoBotao < FOpcoes.Botoes.size();
    // While the test is still starting, or while a press is due but buttons are disabled or a
    // dialog is pending, the step retries every 100 ms.
    if (estado != TEstadoTeste::Rodando || (pressiona && !FVista.BotoesProntos())) {
        Agenda(NovaTentativaMs);
        return;
    }
    if (!pressiona) {
        FVistaRoteiro.Linha(QStringLiteral("exit"));
        FLogica.Sair();
        return;
    }
    // The 1-based press becomes a 0-based button index.
    const int indice = FOpcoes.Botoes[FProximoBotao++] - 1;
    FVistaRoteiro.Linha(
        QStringLiteral("press %1 %2").arg(indice + 1).arg(FLogica.Botoes()[indice].Caption));
    FLogica.ComandoBotao(indice);
    // For example, --press 2 1 with 5 seconds gives press 2 at about 1 s, press 1 about 1 s later,
    // and the exit about 5 s after that, plus any retry delays.
    Agenda(FProximoBotao < FOpcoes.Botoes.size() ? IntervaloBotoesMs : FOpcoes.Segundos * 1000);
}

} // namespace travenix
