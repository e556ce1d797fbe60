#pragma once

#include "ui/toolkit/frm_painel_titulado.h"

namespace travenix {

// The information box: a title and a centred text, no buttons; the program shows and
// closes it.
class TfrmMensagemStatus : public TFormPainelTitulado {
    Q_OBJECT
public:
    TfrmMensagemStatus();

    // Texts as they are shown (already resolved).
    void MostraInformacao(const QString& titulo, const QString& texto);
    bool MsgVisible() const { return Visivel(); }

protected:
    double AlturaRodape() const override { return 0; }
    void PosicionaRodape(int, int) override {}
};

} // namespace travenix
