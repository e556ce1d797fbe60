#pragma once

#include "selection/catalogo_selecao_teste.h"
#include "ui/images/dm_images.h"
#include "ui/toolkit/controller_mensagens.h"

namespace travenix::teste {

// The selection environment with what the screen adds: its pictures and message dialogs.
class AmbienteTelaSelecao : public AmbienteSelecao {
public:
    explicit AmbienteTelaSelecao(const QByteArray& sqlCatalogo = SqlCatalogoSelecao)
        : AmbienteSelecao(sqlCatalogo) {
        CriaDmImages();
    }
    ~AmbienteTelaSelecao() {
        ControllerHideMensagens();
        LiberaDmImages();
    }
};

} // namespace travenix::teste
