#include "diagnosis/session/consulta_status_catalogo.h"

#include "database/catalogo_textos.h"
#include "diagnosis/model/valor_parametro.h"

namespace travenix {

void InstalaConsultaStatusParametro(TDmTravenix& dm, const TOpcoesCatalogo& opcoes) {
    SetConsultaStatusParametro([&dm, opcoes](const QString& idStatus) -> std::optional<QString> {
        // Status identifiers are whole numbers; a value with decimals names none.
        bool inteiro = false;
        const qint64 id = idStatus.toLongLong(&inteiro);
        if (!inteiro)
            return std::nullopt;
        return StatusParametro(dm, opcoes, id).Titulo;
    });
}

} // namespace travenix
