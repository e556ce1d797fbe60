/*
 * Builds a test's command buttons from its three captions in the fixed order On, Off, Add,
 * skipping each empty caption, so the list holds zero to three buttons.
 */
#include "actuators/botoes_teste.h"

#include "diagnosis/model/atuador_ajuste.h"

namespace travenix {

QList<TBotaoTeste> BotoesTeste(const TClassAtuadorAjuste& ATeste) {
    QList<TBotaoTeste> botoes;
    const auto acrescenta = [&](const QString& caption, TComandoTeste comando) {
        if (!caption.isEmpty())
            botoes.append({caption, comando});
    };
    acrescenta(ATeste.ComandoOn(), TComandoTeste::Incrementa);
    acrescenta(ATeste.ComandoOff(), TComandoTeste::Decrementa);
    acrescenta(ATeste.ComandoAdd(), TComandoTeste::Passo);
    return botoes;
}

} // namespace travenix
