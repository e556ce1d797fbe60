#pragma once

#include "diagnosis/model/falha.h"
#include "diagnosis/model/lista_falhas_dtb.h"
#include "diagnosis/session/varreduras_falhas.h"

#include <QString>
#include <functional>

namespace travenix {

// The catalogue titles a fault line looks up by number; empty when the catalogue has none.
struct TTitulosFalha {
    std::function<QString(qint64 AID)> Status;
    std::function<QString(qint64 AID)> MensagemAdicional;
};

// A read fault as the user sees it and the diagnosis history keeps it: FalhaPC is the code
// shown, Descricao the catalogue's text (or ATextoReservado when the catalogue has none for
// it), with the additional message and status titles its kind carries.
TClassFalhaDTB DescreveFalha(const TClassFalha& AFalha, const TListaFalhasDTB& ADescricoes,
                             const TTitulosFalha& ATitulos, const QString& ATextoReservado);

// The line of a described fault: code, " - ", then the full description (alone without code).
QString TextoLinhaFalha(const TClassFalhaDTB& ADescrita);
// The same line for a fault a reading kept.
QString TextoLinhaFalha(const TFalhaVarredura& AFalha);

// The mark a line carries after an erase ("Ainda presente", "Nova"); empty before any erase.
QString MarcaFalha(TEstadoFalhaVarredura AEstado);

} // namespace travenix
