/*
 * Computes the inner window rectangle; for example, a 1920x1080 area with no frame gives 1280x800
 * placed at (320, 140).
 */
#include "app/startup/geometria_janela.h"

namespace travenix {

QRect GeometriaJanela(const QRect& disponivel, const QMargins& moldura) {
    const QRect interior = disponivel.marginsRemoved(moldura);
    QRect janela(QPoint(), TamanhoMaximoJanela.boundedTo(interior.size()));
    janela.moveCenter(interior.center());
    return janela;
}

} // namespace travenix
