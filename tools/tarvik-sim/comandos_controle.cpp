/*
 * Carries out the control-socket commands against a running simulator. Executa hands each line to
 * ExecutaLinhaControle, which calls Aplica with a name and a value. Aplica then either answers
 * with the state line, acts on the cable through the TCaboControle callbacks, or changes the
 * simulator's fault-injection settings in place. Aplica and its helpers report every problem by
 * throwing Falha.
 */
#include "comandos_controle.h"

#include "common/falha.h"
#include "linha_controle.h"
#include "texto_injecao.h"

namespace travenix {

namespace {

// Accepts exactly "on" or "off", case-sensitive; anything else, the empty value included, throws
// Falha naming the command and the value.
bool LigaDesliga(const QString& nome, const QString& valor) {
    if (valor == QLatin1String("on"))
        return true;
    if (valor == QLatin1String("off"))
        return false;
    throw Falha(QStringLiteral("Use on ou off com ") + nome + QStringLiteral(": ") + valor);
}

// Commands that take no argument reject any non-empty value instead of ignoring it.
void SemValor(const QString& nome, const QString& valor) {
    if (!valor.isEmpty())
        throw Falha(nome + QStringLiteral(" não leva valor"));
}

} // namespace

TComandosControle::TComandosControle(TarvikSimulator& simulador, TCaboControle cabo)
    : FSimulador(simulador), FCabo(std::move(cabo)) {}

QString TComandosControle::Executa(const QString& linha) {
    return ExecutaLinhaControle(
        linha, [this](const QString& nome, const QString& valor) { return Aplica(nome, valor); });
}

QString TComandosControle::Estado() const {
    const QString cabo =
        FCabo.Ligado() ? QStringLiteral("cabo ligado") : QStringLiteral("cabo fora");
    // The cable state comes first, followed by whatever DescreveInjecao lists for the current
    // injection settings at the device's present clock, all joined with "; ".
    return (QStringList{cabo} + DescreveInjecao(FSimulador.Injecao(), FSimulador.Agora()))
        .join(QStringLiteral("; "));
}

QString TComandosControle::Aplica(const QString& nome, const QString& valor) {
    TInjecaoFalhas& injecao = FSimulador.Injecao();
    // estado returns early with the state line; every other accepted command falls through to
    // "ok".
    if (nome == QLatin1String("estado")) {
        SemValor(nome, valor);
        return Estado();
    }
    if (nome == QLatin1String("puxa-cabo")) {
        SemValor(nome, valor);
        PuxaCabo();
    } else if (nome == QLatin1String("religa")) {
        SemValor(nome, valor);
        Religa();
    } else if (nome == QLatin1String("divide-blocos")) {
        injecao.DivideBlocos = LigaDesliga(nome, valor);
    } else if (nome == QLatin1String("silencio")) {
        // From the device's present time on, as --silencio-apos does from a time after start.
        injecao.SilencioAposMs = LigaDesliga(nome, valor) ? FSimulador.Agora() : -1;
    } else if (!DefineInjecao(injecao, nome, valor, nome)) {
        throw Falha(QStringLiteral("Comando desconhecido: ") + nome);
    }
    return QStringLiteral("ok");
}

void TComandosControle::PuxaCabo() {
    // Pulling a cable that is already out is refused with Falha rather than ignored.
    if (!FCabo.Ligado())
        throw Falha(QStringLiteral("O cabo já está fora"));
    FCabo.Puxa();
}

void TComandosControle::Religa() {
    // Likewise, reconnecting a cable that is already connected throws Falha.
    if (FCabo.Ligado())
        throw Falha(QStringLiteral("O cabo já está ligado"));
    FCabo.Religa();
}

} // namespace travenix
