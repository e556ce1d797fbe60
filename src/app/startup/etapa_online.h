#pragma once

#include "common/eventos.h"

#include <QString>
#include <functional>
#include <memory>

namespace travenix {

// The online start-up stage joins the start sequence at four points. The start screen asks
// for it only when the internet is available; without it (or without a registered stage) the
// sequence goes straight on at each point.
class TEtapaOnline {
public:
    virtual ~TEtapaOnline() = default;

    // First point: refreshes the dictionaries from their archive before they are loaded.
    virtual void AtualizaDicionarios() = 0;
    // Second point: the tracing decision for a device serial number outside the maker's own.
    virtual bool DecideDebug(const QString& numeroSerie) = 0;
    // Third point, after the scale step: the program version check. Calls continua to go on,
    // or encerra to end the program (for instance to hand over to the self-update).
    virtual void VerificaVersao(TNotifyEvent continua, TNotifyEvent encerra) = 0;
    // Fourth point, before the database opens: the essential downloads. Calls continua, or
    // encerra after its own message.
    virtual void DownloadsEssenciais(TNotifyEvent continua, TNotifyEvent encerra) = 0;
};

class TTelaInicial;

// Makes the stage for the start screen it shows its status and messages on.
using TFabricaEtapaOnline = std::function<std::unique_ptr<TEtapaOnline>(TTelaInicial& tela)>;

// The program registers the stage's maker once at entry; none is registered while the program
// is built without it.
void DefineFabricaEtapaOnline(TFabricaEtapaOnline fabrica);
// The stage for this run (it creates its download client), or none without a maker.
std::unique_ptr<TEtapaOnline> CriaEtapaOnline(TTelaInicial& tela);

} // namespace travenix
